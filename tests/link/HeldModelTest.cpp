// A model code becomes a held model only where that is written out, so no call looks a row up
// unseen by passing or assigning a bare number.
#include <type_traits>

#include "link/Models.h"

namespace taskhelm {
namespace {

static_assert(!std::is_convertible_v<int16_t, HeldModel>, "a code converts to a model unseen");
static_assert(!std::is_assignable_v<HeldModel&, int16_t>, "a code is assigned as a model unseen");
static_assert(std::is_constructible_v<HeldModel, int16_t>);

}  // namespace
}  // namespace taskhelm
