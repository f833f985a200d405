// Piauí: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF18(State&)
{
    throw UnitPending(18);
}
