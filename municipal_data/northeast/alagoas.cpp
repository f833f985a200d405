// Alagoas: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF02(State&)
{
    throw UnitPending(2);
}
