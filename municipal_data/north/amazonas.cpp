// Amazonas: its municipalities are not in the program yet.
#include "municipal_data/loaders.h"

void AUF04(State&)
{
    throw UnitPending(4);
}
