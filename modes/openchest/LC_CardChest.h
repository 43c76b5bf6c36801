#pragma once
// The Open Chest card. Every daubed cell disappears from the card; a daubed key cell shows its
// key on the cell, the key flies to its chest and opens it. The fifth chest opened (1.5 s after
// its key arrives, so several keys may be under way together) wins the card: the letters fly
// out of the chests to their places and the BINGO banner follows 2 s later. A forced bingo wins
// at once without the letters. A card short of keys simply stays open.
#include <map>
#include <memory>
#include <string>

#include "modes/frame/ModeCard.h"
#include "modes/openchest/GameCoreOpenChest.h"
#include "modes/openchest/OpenChestModeUI.h"

namespace modes {

class LC_CardChest : public ModeCard {
public:
    static inline const std::string kViewName = "OpenChestModeUI";
    static constexpr float kKeyShowSeconds = 0.8f;
    static constexpr int kLastLetter = 4;  // the card wins when more chests than this are open

    std::weak_ptr<GameCoreOpenChest> gameCoreOpenChest;
    engine::Ref<OpenChestModeUI> openChestModeUI;
    std::map<int, int> dictCellPos_KeyId;  // key position -> key id
    int letterId = 0;                      // chests opened so far

    void InitFreshWithData(int SkinIndex, int cardIndex, core::CellData<core::Cell*> getCellData) override;
    void OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) override;
    // Counts an opened chest (forceBingo false) and wins at the fifth; a forced bingo wins at
    // once without counting. Nothing on a card already at its limit.
    void CheckBingo(bool forceBingo) override;

    // Shows the key of one daubed key cell at the cell and sends it to its chest; nothing once
    // the card is at its limit.
    void DoShowKeyIcon(engine::Vector2 worldPos, int keyId);
};

}  // namespace modes
