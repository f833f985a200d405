// Rondônia: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF22(State&)
{
    throw UnitPending(22);
}
