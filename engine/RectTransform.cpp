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

Rect RectTransform::LocalRect() const { return LocalRectIn(ParentLocalRect()); }

Rect RectTransform::LocalRectIn(const Rect& pr) const {
    const Vector2 span = Vector2::Scale(pr.Size(), anchorMax_ - anchorMin_);
    const Vector2 size = span + sizeDelta_;
    return {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

void RectTransform::SetSize(Vector2 size) {
    const Rect pr = ParentLocalRect();
    const Vector2 span = Vector2::Scale(pr.Size(), anchorMax_ - anchorMin_);
    sizeDelta_ = size - span;
}

Vector2 RectTransform::LocalPosition() const { return LocalPositionIn(ParentLocalRect()); }

Vector2 RectTransform::LocalPositionIn(const Rect& pr) const {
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
    // Walks down from the root once, each level's rectangle computed from its parent's, so a
    // deep object costs its depth rather than its depth squared.
    constexpr int kMaxDepth = 64;
    const RectTransform* chain[kMaxDepth];
    int depth = 0;
    for (const RectTransform* t = this; t; t = t->ParentRect()) {
        if (depth == kMaxDepth) {
            const RectTransform* parent = ParentRect();
            return parent->WorldMatrix() * LocalMatrix();
        }
        chain[depth++] = t;
    }
    Rect parentRect{0, 0, 0, 0};
    const RectTransform* top = chain[depth - 1];
    Matrix2D m = Matrix2D::TRS(top->LocalPositionIn(parentRect), top->localRotation_, top->localScale_);
    parentRect = top->LocalRectIn(parentRect);
    for (int i = depth - 2; i >= 0; --i) {
        const RectTransform* t = chain[i];
        m = m * Matrix2D::TRS(t->LocalPositionIn(parentRect), t->localRotation_, t->localScale_);
        parentRect = t->LocalRectIn(parentRect);
    }
    return m;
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
