#pragma once
// What the two eased snap-scroll components share: after a drag the content's anchored
// coordinate on one axis eases towards the nearest snap position, every frame by centerSpeed x
// frame time of the remaining distance (at most all of it), until it is within 0.01; the child
// object it settles on goes to onCenter. A drag stops any settling. The derived component makes
// the snap positions when it is created.
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/input/EventHandlers.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace lobby {

class EasedSnapScroll : public engine::Component, public engine::IDragHandler, public engine::IEndDragHandler {
public:
    // Its Update asks for frames while it centres a page.
    EasedSnapScroll() { AsksForItsFrames(); }

    using OnCenterHandler = engine::Delegate<void(engine::GameObject* child)>;

    float centerSpeed = 9.0f;

    void AddOnCenter(OnCenterHandler handler) { onCenter_.Add(std::move(handler)); }
    void RemoveOnCenter(const OnCenterHandler& handler) { onCenter_.Remove(handler); }

    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    // The nearest snap position to currentPos (currentPos itself when there is none); its child
    // goes to onCenter.
    float FindClosestPos(float currentPos);

    bool Centering() const { return _centering; }
    float TargetPos() const { return _targetPos; }
    const std::vector<float>& ChildrenPos() const { return _childrenPos; }

    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    // axis 0 eases the anchored x, 1 the anchored y.
    explicit EasedSnapScroll(int axis) : axis_(axis) {}
    void Update() override;
    // The scroll view on this object (made unrestricted) and its content; false after the
    // error line when there is none.
    bool TakeScrollView(const char* componentName);
    float ContentCoordinate() const;

    engine::Ref<engine::ScrollRect> _scrollView;
    engine::Ref<engine::RectTransform> _container;
    std::vector<float> _childrenPos;
    float _targetPos = 0;
    bool _centering = false;

private:
    engine::MulticastDelegate<void(engine::GameObject*)> onCenter_;
    int axis_;
};

}  // namespace lobby
