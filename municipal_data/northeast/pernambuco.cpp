// Pernambuco: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF17(State&)
{
    throw UnitPending(17);
}
