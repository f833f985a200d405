// Santa Catarina: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF24(State&)
{
    throw UnitPending(24);
}
