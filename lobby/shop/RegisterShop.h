#pragma once
// The shop's registration: the shop panel and its binders, the restore of purchases confirmed
// with no buyer, and the play screen's power-up shop.
namespace lobby {

void RegisterShop();

}  // namespace lobby
