// Rio de Janeiro: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF19(State&)
{
    throw UnitPending(19);
}
