/*
 * Binds a card's images as one picture plus covers, shows the cover of each missing piece and
 * plays the covers' entrance. CollectCovers has to run first, because GetCellTf and DoMoveFrom
 * read the list it fills; a piece's index is its place in that list. FillWithData sets the cover
 * states from the piece data, and DoMoveFrom can then animate them.
 */
#include "screens/summary/PuzzleCardBase.h"

#include "core/rules/GameCore.h"
#include "engine/tween/Tweens.h"
#include "framework/panels/UT_Helper.h"

namespace screens {

using framework::UT_Helper;

engine::GameObject* PuzzleCardBase::GetCellTf(int index) const {
    if (index < 0 || index >= static_cast<int>(uiTransItem.size())) return nullptr;
    return uiTransItem[static_cast<size_t>(index)].Get();
}

engine::Image* PuzzleCardBase::CollectCovers(int size) {
    const std::vector<engine::Image*> images = gameObject()->GetComponentsInChildren<engine::Image>(true);
    uiTransItem.clear();
    if (images.empty()) return nullptr;
    // Starts at 1 because image 0 is the picture; 5 images with size 6 give 4 covers.
    for (int i = 1; i <= size && i < static_cast<int>(images.size()); ++i)
        uiTransItem.emplace_back(images[static_cast<size_t>(i)]->gameObject());
    return images.front();
}

void PuzzleCardBase::FillWithData(int size, const std::vector<int>& dataInfo, int stageIndex,
                                  const std::vector<engine::Ref<engine::GameObject>>& itemList, engine::Image* img,
                                  engine::Vector2 sizeDeltaStart) {
    (void)size;
    (void)stageIndex;
    // Stops at the shorter list, so piece data and covers may differ in length.
    for (size_t i = 0; i < dataInfo.size() && i < itemList.size(); ++i)
        UT_Helper::SetActive(itemList[i].Get(), dataInfo[i] == -1);
    if (!img) return;
    UT_Helper::ChangeSpriteOfImage(img, UT_Helper::GetStageBackgroudPathHead(core::GameCore::currentThemeId()), false);
    img->transform().SetSizeDelta(sizeDeltaStart);
}

void PuzzleCardBase::DoMoveFrom() {
    const int count = static_cast<int>(uiTransItem.size());
    for (int a = 0; a < count; ++a) {
        engine::GameObject* cover = uiTransItem[static_cast<size_t>(a)].Get();
        if (!cover) continue;
        // Hidden until its turn: 12 covers start about 0.167 s apart, the first at 0.02 s. Piece
        // data is not read here, so every cover ends up shown.
        cover->SetActive(false);
        engine::RectTransform* rect = &cover->Rect();
        const engine::Vector2 place = rect->AnchoredPosition();
        const engine::Vector2 size = rect->SizeDelta();
        const engine::Vector2 from{place.x - size.x / 2, place.y + size.y / 2};
        engine::Ref<engine::GameObject> coverRef = cover;
        engine::Tweens::NewSequence(cover)
            .AppendInterval(EntranceDelay(a, count))
            .AppendCallback([coverRef] {
                if (engine::GameObject* go = coverRef.Get()) go->SetActive(true);
            })
            .Append(engine::Tweens::MoveAnchored(rect, place, kCoverMoveSeconds).From(from));
    }
}

}  // namespace screens
