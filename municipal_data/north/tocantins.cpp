// Tocantins: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF27(State&)
{
    throw UnitPending(27);
}
