/*
 * Aims, throws and brings back the lasso. DoAnim works out the arm's angle and starts turn and
 * flight together in LetRotaAndDoMove; the end of the flight leads to OnCatch, which hangs the
 * target on the rig and starts a second swing to the resting point. Update meanwhile stretches the
 * rope to wherever the loop is. Init must have recorded the start pose before ResetInfo can
 * restore it.
 */
#include "modes/westcowboy/CowBoyLassoaInfo.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/tween/Tweens.h"

namespace modes {

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kRadToDeg = 57.29578f;
float WorldRotationOfParent(const engine::RectTransform& rect) {
    const engine::RectTransform* parent = rect.ParentRect();
    return parent ? parent->Rotation() : 0.0f;
}
}  // namespace

void CowBoyLassoaInfo::Init() {
    FindObjs();
    // RopeLength and Update read this copy, so the rope does not stretch until Init has run.
    rope = _rope;
    // The pose is recorded as it stands now, so Init belongs before a throw; during one it would
    // store a displaced loop and arm as the start.
    if (_lassoFace) _lassoFaceStartLocalPos = _lassoFace->LocalPosition();
    if (_arm) _armStartLocalAngel = _arm->LocalRotation();
}

void CowBoyLassoaInfo::ResetInfo() {
    if (_lassoFace) _lassoFace->SetLocalPosition(_lassoFaceStartLocalPos);
    if (_arm) _arm->SetLocalRotation(_armStartLocalAngel);
}

// ---------------------------------------------------------------- angles

float CowBoyLassoaInfo::OffsetAngle(float ropeDistance, float aimDistance) {
    // With the rope 3 and the target 4 from the pivot, the hypotenuse is 5 and the offset
    // asin(0.6), about 36.87 degrees. The quotient cannot exceed 1 beyond rounding, since the
    // hypotenuse is the longest side.
    const float hypotenuse = std::sqrt(ropeDistance * ropeDistance + aimDistance * aimDistance);
    if (hypotenuse <= 0.0f) return 0.0f;  // rope and target on the pivot: no offset to make
    return std::asin(ropeDistance / hypotenuse) * kRadToDeg;
}

float CowBoyLassoaInfo::GetEndAngleFloatV2(const engine::RectTransform& aimPos) const {
    if (!_arm || !_rope) return 0.0f;
    const engine::Vector2 pivot = _arm->Position();
    return OffsetAngle(engine::Vector2::Distance(_rope->Position(), pivot), engine::Vector2::Distance(aimPos.Position(), pivot));
}

float CowBoyLassoaInfo::GetEndAngle(const engine::RectTransform& animPos) const {
    if (!_arm) return 0.0f;
    const engine::Vector2 d = animPos.Position() - _arm->Position();
    // A target up and to the right at equal distances gives 45 degrees; with an offset of 36.87
    // the arm ends at 81.87. The sum may pass 180, as it is not wrapped here.
    const float base = std::atan2(d.y, d.x) * 180.0f / kPi;
    return base + GetEndAngleFloatV2(animPos);
}

float CowBoyLassoaInfo::GetEndAngleFloat(const engine::RectTransform& aimPos) const {
    if (!_arm || !_ropeTopPoint) return 0.0f;
    const engine::Vector2 a = aimPos.Position() - _arm->Position();
    const engine::Vector2 b = _ropeTopPoint->Position() - _arm->Position();
    const float lengths = a.Length() * b.Length();
    if (lengths <= 0.0f) return 0.0f;
    // Rounding can push the quotient slightly past 1 for parallel vectors, and acos would then
    // return NaN.
    const float cosine = std::fmax(-1.0f, std::fmin(1.0f, (a.x * b.x + a.y * b.y) / lengths));
    return std::acos(cosine) * kRadToDeg;
}

void CowBoyLassoaInfo::DebugRota(const std::vector<engine::RectTransform*>& aims) const {
    if (!_arm || !_rope) return;
    for (const engine::RectTransform* aim : aims) {
        if (!aim) continue;
        const engine::Vector2 fromRope = aim->Position() - _rope->Position();
        const engine::Vector2 fromArm = aim->Position() - _arm->Position();
        engine::Log::Info(aim->gameObject()->Name() + " rope endAngle: " +
                          std::to_string(std::atan2(fromRope.y, fromRope.x) * kRadToDeg) +
                          " arm end : " + std::to_string(std::atan2(fromArm.y, fromArm.x) * kRadToDeg));
    }
}

// ---------------------------------------------------------------- the throw

void CowBoyLassoaInfo::LetRotaAndDoMove(float angelEnd, engine::Vector2 endMove, std::function<void()> onOverAim) {
    // The callback still runs, at once, so a chain of swings does not stall on a rig without these
    // nodes.
    if (!_arm || !_lassoFace) {
        if (onOverAim) onOverAim();
        return;
    }
    // The aim is a world angle and the arm takes a local one: 90 under a parent turned by 30
    // becomes 60.
    engine::Tweens::Rotate(_arm, angelEnd - WorldRotationOfParent(*_arm), kTurnSeconds);
    engine::Tween move = engine::Tweens::MoveIn(_lassoFace, &transform(), endMove, kFlySeconds);
    // The end hangs on the flight because it is the longer tween, 0.8 s against 0.5 s, so the arm
    // has finished turning by then.
    if (onOverAim) move.OnComplete(std::move(onOverAim));
}

float CowBoyLassoaInfo::DoAnim(engine::GameObject* animPos, std::function<void()> onArrivedAimPos,
                               std::function<void()> onOverAim) {
    if (!_boy) Init();
    doAim = true;
    // Without a target neither callback runs; the caller only gets the wait.
    if (!animPos) return kThrowWait;
    engine::Ref<CowBoyLassoaInfo> self = this;
    engine::Ref<engine::GameObject> target = animPos;
    LetRotaAndDoMove(GetEndAngle(animPos->Rect()), animPos->Rect().Position(),
                     [self, target, onArrivedAimPos = std::move(onArrivedAimPos), onOverAim = std::move(onOverAim)] {
                         if (CowBoyLassoaInfo* rig = self.Get())
                             if (engine::GameObject* caught = target.Get()) rig->OnCatch(caught, onArrivedAimPos, onOverAim);
                     });
    // The throw has only been started here. The 2.0 s cover both flights, 0.8 + 0.8 = 1.6 s,
    // before the caller may reset the rig.
    return kThrowWait;
}

void CowBoyLassoaInfo::OnCatch(engine::GameObject* animPos, const std::function<void()>& onArrivedAimPos,
                               std::function<void()> onOverAim) {
    if (!onOverAim) return;  // a throw without an end stays at its target
    if (onArrivedAimPos) onArrivedAimPos();
    if (_lassoFace_X) {
        animPos->SetParent(_lassoFace_X, false);
        animPos->SetAsFirstSibling();
        animPos->Rect().SetLocalPosition({0.0f, 0.0f});
    }
    // With no resting point the throw ends at the catch, with the same order as below: callback
    // first, then the node is hidden.
    if (!_cellStayAim) {
        onOverAim();
        animPos->SetActive(false);
        return;
    }
    engine::Ref<engine::GameObject> caught = animPos;
    LetRotaAndDoMove(GetEndAngle(*_cellStayAim), _cellStayAim->Position(), [caught, onOverAim = std::move(onOverAim)] {
        onOverAim();
        if (engine::GameObject* node = caught.Get()) node->SetActive(false);
    });
}

// ---------------------------------------------------------------- the rope

float CowBoyLassoaInfo::RopeLength() const {
    // Loop and rope share a parent, so their local positions can be subtracted directly: 30 across
    // and 40 up give a width of 50.
    const engine::Vector2 d = _lassoFace->LocalPosition() - rope->LocalPosition();
    return std::sqrt(d.x * d.x + d.y * d.y);
}

void CowBoyLassoaInfo::Update() {
    if (!doAim || !rope || !_lassoFace) return;
    rope->SetSizeDelta({RopeLength(), kRopeHeight});
}

}  // namespace modes
