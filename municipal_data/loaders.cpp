/*
 * Entry 0 is nullptr so that the table is indexed by unit number; loaderFor checks the range
 * before indexing.
 */
#include "municipal_data/loaders.h"

namespace {
constexpr Loader kLoaders[kUnits + 1] = {
    nullptr, AUF01, AUF02, AUF03, AUF04, AUF05, AUF06, AUF07, AUF08, AUF09,
    AUF10,   AUF11, AUF12, AUF13, AUF14, AUF15, AUF16, AUF17, AUF18, AUF19,
    AUF20,   AUF21, AUF22, AUF23, AUF24, AUF25, AUF26, AUF27,
};
}  // namespace

Loader loaderFor(int uf)
{
    return uf >= 1 && uf <= kUnits ? kLoaders[uf] : nullptr;
}
