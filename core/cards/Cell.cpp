#include "core/cards/Cell.h"

namespace core {

void Cell::Reset() { *this = Cell{}; }

}  // namespace core
