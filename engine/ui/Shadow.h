#pragma once
// A drop shadow for the graphic on the same object: its items are drawn once more behind it,
// moved by `effectDistance` and coloured `effectColor` (times the graphic's alpha when
// `useGraphicAlpha`).
#include <cstddef>

#include "engine/FrameDemand.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Shadow : public Component {
public:
    Color EffectColor() const { return color_; }
    void SetEffectColor(Color c) { FrameDemand::Set(color_, c); }
    Vector2 EffectDistance() const { return distance_; }
    void SetEffectDistance(Vector2 d) { FrameDemand::Set(distance_, d); }
    bool UseGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool v) { FrameDemand::Set(useGraphicAlpha_, v); }

    // Rewrites the items the graphic appended from `first` on.
    virtual void ModifyItems(DrawList& list, size_t first) const;

    // Reads "effectColor", "effectDistance", "useGraphicAlpha".
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    // Inserts a copy of items [first, end) moved by `offset` before them.
    void InsertCopies(DrawList& list, size_t first, size_t end, Vector2 offset) const;

private:
    Color color_{0, 0, 0, 0.5f};
    Vector2 distance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
};

// An outline: texts get the renderer's outline of `effectDistance.x` width; other graphics get
// four shadow copies, one towards each corner.
class Outline : public Shadow {
public:
    void ModifyItems(DrawList& list, size_t first) const override;
};

}  // namespace engine
