#pragma once
// Makes a horizontal scroll view come to rest with one child of its grid content centred: after
// a drag the content's local x glides (centerSpeed seconds, the default ease) to the nearest snap
// position, and the child it settles on is reported through onCenter by index. Sits on the
// object that carries the scroll view; the scroll view is made clamped and without inertia.
//
// Layout properties: "centerSpeed" (seconds, 0.3), "grid" (node with the content's
// GridLayoutGroup), "content" (the node that moves), "viewport" (kept, not read).
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/input/EventHandlers.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace lobby {

class CenterOnChild : public engine::Component, public engine::IDragHandler, public engine::IEndDragHandler {
public:
    using OnCenterHandler = engine::Delegate<void(int index)>;

    float centerSpeed = 0.3f;
    engine::Ref<engine::GridLayoutGroup> grid;
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::RectTransform> viewport;

    void AddOnCenter(OnCenterHandler handler) { onCenter_.Add(std::move(handler)); }
    void RemoveOnCenter(const OnCenterHandler& handler) { onCenter_.Remove(handler); }

    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    // The nearest snap position to currentPos (the current position when there is none); its
    // child index goes to onCenter.
    float FindClosestPos(float currentPos);
    // Snap position itemIndex, or 0 outside the list.
    float GetChildrenPos(int itemIndex) const;
    // Glide to, or jump to, child itemIndex; ignored outside the list or while a glide runs.
    void ScrollTo(int itemIndex);
    void LocationTo(int itemIndex);

    bool Centering() const { return _centering; }
    const std::vector<float>& ChildrenPos() const { return _childrenPos; }

    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Awake() override;

private:
    bool ValidIndex(int itemIndex) const;
    void Report(int index);

    engine::MulticastDelegate<void(int)> onCenter_;
    std::vector<float> _childrenPos;
    bool _centering = false;
};

}  // namespace lobby
