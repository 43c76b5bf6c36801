#pragma once
// The Vegas view on a card: green tiles and stones that grow in on daubed cells, the hotel and
// the walking player with one armature per walking direction. Tiles and stones stay until the
// card view goes.
#include <functional>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/anim/ArmatureComponent.h"
#include "modes/vegas/VegasModeUICtrl_Base.h"

namespace modes {

class VegasModeUI : public VegasModeUICtrl_Base {
public:
    static constexpr float kGrowSeconds = 0.58f;
    static constexpr float kStepSeconds = 0.88f;
    // Sideways travel beyond which a step counts as a step to the left or right.
    static constexpr float kBigCardThreshold = 0.88f;
    static constexpr float kSmallCardThreshold = 0.5f;
    static constexpr int kWalkRepeats = 999;
    static inline const std::string kWalkAnimation = "newAnimation";
    static inline const std::string kWalkRoutine = "StartMove";

    enum class SelectType { Left = 0, Right = 1, Up = 2, Down = 3 };

    engine::Ref<engine::ArmatureComponent> playerBackArmature;
    engine::Ref<engine::ArmatureComponent> playerLeftArmature;
    engine::Ref<engine::ArmatureComponent> playerRightArmature;
    engine::Ref<engine::ArmatureComponent> playerFrontArmature;
    engine::Ref<engine::ArmatureComponent> currentArmature;

    // Binds the children, hides the templates, the player and the hotel; the player faces front.
    void Init();
    engine::GameObject* greenCell() const { return _greenCell; }
    engine::RectTransform* player() const { return _player; }
    engine::GameObject* stone() const { return _stone; }
    engine::RectTransform* hotel() const { return _hotel; }
    void ShowNewStone(engine::Vector2 worldPos);
    void ShowNewGreenCell(engine::Vector2 worldPos);
    // A copy of `original` under "generateCellPos" at a world position, growing in.
    void DoCreat(const engine::GameObject* original, engine::Vector2 worldPos);
    // Walks the player through world positions, stepTime each; `done` runs after the last step.
    // The positions are held in the view's frame, so a card page that slides during the walk
    // carries it. A walk still under way is dropped for the new one.
    void DoMove(std::vector<engine::Vector2> positions, std::function<void()> done, float stepTime);
    // Picks and plays the walking armature for a step from `from` to `to`.
    void DoMoveAnim(engine::Vector2 from, engine::Vector2 to);

private:
    // The walk itself; `positions` are in the view's own frame.
    engine::Coroutine StartMove(std::vector<engine::Vector2> positions, std::function<void()> done, float stepTime);
    void ShowOnly(engine::ArmatureComponent* armature);
};

}  // namespace modes
