#pragma once
// Position, size and placement of a game object within its parent's rectangle, with the usual
// anchor semantics: the anchors are fractions of the parent's rectangle, the pivot is the
// fraction of the object's own rectangle that its position refers to, and `SizeDelta` is the
// size beyond the anchors' span. y grows upwards. Rotation is in degrees about the pivot.
// The rectangle and the world matrix are computed on first use and kept until something they
// depend on changes: a value of this transform or of an ancestor, or the parent (every setter
// and every change of parent or activation invalidates this transform and its descendants).
// Every change of a value is noted in the tree's record (TreeChanges::NoteMoved).
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class RectTransform final : public Component {
public:
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    Vector2 LocalScale() const { return localScale_; }
    float LocalRotation() const { return localRotation_; }

    void SetAnchorMin(Vector2 v) { SetPlacement(anchorMin_, v); }
    void SetAnchorMax(Vector2 v) { SetPlacement(anchorMax_, v); }
    void SetAnchors(Vector2 min, Vector2 max) {
        SetAnchorMin(min);
        SetAnchorMax(max);
    }
    void SetPivot(Vector2 v) { SetPlacement(pivot_, v); }
    void SetAnchoredPosition(Vector2 v) { SetPlacement(anchoredPosition_, v); }
    void SetSizeDelta(Vector2 v) { SetPlacement(sizeDelta_, v); }
    void SetLocalScale(Vector2 v);
    void SetLocalRotation(float degrees);
    // Sets the size along the current anchors (SizeDelta adjusted so the rect has that size).
    void SetSize(Vector2 size);

    // The object's rectangle in its own space (pivot at the origin).
    Rect LocalRect() const;
    Vector2 Size() const { return LocalRect().Size(); }
    // Position of the pivot in the parent's space.
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 p);
    // Position of the pivot in world (canvas) space.
    Vector2 Position() const;
    void SetPosition(Vector2 worldPosition);
    Vector2 LossyScale() const;
    float Rotation() const;

    Matrix2D LocalMatrix() const;
    Matrix2D WorldMatrix() const;
    Vector2 TransformPoint(Vector2 local) const { return WorldMatrix().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return WorldMatrix().Inverse().Apply(world); }
    // The four world corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector2 out[4]) const;
    // True when the world point lies inside this rectangle.
    bool ContainsWorldPoint(Vector2 world) const;

    RectTransform* ParentRect() const;

    // Forgets the cached rectangle and matrix of this transform and its descendants (the engine
    // calls it when the object changes parent or activation; the setters call it themselves).
    void InvalidateGeometry();

private:
    friend class TreeChanges;

    Rect ParentLocalRect() const;
    void SetPlacement(Vector2& field, Vector2 value);
    // A value of this transform changed: its caches go and the tree's record notes the move.
    void Moved(bool rectChanged);
    // Forgets the world matrices of this transform and its descendants (scale and rotation do
    // not change rectangles).
    void InvalidateMatrices();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 localScale_{1.0f, 1.0f};
    float localRotation_ = 0.0f;

    mutable Rect localRect_;
    mutable Matrix2D worldMatrix_;
    mutable Vector2 lossyScale_;  // valid with the matrix
    mutable Vector2 corners_[4];  // valid only while the rectangle and the matrix are
    mutable bool rectValid_ = false;
    mutable bool matrixValid_ = false;
    mutable bool lossyValid_ = false;
    mutable bool cornersValid_ = false;
    uint64_t movedEpoch_ = 0;  // the tree record's moved list this transform is on
};

}  // namespace engine
