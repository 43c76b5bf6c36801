#pragma once
// Registers the round core's view component types (cards, cells, balls, number cells, card
// pages, the BINGO overlay, the sorting lift, the developer panel) with the ComponentRegistry
// under their class names, and their widget binders with the BinderRegistry. Safe to call more
// than once.
namespace core {

void RegisterCoreViews();

}  // namespace core
