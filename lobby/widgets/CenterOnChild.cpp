/*
 * Makes a scroll list come to rest on one of its children and tells listeners which one. Awake
 * computes a resting position per child; a finished drag or ScrollTo glides there, while
 * LocationTo jumps. The _centering flag is raised during a glide and makes ScrollTo and LocationTo
 * ignore requests until it is cleared.
 */
#include "lobby/widgets/CenterOnChild.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/PropertyReader.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/widgets/SnapPositions.h"
#include "lobby/widgets/SnapScrollSetup.h"

namespace lobby {

void CenterOnChild::ApplyProperties(const nlohmann::json& properties) {
    engine::PropertyReader p(properties, *this);
    // Passes the current value as the fallback, so a layout without this property keeps it.
    centerSpeed = p.Float("centerSpeed", centerSpeed);
    if (p.Has("grid"))
        if (engine::GameObject* go = p.Node("grid")) grid = go->GetComponent<engine::GridLayoutGroup>();
    if (p.Has("content"))
        if (engine::GameObject* go = p.Node("content")) _content = &go->Rect();
    if (p.Has("viewport"))
        if (engine::GameObject* go = p.Node("viewport")) viewport = &go->Rect();
}

void CenterOnChild::Awake() {
    auto* scrollView = SnapScrollSetup::RequireScrollView(*this, "CenterOnChild");
    if (!scrollView) return;
    engine::GridLayoutGroup* layout = grid.Get();
    engine::RectTransform* content = _content.Get();
    // Leaving early keeps the position list empty, so later drags and index requests do nothing.
    if (!layout || !content) {
        SnapScrollSetup::LogMissingLayoutGroup();
        return;
    }
    scrollView->movementType = engine::ScrollRect::MovementType::Clamped;
    // With inertia on, the list would keep drifting after release and work against the glide.
    scrollView->inertia = false;
    // Distance between neighbouring children: cells 200 wide with a spacing of 20 give 220.
    const float step = layout->cellSize.x + layout->spacing.x;
    // Counted once, here: children added later get no position until this is computed again.
    _childrenPos = SnapPositions::Gliding(content->gameObject()->ChildCount(), step);
}

void CenterOnChild::OnDrag(engine::PointerEventData&) { _centering = false; }

void CenterOnChild::OnEndDrag(engine::PointerEventData&) {
    engine::RectTransform* content = _content.Get();
    if (!content || _childrenPos.empty()) return;
    _centering = true;
    const float target = FindClosestPos(content->LocalPosition().x);
    engine::Tweens::MoveLocalX(content, target, centerSpeed).OnComplete([self = engine::MakeRef(this)] {
        if (CenterOnChild* live = self.Get()) live->_centering = false;
    });
}

// More than a lookup: it also reports the chosen index, before the glide starts. With no match it
// returns the current position, so the list stays put.
float CenterOnChild::FindClosestPos(float currentPos) {
    const auto index = SnapPositions::Nearest(_childrenPos, currentPos, true);
    if (!index) return currentPos;
    Report(static_cast<int>(*index));
    return _childrenPos[*index];
}

float CenterOnChild::GetChildrenPos(int itemIndex) const {
    // An index out of range gives 0, so use ValidIndex where that must be told apart from a real
    // position.
    return itemIndex >= 0 && static_cast<size_t>(itemIndex) < _childrenPos.size() ? _childrenPos[itemIndex] : 0.0f;
}

bool CenterOnChild::ValidIndex(int itemIndex) const {
    return itemIndex >= 0 && static_cast<size_t>(itemIndex) < _childrenPos.size();
}

void CenterOnChild::ScrollTo(int itemIndex) {
    engine::RectTransform* content = _content.Get();
    if (!ValidIndex(itemIndex) || _centering || !content) return;
    _centering = true;
    // Listeners hear the index twice, now and again on arrival, so they must cope with a repeat.
    Report(itemIndex);
    auto sequence = engine::Tweens::NewSequence(this);
    sequence.Append(engine::Tweens::MoveLocalX(content, _childrenPos[itemIndex], centerSpeed));
    sequence.OnComplete([self = engine::MakeRef(this), itemIndex] {
        CenterOnChild* live = self.Get();
        if (!live) return;
        live->_centering = false;
        live->Report(itemIndex);
    });
}

void CenterOnChild::LocationTo(int itemIndex) {
    engine::RectTransform* content = _content.Get();
    if (!ValidIndex(itemIndex) || _centering || !content) return;
    engine::Vector2 position = content->LocalPosition();
    // Only x changes; the content keeps its height.
    position.x = _childrenPos[itemIndex];
    content->SetLocalPosition(position);
    Report(itemIndex);
}

void CenterOnChild::Report(int index) {
    if (!onCenter_.IsEmpty()) onCenter_.Invoke(index);
}

}  // namespace lobby
