#pragma once
// A row of the older coin shop (see RowShopItem).
#include "lobby/meta/RowShopItem.h"

namespace lobby {

class CoinShopItem : public RowShopItem {};

}  // namespace lobby
