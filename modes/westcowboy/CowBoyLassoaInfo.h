#pragma once
// The lasso rig of a West Cowboy card: an arm that turns toward a target, a loop that flies to
// it and a rope between the two that stretches every frame. One throw catches the target node,
// swings back and carries the node to the resting point, where it disappears:
//   0 to 0.5 s the arm turns to the target, 0 to 0.8 s the loop flies out;
//   at 0.8 s the catch (the node is hung on the rope's end);
//   0.8 to 1.3 s the arm turns to the resting point, 0.8 to 1.6 s the loop comes back with it.
// The card shows the rig only during a throw and resets it before and after.
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "modes/westcowboy/CowBoyLassoaInfoCtrl_Base.h"

namespace modes {

class CowBoyLassoaInfo : public CowBoyLassoaInfoCtrl_Base {
public:
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kFlySeconds = 0.8f;
    static constexpr float kThrowWait = 2.0f;
    static constexpr float kRopeHeight = 18.0f;

    engine::Vector2 angleInfo{70.83337f, 29.09241f};
    engine::RectTransform* rope = nullptr;
    engine::Vector2 _lassoFaceStartLocalPos;
    float _armStartLocalAngel = 0.0f;
    bool doAim = false;  // set by the first throw; from then on the rope follows the loop

    // Binds the nodes and records the start pose (the loop's local position, the arm's angle).
    void Init();
    // Puts the arm and the loop back to the start pose.
    void ResetInfo();
    // Throws at `animPos`: `onArrivedAimPos` runs at the catch, `onOverAim` at the end, when the
    // caught node is hidden. Returns the seconds the caller waits before resetting the rig.
    float DoAnim(engine::GameObject* animPos, std::function<void()> onArrivedAimPos, std::function<void()> onOverAim);
    // The same without callbacks: the loop flies out and stays at the target.
    float DoAnim(engine::GameObject* animPos) { return DoAnim(animPos, {}, {}); }

    // The arm's end rotation (world degrees) for a target: the direction from the arm's pivot
    // plus the offset of the rope's start from that pivot.
    float GetEndAngle(const engine::RectTransform& animPos) const;
    // That offset: asin(d1 / sqrt(d1^2 + d2^2)) in degrees, d1 the rope's distance from the pivot
    // and d2 the target's; 0 when both are 0.
    float GetEndAngleFloatV2(const engine::RectTransform& aimPos) const;
    static float OffsetAngle(float ropeDistance, float aimDistance);
    // One swing: the arm turns to the world angle `angelEnd` (0.5 s, the short way) while the loop
    // moves to `endMove` (0.8 s); `onOverAim` runs when the move ends.
    void LetRotaAndDoMove(float angelEnd, engine::Vector2 endMove, std::function<void()> onOverAim);

    // Developer aids without a caller in the game: the unsigned angle at the pivot between the
    // target and the rope's top point, and a log line per node with its angles.
    float GetEndAngleFloat(const engine::RectTransform& aimPos) const;
    void DebugRota(const std::vector<engine::RectTransform*>& aims) const;

protected:
    void Update() override;

private:
    void OnCatch(engine::GameObject* animPos, const std::function<void()>& onArrivedAimPos,
                 std::function<void()> onOverAim);
    float RopeLength() const;
};

}  // namespace modes
