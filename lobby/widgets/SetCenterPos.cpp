/*
 * Slides a strip of pages sideways while keeping the page index, the strip's position and the
 * arrows in step. Awake lays out the pages and sets disUnit, which Start needs to restore the
 * saved page. From then on a click or swipe changes currIndex, MoveBy clamps it and starts the
 * tween, and FinishMove saves the page, updates the arrows and clears the moving flag that turns
 * input away during a slide.
 */
#include "lobby/widgets/SetCenterPos.h"

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "data/RecordManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/PropertyReader.h"
#include "framework/panels/UT_Helper.h"

namespace lobby {

namespace {
// The width a page takes when there is no canvas to measure (the reference canvas).
constexpr float kReferenceWidth = 1334.0f;
}  // namespace

void SetCenterPos::ApplyProperties(const nlohmann::json& properties) {
    engine::PropertyReader p(properties, *this);
    maxIndex = std::max(0, p.Int("maxIndex", maxIndex));
    if (p.Has("toMove_Content"))
        if (engine::GameObject* go = p.Node("toMove_Content")) toMove_Content = &go->Rect();
    if (p.Has("left_Btn"))
        if (engine::GameObject* go = p.Node("left_Btn")) left_Btn = go->GetComponent<engine::Button>();
    if (p.Has("right_Btn"))
        if (engine::GameObject* go = p.Node("right_Btn")) right_Btn = go->GetComponent<engine::Button>();
    const auto pages = properties.find("gridArray");
    if (pages == properties.end()) return;
    if (!pages->is_array()) {
        p.Warn("gridArray", "is not a list of node paths");
        return;
    }
    // A valid list replaces the old one entirely. A bad path is skipped with a warning, so the
    // pages after it move up one index and are laid out one page width further left.
    gridArray.clear();
    for (const auto& path : *pages) {
        engine::GameObject* page = path.is_string() ? gameObject()->Find(path.get<std::string>()) : nullptr;
        if (!page) {
            p.Warn("gridArray", "names a page that does not exist");
            continue;
        }
        gridArray.emplace_back(&page->Rect());
    }
}

void SetCenterPos::Awake() {
    if (engine::Button* left = left_Btn.Get()) left->onClick.Add(engine::Delegate<void()>::Bind(this, &SetCenterPos::OnLeftButtonClick));
    if (engine::Button* right = right_Btn.Get()) right->onClick.Add(engine::Delegate<void()>::Bind(this, &SetCenterPos::OnRightButtonClick));
    engine::GameObject* canvas = engine::GameObject::FindInScenes("Canvas");
    const float width = canvas ? canvas->Rect().Size().x : kReferenceWidth;
    // Negative because a later page is shown by moving the strip left: at width 1334, page 2 lies
    // at x 2668 and needs a shift of -2668.
    disUnit = -width;
    for (size_t i = 0; i < gridArray.size(); ++i)
        if (engine::RectTransform* page = gridArray[i].Get()) page->SetAnchoredPosition({width * static_cast<float>(i), 0});
}

void SetCenterPos::Start() { RestorePage(); }

int SetCenterPos::RestoredPage(bool stored, int storedPage, int playerLevel, int maxIndex) {
    int page = stored ? std::clamp(storedPage, 0, std::max(0, maxIndex)) : 0;
    // The order of the two tests matters, as the first can feed the second: stored page 2 becomes
    // 1 and then 0 at level 20, but stays at 1 at level 100.
    if (page == 2 && playerLevel < kThirdPageLevel) page = 1;
    if (page == 1 && playerLevel < kSecondPageLevel) page = 0;
    return page;
}

void SetCenterPos::RestorePage() {
    const bool stored = engine::PlayerPrefs::HasKey(lastPos);
    currIndex = RestoredPage(stored, stored ? engine::PlayerPrefs::GetInt(lastPos) : 0,
                             data::RecordManager::Instance().m_kCashAsset.PlayerLevel, maxIndex);
    if (engine::RectTransform* strip = toMove_Content.Get()) {
        engine::Vector2 position = strip->LocalPosition();
        // The offset is added to the present x, so this has to run once, with the strip still
        // where page 0 shows.
        position.x += disUnit * static_cast<float>(currIndex);
        strip->SetLocalPosition(position);
    }
    SetArrows();
}

void SetCenterPos::SetArrows() {
    if (engine::Button* left = left_Btn.Get()) framework::UT_Helper::SetActive(left->gameObject(), currIndex != 0);
    // The right end is judged by maxIndex and not by the number of pages; with maxIndex 0 both
    // arrows are hidden.
    if (engine::Button* right = right_Btn.Get()) framework::UT_Helper::SetActive(right->gameObject(), currIndex != maxIndex);
}

void SetCenterPos::OnLeftButtonClick() {
    if (!moving) GoToPrevious();
}

void SetCenterPos::OnRightButtonClick() {
    if (!moving) GoToNext();
}

void SetCenterPos::GoToPrevious() {
    moving = true;
    dirMove = MoveDir::ToLeft;
    --currIndex;
    MoveBy(-1);
}

void SetCenterPos::GoToNext() {
    moving = true;
    dirMove = MoveDir::ToRight;
    ++currIndex;
    MoveBy(1);
}

void SetCenterPos::OnDrag(engine::PointerEventData& data) {
    // Only the first drag event of a gesture sets the start point; later ones must not move it, or
    // the swipe length would shrink.
    if (isGetFirstPos) return;
    startPos = {data.position.x, 0};
    isGetFirstPos = true;
}

void SetCenterPos::OnEndDrag(engine::PointerEventData& data) {
    endPos = {data.position.x, 0};
    // Reset even while a slide runs, so that the next gesture measures from its own start.
    isGetFirstPos = false;
    if (moving) return;
    const float dx = endPos.x - startPos.x;
    // A swipe to the right goes back a page: from x 300 to 320 dx is 20 and passes the limit,
    // while exactly 10 does nothing.
    if (dx > kSwipeDistance) GoToPrevious();
    else if (dx < -kSwipeDistance) GoToNext();
}

void SetCenterPos::MoveBy(int d) {
    // The callers have already changed currIndex, so a step past the end is undone here: on page 2
    // of maxIndex 2 a right move gives 3, which returns to 2 with d 0.
    if (currIndex > maxIndex && dirMove == MoveDir::ToRight) {
        currIndex = maxIndex;
        d = 0;
    }
    if (currIndex < 0 && dirMove == MoveDir::ToLeft) {
        currIndex = 0;
        d = 0;
    }
    engine::RectTransform* strip = toMove_Content.Get();
    // With nothing to slide no tween will call back, so the move is finished at once; otherwise
    // moving would stay set and block all further paging.
    if (d == 0 || !strip) {
        FinishMove();
        return;
    }
    // The target is relative to the strip's present x, which is why a second slide must not start
    // before this one has ended.
    const float to = strip->LocalPosition().x + disUnit * static_cast<float>(d);
    engine::Tweens::MoveLocalX(strip, to, static_cast<float>(std::abs(d)) * kPageSeconds)
        .SetEase(engine::Ease::OutQuint)
        .OnComplete([self = engine::MakeRef(this)] {
            if (SetCenterPos* live = self.Get()) live->FinishMove();
        });
}

void SetCenterPos::FinishMove() {
    SaveCurrPosIndex();
    SetArrows();
    moving = false;
}

void SetCenterPos::SaveCurrPosIndex() { engine::PlayerPrefs::SetInt(lastPos, currIndex); }

void SetCenterPos::ToMoveWord(engine::Vector2 pos) {
    engine::RectTransform* strip = toMove_Content.Get();
    if (!strip) return;
    engine::Tweens::MoveX(strip, strip->TransformPoint({0, 0}).x + pos.x, 0.02f);
}

}  // namespace lobby
