/*
 * Surrounds a rectangular hole with four panels that together fill the rest of this node's
 * rectangle. Awake finds the sibling frame and the four child panels once and gives the panels a
 * common bottom-left origin. LateUpdate then measures the frame anew each time and hands the
 * resulting edges to Place, so no position is carried over from one frame to the next.
 */
#include "lobby/tutorial/GuideBackdrop.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace lobby {

namespace {
// The values index pieces_ and must keep the order of the names array in Awake.
enum Piece { kTop, kBottom, kLeft, kRight };
}  // namespace

void GuideBackdrop::Awake() {
    const engine::GameObject* parent = gameObject()->Parent();
    const engine::GameObject* frame = parent ? parent->Find("HollowOutTf") : nullptr;
    frame_ = frame ? &const_cast<engine::GameObject*>(frame)->Rect() : nullptr;
    const char* names[4] = {"Top", "Bottom", "Left", "Right"};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* piece = gameObject()->Find(names[i]);
        if (!piece) continue;
        engine::RectTransform& rect = piece->Rect();
        // With anchors and pivot at the bottom-left corner, the anchored position is the panel's
        // lower-left corner and the size delta its full size, which is what Place relies on.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        pieces_[i] = &rect;
    }
}

void GuideBackdrop::Place(engine::RectTransform* piece, float x0, float y0, float x1, float y1) const {
    if (!piece) return;
    piece->SetAnchoredPosition({x0, y0});
    piece->SetSizeDelta({std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
}

void GuideBackdrop::LateUpdate() {
    const engine::RectTransform& own = gameObject()->Rect();
    const engine::Rect area = own.LocalRect();
    const float width = area.width, height = area.height;
    // The hole in this node's own units, measured from its bottom-left corner and kept inside it.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // With no active frame the four edges stay 0: Top then covers the whole area and the other
    // three panels have no area, so the backdrop is closed.
    if (frame_ && frame_->gameObject()->ActiveInHierarchy()) {
        engine::Vector2 corners[4];
        frame_->GetWorldCorners(corners);
        const engine::Vector2 a = own.InverseTransformPoint(corners[0]) - area.Min();
        const engine::Vector2 b = own.InverseTransformPoint(corners[2]) - area.Min();
        // Whole units, so that the four panels meet without a seam of half-covered pixels.
        x0 = std::clamp(std::round(std::min(a.x, b.x)), 0.0f, width);
        x1 = std::clamp(std::round(std::max(a.x, b.x)), 0.0f, width);
        y0 = std::clamp(std::round(std::min(a.y, b.y)), 0.0f, height);
        y1 = std::clamp(std::round(std::max(a.y, b.y)), 0.0f, height);
    }
    // Top and Bottom span the full width, while Left and Right fill just the hole's height, so the
    // panels do not overlap. In a 1000 by 600 area with a hole from (300, 200) to (500, 260), Top
    // starts at y 260, Bottom ends at y 200, Left ends at x 300 and Right starts at x 500.
    Place(pieces_[kTop], 0, y1, width, height);
    Place(pieces_[kBottom], 0, 0, width, y0);
    Place(pieces_[kLeft], 0, y0, x0, y1);
    Place(pieces_[kRight], x1, y0, width, y1);
}

}  // namespace lobby
