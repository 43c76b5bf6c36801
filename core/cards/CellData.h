#pragma once
// The cell source that card and cell views read their model through: (card index, column, row)
// to a value. Views bind it to the live rules object's GetCellData and call it on every use, so
// they never keep a model cell across rounds.
#include <functional>

namespace core {

template <typename T>
using CellData = std::function<T(int cardIndex, int cellCol, int cellRow)>;

}  // namespace core
