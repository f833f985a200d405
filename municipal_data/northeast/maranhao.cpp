// Maranhão: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF10(State&)
{
    throw UnitPending(10);
}
