// Pará: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF14(State&)
{
    throw UnitPending(14);
}
