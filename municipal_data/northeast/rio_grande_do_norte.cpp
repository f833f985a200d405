// Rio Grande do Norte: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF20(State&)
{
    throw UnitPending(20);
}
