/*
 * Adds shadows and outlines by rewriting the tail of a draw list, from the first item the graphic
 * appended to the end. Copies are inserted before the originals, which therefore stay last in the
 * list.
 */
#include "engine/ui/Shadow.h"

#include "engine/ui/PropertyReader.h"

namespace engine {

void Shadow::InsertCopies(DrawList& list, size_t first, size_t end, Vector2 offset) const {
    // Copied out first because inserting a vector's own range into itself is not allowed.
    std::vector<DrawItem> copies(list.items.begin() + static_cast<std::ptrdiff_t>(first),
                                 list.items.begin() + static_cast<std::ptrdiff_t>(end));
    for (DrawItem& item : copies) {
        for (Vector2& corner : item.corners) corner += offset;
        // An effect alpha of 0.5 on an item of alpha 0.5 gives 0.25, so the shadow fades with its
        // graphic.
        const float alpha = useGraphicAlpha_ ? color_.a * item.color.a : color_.a;
        item.color = color_.WithAlpha(alpha);
        item.outlineColor = item.color;
    }
    list.items.insert(list.items.begin() + static_cast<std::ptrdiff_t>(first), copies.begin(), copies.end());
}

void Shadow::ModifyItems(DrawList& list, size_t first) const {
    InsertCopies(list, first, list.items.size(), distance_);
}

void Outline::ModifyItems(DrawList& list, size_t first) const {
    // A single item of another kind sends the whole range, texts included, down the copying path.
    bool allText = true;
    for (size_t i = first; i < list.items.size(); ++i)
        if (list.items[i].kind != DrawItem::Kind::Text) allText = false;
    if (allText) {
        for (size_t i = first; i < list.items.size(); ++i) {
            DrawItem& item = list.items[i];
            item.outline = std::abs(EffectDistance().x);
            item.outlineColor = EffectColor();
            if (UseGraphicAlpha()) item.outlineColor.a *= item.color.a;
        }
        return;
    }
    const Vector2 d = EffectDistance();
    const size_t end = list.items.size();
    const Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    // Each insertion goes in front of the originals, so the originals stay last.
    for (const Vector2& o : offsets) {
        const size_t count = end - first;
        // The originals move back with each insertion. With first 3 and end 5, they start at 3,
        // then at 5 after one pass.
        const size_t originals = list.items.size() - count;
        InsertCopies(list, originals, list.items.size(), o);
    }
}

void Shadow::ApplyProperties(const nlohmann::json& properties) {
    PropertyReader p(properties, *this);
    color_ = p.Colour("effectColor", color_);
    distance_ = p.Vec2("effectDistance", distance_);
    useGraphicAlpha_ = p.Bool("useGraphicAlpha", useGraphicAlpha_);
}

}  // namespace engine
