#pragma once
// The Liberty card. Daubing a marked cell flies its icon into the balance under the card:
// statues into the left tray, torches into the right one. Each landing tilts the balance to the
// pose of the card's counts; the card wins when the balance stands level with three of each.
// A Liberty card is never lost by its own rule: a card short of icons stays open to the end.
#include <array>
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"
#include "modes/frame/ModeCard.h"
#include "modes/liberty/GameCoreLiberty.h"
#include "modes/liberty/LibertyModeUI.h"

namespace modes {

class LC_CardLiberty : public ModeCard {
public:
    static inline const std::string kViewName = "CardBottom";
    static constexpr float kResizeSeconds = 1.1f;
    static constexpr float kFlySeconds = 1.2f;
    static constexpr float kBalanceSeconds = 0.58f;

    // Beam angle (degrees), left tray y, right tray y.
    struct BalancePose {
        float angle;
        float leftY;
        float rightY;
    };
    // Index: torches + 3 - statues (0: three more statues, 3: level, 6: three more torches).
    static constexpr std::array<BalancePose, 7> kBalanceStates{{{9, -18, 11},
                                                                {5, -11, 4.5f},
                                                                {3, -8, 0},
                                                                {0, -3.6f, -3.6f},
                                                                {-3, 0, -8},
                                                                {-5, 4.5f, -11},
                                                                {-9, 11, -18}}};

    std::weak_ptr<GameCoreLiberty> gameCoreLiberty;
    engine::Ref<LibertyModeUI> libertyModeUI;
    engine::Sequence sequence;  // the running balance animation

    void InitFreshWithData(int SkinIndex, int cardIndex, core::CellData<core::Cell*> getCellData) override;
    void OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) override;
    // The daubed item stops every later flight and wins the card.
    void OnCellGetForceBingo(core::LC_Cell* lC_Cell, core::Cell* cellData) override;
    // Wins the card (once) when forced or when both counts are 3.
    void CheckBingo(bool forceBingo) override;

    // Flies one icon (1 statue, 2 torch) from the daubed cell to its tray.
    void TryFly(core::LC_Cell* lC_Cell, int allId);
    // Raises the kind's count; the slot the icon flies to, or nullptr when the tray is full.
    engine::RectTransform* FlyCollectIdAddData(int itemID);
    // Moves the balance to the pose of the current counts, then runs overAim (if any).
    void SetBlanceAnim(std::function<void()> overAim);
    // The pose of the current counts (the index kept inside the table).
    BalancePose ProgessForBalanceNext() const;
    static int PoseIndex(int statues, int torches);

private:
    GameCoreLiberty::Counter* Counter() const;
    void OnIconLanded(engine::GameObject* copy, engine::RectTransform* target);
};

}  // namespace modes
