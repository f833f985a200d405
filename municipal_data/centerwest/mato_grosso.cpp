// Mato Grosso: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF11(State&)
{
    throw UnitPending(11);
}
