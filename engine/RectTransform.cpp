/*
 * Places a rectangle relative to its parent's and derives its local rectangle, world matrix, scale
 * and corners on demand. Cached results are filled by asking the parent first; setters skip equal
 * values, then go through Moved, which clears the affected caches down the tree and reports the
 * change to TreeChanges. Size follows from anchors and size delta, position from anchors, pivot
 * and anchored position, and neither depends on the transform's own scale or rotation.
 */
#include "engine/RectTransform.h"

#include "engine/FrameDemand.h"
#include "engine/GameObject.h"
#include "engine/TreeChanges.h"

namespace engine {

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = gameObject() ? gameObject()->Parent() : nullptr;
    return parent ? &parent->Rect() : nullptr;
}

Rect RectTransform::ParentLocalRect() const {
    if (RectTransform* parent = ParentRect()) return parent->LocalRect();
    // Without a parent the anchors add nothing, so the size is sizeDelta_ alone.
    return {0, 0, 0, 0};
}

// A valid cache implies valid caches up the chain (a transform computes its parent's first),
// so an invalid transform has only invalid descendants and the walks below stop there. Every
// change of a transform comes through here: the frame is marked dirty.
void RectTransform::InvalidateGeometry() {
    FrameDemand::MarkDirty();
    // cornersValid_ needs no test: corners are computed through WorldMatrix, so they are valid
    // only while matrixValid_ is.
    if (!rectValid_ && !matrixValid_ && !lossyValid_) return;
    rectValid_ = false;
    matrixValid_ = false;
    lossyValid_ = false;
    cornersValid_ = false;
    if (const GameObject* go = gameObject())
        for (size_t i = 0; i < go->ChildCount(); ++i) go->Child(i)->Rect().InvalidateGeometry();
}

// rectValid_ stays set, as scale and rotation do not alter a rectangle in its own space.
void RectTransform::InvalidateMatrices() {
    FrameDemand::MarkDirty();
    if (!matrixValid_ && !lossyValid_) return;
    matrixValid_ = false;
    lossyValid_ = false;
    cornersValid_ = false;
    if (const GameObject* go = gameObject())
        for (size_t i = 0; i < go->ChildCount(); ++i) go->Child(i)->Rect().InvalidateMatrices();
}

void RectTransform::Moved(bool rectChanged) {
    if (rectChanged) InvalidateGeometry();
    else InvalidateMatrices();
    TreeChanges::NoteMoved(*this);
}

void RectTransform::SetPlacement(Vector2& field, Vector2 value) {
    if (field == value) return;
    field = value;
    Moved(true);
}

void RectTransform::SetLocalScale(Vector2 v) {
    if (localScale_ == v) return;
    localScale_ = v;
    Moved(false);
}

void RectTransform::SetLocalRotation(float degrees) {
    if (localRotation_ == degrees) return;
    localRotation_ = degrees;
    Moved(false);
}

Rect RectTransform::LocalRect() const {
    if (rectValid_) return localRect_;
    const Rect pr = ParentLocalRect();
    // With a parent 200 wide, anchors at 0.25 and 0.75 and a size delta of 20, the span is 100 and
    // the width 120. A pivot of 0.5 then puts the left edge at -60, as the local origin lies on
    // the pivot.
    const Vector2 span = Vector2::Scale(pr.Size(), anchorMax_ - anchorMin_);
    const Vector2 size = span + sizeDelta_;
    localRect_ = {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
    rectValid_ = true;
    return localRect_;
}

void RectTransform::SetSize(Vector2 size) {
    // Solves LocalRect's sum for the size delta and leaves the anchors alone, so with anchors
    // apart the size still follows later changes of the parent.
    const Rect pr = ParentLocalRect();
    const Vector2 span = Vector2::Scale(pr.Size(), anchorMax_ - anchorMin_);
    SetSizeDelta(size - span);
}

Vector2 RectTransform::LocalPosition() const {
    const Rect pr = ParentLocalRect();
    const Vector2 minPos = pr.Min() + Vector2::Scale(pr.Size(), anchorMin_);
    const Vector2 maxPos = pr.Min() + Vector2::Scale(pr.Size(), anchorMax_);
    // The pivot picks a point between the two anchors: with anchors at -50 and 50, a pivot of 0.25
    // gives -25.
    const Vector2 reference = minPos + Vector2::Scale(maxPos - minPos, pivot_);
    return reference + anchoredPosition_;
}

void RectTransform::SetLocalPosition(Vector2 p) {
    SetAnchoredPosition(anchoredPosition_ + (p - LocalPosition()));
}

Matrix2D RectTransform::LocalMatrix() const {
    return Matrix2D::TRS(LocalPosition(), localRotation_, localScale_);
}

Matrix2D RectTransform::WorldMatrix() const {
    if (matrixValid_) return worldMatrix_;
    const Matrix2D local = LocalMatrix();
    RectTransform* parent = ParentRect();
    worldMatrix_ = parent ? parent->WorldMatrix() * local : local;
    matrixValid_ = true;
    return worldMatrix_;
}

Vector2 RectTransform::Position() const {
    if (RectTransform* parent = ParentRect()) return parent->WorldMatrix().Apply(LocalPosition());
    return LocalPosition();
}

void RectTransform::SetPosition(Vector2 worldPosition) {
    // LocalPosition is measured in the parent's space, so the world point is first taken back
    // through the parent's matrix.
    if (RectTransform* parent = ParentRect())
        SetLocalPosition(parent->WorldMatrix().Inverse().Apply(worldPosition));
    else
        SetLocalPosition(worldPosition);
}

Vector2 RectTransform::LossyScale() const {
    // The parent's first, so that a valid cache has valid caches up the chain.
    if (lossyValid_) return lossyScale_;
    const RectTransform* parent = ParentRect();
    // Scales multiply axis by axis and rotation is ignored: under a parent turned by 90 degrees
    // the axes are not swapped.
    lossyScale_ = parent ? Vector2::Scale(localScale_, parent->LossyScale()) : localScale_;
    lossyValid_ = true;
    return lossyScale_;
}

float RectTransform::Rotation() const {
    float r = localRotation_;
    for (RectTransform* p = ParentRect(); p; p = p->ParentRect()) r += p->localRotation_;
    return r;
}

void RectTransform::GetWorldCorners(Vector2 out[4]) const {
    if (!cornersValid_) {
        const Rect r = LocalRect();
        const Matrix2D m = WorldMatrix();
        // The order is bottom-left, top-left, top-right, bottom-right in local space; rotation or
        // a negative scale can change where they land.
        corners_[0] = m.Apply({r.x, r.y});
        corners_[1] = m.Apply({r.x, r.y + r.height});
        corners_[2] = m.Apply({r.x + r.width, r.y + r.height});
        corners_[3] = m.Apply({r.x + r.width, r.y});
        cornersValid_ = true;
    }
    for (int i = 0; i < 4; ++i) out[i] = corners_[i];
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    return LocalRect().Contains(InverseTransformPoint(world));
}

}  // namespace engine
