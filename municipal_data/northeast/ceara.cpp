// Ceará: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF06(State&)
{
    throw UnitPending(6);
}
