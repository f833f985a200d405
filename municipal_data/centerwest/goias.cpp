// Goiás: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF09(State&)
{
    throw UnitPending(9);
}
