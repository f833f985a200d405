// Minas Gerais: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF13(State&)
{
    throw UnitPending(13);
}

void AUF13a(State&)
{
    throw UnitPending(13);
}
