// Sergipe: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF26(State&)
{
    throw UnitPending(26);
}
