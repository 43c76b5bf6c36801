#pragma once
// One logical cell of a bingo card: its place, its number, an optional item and the daub and
// bingo flags. Owned by its Card.
#include "data/GameMode.h"
#include "data/ObjectType.h"

namespace core {

class Cell {
public:
    int Col = 0;
    int Row = 0;
    int CellId = 0;                      // the number, 1 to 75
    data::ObjectType ObjType = data::ObjectType::None;
    int ObjId = 0;                       // 1 while a power-up's item still has to fly in
    bool Lighten = false;                // daubed
    bool Bingo = false;                  // part of a completed classic pattern
    int allPurposeItemId = 0;            // free for the modes
    bool banSelectInMode = false;        // a mode forbids daubing and items here

    // Every field back to zero, false and None.
    void Reset();
};

}  // namespace core
