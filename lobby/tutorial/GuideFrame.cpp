/*
 * Provides stateless helpers for the tutorial overlays: geometry that fits a frame onto a target,
 * bubble clips, and delayed calls tied to an owner. MoveOnto and PlaceOn share the same size and
 * centre calculations, one through tweens and one directly. Delays go through the SchudleManger
 * singleton with the owner passed along.
 */
#include "lobby/tutorial/GuideFrame.h"

#include "engine/anim/Animation.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "framework/scheduling/SchudleManger.h"
#include "lobby/start/AnimationExtent.h"

namespace lobby {

namespace {
// The target's size in the frame's own units (its world size over the frame parent's scale).
engine::Vector2 SizeFor(const engine::RectTransform& frame, const engine::RectTransform& target) {
    engine::Vector2 corners[4];
    target.GetWorldCorners(corners);
    // Corners 0 and 2 are opposite, so their difference gives the world width and height. A target
    // 300 wide in the world, under a frame parent scaled by 0.5, gives 300 / 0.5 = 600 units.
    engine::Vector2 size{corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    if (const engine::RectTransform* parent = frame.ParentRect()) {
        const engine::Vector2 scale = parent->LossyScale();
        // A zero scale would divide by zero, so that axis keeps its world size.
        if (scale.x != 0) size.x /= scale.x;
        if (scale.y != 0) size.y /= scale.y;
    }
    // A mirrored target or parent yields a negative extent, and a size must be positive.
    return {size.x < 0 ? -size.x : size.x, size.y < 0 ? -size.y : size.y};
}
}  // namespace

engine::Vector2 GuideFrame::CentreOf(const engine::RectTransform& rect) {
    engine::Vector2 corners[4];
    rect.GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

void GuideFrame::MoveOnto(engine::RectTransform* frame, const engine::RectTransform* target, std::function<void()> arrived) {
    // With a null argument `arrived` is not run, so callers that wait for it must check both
    // rectangles first.
    if (!frame || !target) return;
    engine::Tweens::Size(frame, SizeFor(*frame, *target), kMoveSeconds);
    // Size and centre are computed once, at the call, so a target that moves during the tween is
    // not followed. Both tweens last equally long, and the callback hangs on the move alone.
    engine::Tweens::Move(frame, CentreOf(*target), kMoveSeconds).OnComplete(std::move(arrived));
}

void GuideFrame::PlaceOn(engine::RectTransform* frame, const engine::RectTransform* target) {
    if (!frame || !target) return;
    frame->SetSize(SizeFor(*frame, *target));
    frame->SetPosition(CentreOf(*target));
}

engine::Animation* GuideFrame::AnimationOf(const engine::GameObject* node) {
    return node ? node->GetComponent<engine::Animation>() : nullptr;
}

void GuideFrame::ShowBubble(engine::GameObject* node, engine::Animation* anim) {
    SetShown(node, true);
    WelcomeUI::AnimationExtent::ReserverPlay(anim);
}

void GuideFrame::HideBubble(engine::Animation* anim) { WelcomeUI::AnimationExtent::OrderPlay(anim); }

void GuideFrame::SetShown(engine::GameObject* node, bool shown) {
    // Accepts null, and skips SetActive when the node is already in the wanted state.
    if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

void GuideFrame::EndAfter(engine::Component* owner, std::function<void()> action) {
    if (!owner) return;
    framework::SchudleManger::Instance()->Schudle(
        owner,
        [view = engine::MakeRef(owner->gameObject()), action = std::move(action)] {
            // The action runs while the view still exists. It may destroy the view itself, hence
            // the Ref is resolved afterwards.
            if (action) action();
            if (engine::GameObject* go = view.Get()) engine::Object::Destroy(go);
        },
        kEndSeconds);
}

void GuideFrame::After(engine::Component* owner, float seconds, std::function<void()> action) {
    if (!owner || !action) return;
    // The delay is the `seconds` argument, whatever the caller passes, not a fixed kEndSeconds.
    framework::SchudleManger::Instance()->Schudle(owner, std::move(action), seconds);
}

}  // namespace lobby
