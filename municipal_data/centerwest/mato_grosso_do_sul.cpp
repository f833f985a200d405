// Mato Grosso do Sul: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF12(State&)
{
    throw UnitPending(12);
}
