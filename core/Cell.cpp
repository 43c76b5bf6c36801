/*
 * Resets a cell by assigning a default-constructed one, so its position and number go too.
 */
#include "core/Cell.h"

void Cell::Reset() { *this = Cell{}; }
