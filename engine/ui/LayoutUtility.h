#pragma once
// The sizes layout groups read from a child: min, preferred and flexible, per axis (0 = width,
// 1 = height). Content (texts, images and nested layout groups) gives the largest of its values;
// a LayoutElement then overrides the values it sets. Without any of them: 0, 0 and 0.
namespace engine {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);  // at least the min size
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // True when the child takes part in its parent's layout (active, not ignoring layout).
    static bool TakesPart(const RectTransform& rect);
};

}  // namespace engine
