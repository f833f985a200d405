// São Paulo: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF25(State&)
{
    throw UnitPending(25);
}

void AUF25a(State&)
{
    throw UnitPending(25);
}
