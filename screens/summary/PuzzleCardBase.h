#pragma once
// The picture-puzzle card of one puzzle step: the stage's background picture under one cover per
// piece; a cover is shown exactly while its piece is missing (-1 in the piece data). The size
// classes (PuzzleCard6 ... PuzzleCard64) take their picture and covers from the layout
// "Prefabs/PuzzleCard_<pieces>": the first image of the card is the picture, the next images in
// hierarchy order are the covers in piece order, further images are ignored.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"

namespace screens {

class PuzzleCardBase : public engine::Component {
public:
    static constexpr float kCoverMoveSeconds = 0.38f;
    // The covers come in one after another over this span.
    static constexpr float kEntranceSpread = 2.0f;
    static constexpr float kEntranceStart = 0.02f;

    std::vector<engine::Ref<engine::GameObject>> uiTransItem;

    // Shows the card for the given pieces (the size classes do the work).
    virtual void RefreshWithData(const std::vector<int>& dataInfo, int stageIndex) {
        (void)dataInfo;
        (void)stageIndex;
    }
    // The cover of piece index; null when index is outside the covers.
    virtual engine::GameObject* GetCellTf(int index) const;
    // Entrance of a freshly started step: every cover flies in from half a cover up and to the
    // left, one after another.
    void DoMoveFrom();
    // The delay of cover a of count covers in the entrance.
    static float EntranceDelay(int a, int count) { return kEntranceSpread / static_cast<float>(count) * a + kEntranceStart; }

    // Covers shown for missing pieces, the picture set to the current stage's background at the
    // size the card had before (sizeDeltaStart), so the sprite never resizes the card.
    static void FillWithData(int size, const std::vector<int>& dataInfo, int stageIndex,
                             const std::vector<engine::Ref<engine::GameObject>>& itemList, engine::Image* img,
                             engine::Vector2 sizeDeltaStart);

protected:
    // Takes the picture (returned) and size covers from the card's images in hierarchy order.
    engine::Image* CollectCovers(int size);
};

// The shared work of the six size classes.
template <int N>
class PuzzleCardOfSize : public PuzzleCardBase {
public:
    static constexpr int _size = N;
    engine::Image* uiImageBg = nullptr;

    void RefreshWithData(const std::vector<int>& dataInfo, int stageIndex) override {
        const engine::Vector2 start = uiImageBg ? uiImageBg->transform().SizeDelta() : engine::Vector2{};
        FillWithData(_size, dataInfo, stageIndex, uiTransItem, uiImageBg, start);
    }

protected:
    void Awake() override { uiImageBg = CollectCovers(_size); }
};

}  // namespace screens
