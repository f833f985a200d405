// Paraíba: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF15(State&)
{
    throw UnitPending(15);
}
