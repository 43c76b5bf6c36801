#pragma once
// The Golden Bridge card. A daubed arrow cell shows its UP or DOWN icon, which turns into an
// arrow animation 0.38 s later while the climber moves 3 steps up or 2 steps down the staircase
// (never below step 0 or above step 12). The card wins when a move ends on step 12. A move that
// starts while another runs completes the running one first (its win test then already sees
// the new step). A Golden Bridge card is never lost by its own rule.
#include <map>
#include <memory>

#include "engine/tween/Tween.h"
#include "modes/frame/ModeCard.h"
#include "modes/goldenbridge/GameCoreGoldenBridge.h"
#include "modes/goldenbridge/GoldenBridgeMode.h"

namespace modes {

class LC_CardGoldenBridge : public ModeCard {
public:
    static inline const std::string kViewName = "GoldenBridgeMode";
    static constexpr float kIconPopSeconds = 0.28f;
    static constexpr float kIconPopScale = 1.2f;
    static constexpr float kMoveDelay = 0.38f;
    static constexpr float kClimbTimeScale = 1.2f;

    std::weak_ptr<GameCoreGoldenBridge> gameCoreGoldenBridge;
    engine::Ref<GoldenBridgeMode> goldenBridgeMode;
    engine::Ref<engine::ArmatureComponent> playerArmature;
    float moveUnitLocal_Y = 32.5f;     // height of one step (layout "moveUnitLocal_Y")
    float playerBottomLocalY = -290;   // the climber's local height at step 0 (layout "playerBottomLocalY")
    engine::Tween playerMoveTweener;   // the running climb, if any
    int stepIndex = 0;                 // 0 (the foot) to 12 (the top)
    std::map<int, DirIconType> dict_DirIconWithPos;

    void ApplyProperties(const nlohmann::json& properties) override;
    void InitFreshWithData(int SkinIndex, int cardIndex, core::CellData<core::Cell*> getCellData) override;
    // Wins the card (once) when forced or when the climber stands on step 12.
    void CheckBingo(bool forceBingo) override;
    void OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) override;

    // Step 0, the templates and the goal picture hidden, the flag shown, the card's arrows taken.
    void Init();
    // A copy of the arrow animation of dir under the icon holder (nullptr for None).
    engine::GameObject* GetArrowAnim(DirIconType dir);
    // Moves the climber by dir's steps (plus maxLength), kept inside 0..12; the arrow is hidden
    // when the move ends (at once when nothing moves).
    void LetPlayerMove(DirIconType dir, engine::GameObject* arrowAim, int maxLength);
    // The climber's local height on a step.
    float HeightOfStep(int step) const { return playerBottomLocalY + moveUnitLocal_Y * static_cast<float>(step); }

protected:
    // Replaces the life check: the card runs no routine; the climber shows, standing still.
    void FirstFrameStep() override;

private:
    engine::GameObject* CopyOnCell(engine::GameObject* templateNode, const core::LC_Cell* cell);
};

}  // namespace modes
