#pragma once
namespace modes {

// The Diamonds Park mode: rules "GameCoreDiamondsPark", card "LC_CardDiamondsPark", the column
// counters "DiamGrowInfo" and their binder, the tips demo "DiamondsParkTips".
void RegisterDiamondsPark();

}  // namespace modes
