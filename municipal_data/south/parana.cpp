// Paraná: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF16(State&)
{
    throw UnitPending(16);
}
