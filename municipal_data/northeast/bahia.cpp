// Bahia: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF05(State&)
{
    throw UnitPending(5);
}
