// Rio Grande do Sul: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF21(State&)
{
    throw UnitPending(21);
}
