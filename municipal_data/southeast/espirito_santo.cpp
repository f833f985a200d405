// Espírito Santo: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF08(State&)
{
    throw UnitPending(8);
}
