#pragma once
// The Viral Collapse card. The virus sits on the centre; on every third ball event it takes one
// more free cell (inner ring first), which can then no longer be daubed. Once the card's hidden
// count of called balls is passed, the next daub brings the serum: the virus burns away and the
// card wins. A card with every cell taken is locked without a bingo.
#include <memory>
#include <vector>

#include "engine/Coroutine.h"
#include "modes/frame/ModeCard.h"
#include "modes/viralcollapse/GameCoreViralCollapse.h"
#include "modes/viralcollapse/ViralCollapseModeUI.h"
#include "screens/effects/BurnEffect.h"

namespace modes {

class LC_CardViralCollapse : public ModeCard {
public:
    static inline const std::string kViewName = "SerumVirusMode";
    static inline const std::string kCaptionRoutine = "ShowVirusTextArmature";
    static inline const std::string kWinRoutine = "DoCloseAllVirus";
    static inline const std::string kAnimation = "newAnimation";
    static constexpr float kSpreadSeconds = 0.8f;
    static constexpr float kCaptionSeconds = 3.8f;
    static constexpr float kBurnSeconds = 0.6f;

    engine::Ref<ViralCollapseModeUI> serumVirusMode;
    std::weak_ptr<GameCoreViralCollapse> gamecoreViralCollapse;
    std::vector<engine::Ref<screens::BurnEffect>> allVirusCell;  // covering icons, spread order
    bool inBingoAnim = false;
    const std::vector<int> innerRingID{6, 7, 8, 11, 13, 16, 17, 18};
    const std::vector<int> outnerRingID{0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 19, 20, 21, 22, 23, 24};

    void InitFreshWithData(int SkinIndex, int cardIndex, core::CellData<core::Cell*> getCellData) override;
    void OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) override;
    // Wins the card (once) when forced.
    void CheckBingo(bool forceBingo) override;

    // One spread on this card (the rules' handler of every third ball event).
    void DoSpread();
    // A random candidate of the inner ring, else of the outer ring, else nullptr.
    core::LC_Cell* GetSpreadCell(const std::vector<core::LC_Cell*>& canSelectCell) const;

protected:
    void FirstFrameStep() override;
    void OnDestroy() override;

private:
    void InitIconInfo();
    void TakeCell(core::LC_Cell* cell);
    engine::Coroutine ShowVirusTextArmature();
    engine::Coroutine DoCloseAllVirus();
};

}  // namespace modes
