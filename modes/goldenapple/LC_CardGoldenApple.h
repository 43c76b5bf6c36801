#pragma once
// The Golden Apple card. Every daubed cell disappears; a daubed kettle cell sends a kettle to the
// tree, which is watered and grows one stage. The fourth watering wins. A card is never lost by
// its own rule: one with fewer than four callable kettles stays open to the end of the round. A
// forced bingo (rocket, DirectBingo item) wins at once, even during a watering; waterings that
// end later change nothing. A daub that ends after the card was locked leaves its cell shown.
#include <memory>
#include <string>
#include <vector>

#include "modes/frame/ModeCard.h"
#include "modes/goldenapple/GameCoreGoldenApple.h"
#include "modes/goldenapple/GoldenAppleModeUI.h"

namespace modes {

class LC_CardGoldenApple : public ModeCard {
public:
    static inline const std::string kViewName = "GoldenAppleModeUI";
    static constexpr int kWinningWatering = 4;

    std::weak_ptr<GameCoreGoldenApple> gameCoreGoldenApple;
    engine::Ref<GoldenAppleModeUI> goldenAppleModeUI;
    std::vector<int> kettleId;  // the card's kettle positions, as planned

    void InitFreshWithData(int SkinIndex, int cardIndex, core::CellData<core::Cell*> getCellData) override;
    // Takes the card's kettles from the rules object.
    void Init();
    // Wins the card (once) when forced; daubs never call it without force.
    void CheckBingo(bool forceBingo) override;
    void OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) override;

    bool IsKettle(int pos) const;
};

}  // namespace modes
