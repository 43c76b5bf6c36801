/*
 * Runs the drag, release and settle cycle of a scrolled content on one axis. A drag clears the
 * centring flag; the release picks a target and sets the flag, and Update then moves the content a
 * step per frame until it arrives. The derived component has to call TakeScrollView and fill the
 * snap list first, because a release without content or snap positions does nothing.
 */
#include "lobby/widgets/EasedSnapScroll.h"

#include "engine/FrameDemand.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/PropertyReader.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/widgets/SnapPositions.h"
#include "lobby/widgets/SnapScrollSetup.h"

namespace lobby {

void EasedSnapScroll::ApplyProperties(const nlohmann::json& properties) {
    engine::PropertyReader p(properties, *this);
    centerSpeed = p.Float("centerSpeed", centerSpeed);
}

bool EasedSnapScroll::TakeScrollView(const char* componentName) {
    engine::ScrollRect* scrollView = SnapScrollSetup::RequireScrollView(*this, componentName);
    if (!scrollView) return false;
    _scrollView = scrollView;
    _container = scrollView->Content();
    return true;
}

float EasedSnapScroll::ContentCoordinate() const {
    const engine::RectTransform* content = _container.Get();
    if (!content) return 0;
    const engine::Vector2 position = content->AnchoredPosition();
    return axis_ == 0 ? position.x : position.y;
}

void EasedSnapScroll::OnDrag(engine::PointerEventData&) { _centering = false; }

void EasedSnapScroll::OnEndDrag(engine::PointerEventData&) {
    if (!_container.Get() || _childrenPos.empty()) return;
    // The snap takes over from the scroll view's own glide, which would otherwise keep moving
    // the content after the easing has arrived.
    if (engine::ScrollRect* scrollView = _scrollView.Get()) scrollView->StopMovement();
    _targetPos = FindClosestPos(ContentCoordinate());
    _centering = true;
}

// Besides searching, this notifies the listeners, and on a release it does so before the first
// easing step has moved the content. They receive null when the content has no child at the chosen
// index, for example an empty content whose horizontal list still holds two entries.
float EasedSnapScroll::FindClosestPos(float currentPos) {
    const auto index = SnapPositions::Nearest(_childrenPos, currentPos, false);
    if (!index) return currentPos;
    engine::RectTransform* content = _container.Get();
    if (!onCenter_.IsEmpty() && content) {
        engine::GameObject* child = *index < content->gameObject()->ChildCount() ? content->gameObject()->Child(*index) : nullptr;
        onCenter_.Invoke(child);
    }
    return _childrenPos[*index];
}

void EasedSnapScroll::Update() {
    if (!_centering) return;
    engine::RectTransform* content = _container.Get();
    if (!content) {
        _centering = false;
        return;
    }
    bool arrived = false;
    engine::Vector2 position = content->AnchoredPosition();
    // A reference into the local copy, so the other axis is written back as it was read.
    float& coordinate = axis_ == 0 ? position.x : position.y;
    coordinate = SnapPositions::EaseStep(coordinate, _targetPos, centerSpeed, engine::Time::DeltaTime(), arrived);
    content->SetAnchoredPosition(position);
    if (arrived) _centering = false;
    else engine::FrameDemand::KeepRunning();
}

}  // namespace lobby
