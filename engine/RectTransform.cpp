#include "engine/RectTransform.h"

#include "engine/GameObject.h"

namespace engine {

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = gameObject() ? gameObject()->Parent() : nullptr;
    return parent ? &parent->Rect() : nullptr;
}

Rect RectTransform::ParentLocalRect() const {
    if (RectTransform* parent = ParentRect()) return parent->LocalRect();
    return {0, 0, 0, 0};
}

Rect RectTransform::LocalRect() const {
    const Rect pr = ParentLocalRect();
    const Vector2 span = Vector2::Scale(pr.Size(), anchorMax_ - anchorMin_);
    const Vector2 size = span + sizeDelta_;
    return {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

void RectTransform::SetSize(Vector2 size) {
    const Rect pr = ParentLocalRect();
    const Vector2 span = Vector2::Scale(pr.Size(), anchorMax_ - anchorMin_);
    sizeDelta_ = size - span;
}

Vector2 RectTransform::LocalPosition() const {
    const Rect pr = ParentLocalRect();
    const Vector2 minPos = pr.Min() + Vector2::Scale(pr.Size(), anchorMin_);
    const Vector2 maxPos = pr.Min() + Vector2::Scale(pr.Size(), anchorMax_);
    const Vector2 reference = minPos + Vector2::Scale(maxPos - minPos, pivot_);
    return reference + anchoredPosition_;
}

void RectTransform::SetLocalPosition(Vector2 p) {
    anchoredPosition_ += p - LocalPosition();
}

Matrix2D RectTransform::LocalMatrix() const {
    return Matrix2D::TRS(LocalPosition(), localRotation_, localScale_);
}

Matrix2D RectTransform::WorldMatrix() const {
    // Each level's position and rectangle come from its parent's rectangle; walking down from the
    // root computes every rectangle once instead of once per level below it, so the cost grows
    // with the depth rather than with its square (the draw list asks this of every node).
    constexpr size_t kMaxDepth = 64;
    const RectTransform* chain[kMaxDepth];
    size_t depth = 0;
    for (const RectTransform* rt = this; rt; rt = rt->ParentRect()) {
        if (depth == kMaxDepth) {
            const Matrix2D local = LocalMatrix();
            RectTransform* parent = ParentRect();
            return parent ? parent->WorldMatrix() * local : local;
        }
        chain[depth++] = rt;
    }
    Rect parentRect{0, 0, 0, 0};
    Matrix2D world;
    for (size_t i = depth; i-- > 0;) {
        const RectTransform& rt = *chain[i];
        const Vector2 minPos = parentRect.Min() + Vector2::Scale(parentRect.Size(), rt.anchorMin_);
        const Vector2 maxPos = parentRect.Min() + Vector2::Scale(parentRect.Size(), rt.anchorMax_);
        const Vector2 position = minPos + Vector2::Scale(maxPos - minPos, rt.pivot_) + rt.anchoredPosition_;
        const Matrix2D local = Matrix2D::TRS(position, rt.localRotation_, rt.localScale_);
        world = i + 1 == depth ? local : world * local;
        const Vector2 size = Vector2::Scale(parentRect.Size(), rt.anchorMax_ - rt.anchorMin_) + rt.sizeDelta_;
        parentRect = {-size.x * rt.pivot_.x, -size.y * rt.pivot_.y, size.x, size.y};
    }
    return world;
}

Vector2 RectTransform::Position() const {
    if (RectTransform* parent = ParentRect()) return parent->WorldMatrix().Apply(LocalPosition());
    return LocalPosition();
}

void RectTransform::SetPosition(Vector2 worldPosition) {
    if (RectTransform* parent = ParentRect())
        SetLocalPosition(parent->WorldMatrix().Inverse().Apply(worldPosition));
    else
        SetLocalPosition(worldPosition);
}

Vector2 RectTransform::LossyScale() const {
    Vector2 s = localScale_;
    for (RectTransform* p = ParentRect(); p; p = p->ParentRect()) s = Vector2::Scale(s, p->localScale_);
    return s;
}

float RectTransform::Rotation() const {
    float r = localRotation_;
    for (RectTransform* p = ParentRect(); p; p = p->ParentRect()) r += p->localRotation_;
    return r;
}

void RectTransform::GetWorldCorners(Vector2 out[4]) const {
    const Rect r = LocalRect();
    const Matrix2D m = WorldMatrix();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x + r.width, r.y});
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    return LocalRect().Contains(InverseTransformPoint(world));
}

}  // namespace engine
