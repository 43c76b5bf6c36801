/*
 * Shows the course of a Find Export card with copies of hidden templates. CreatCellImage adds one
 * growing tile per call; ShowArrow places and turns a whole row of hidden arrows, then leaves it
 * to a coroutine to reveal them in order and report back. Init must run first, because it binds
 * the templates and parents that the other methods need.
 */
#include "modes/findexport/FindExportModeUI.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"

namespace modes {

using framework::UT_Helper;

void FindExportModeUI::Init() {
    FindObjs();
    UT_Helper::SetActive(_lcCellImage, false);
    if (_arrowImage) UT_Helper::SetActive(_arrowImage->gameObject(), false);
    UT_Helper::SetActive(_lostImage, false);
}

void FindExportModeUI::CreatCellImage(engine::Vector2 worldPos) {
    if (!_lcCellImage || !_lcCellImagePos) return;
    engine::GameObject* tile = engine::GameObject::Instantiate(*_lcCellImage, _lcCellImagePos->gameObject(), false);
    tile->Rect().SetPosition(worldPos);
    tile->SetActive(true);
    // Zeroed in the same call that switches the tile on, so it is not seen at full size before the
    // tween starts.
    tile->Rect().SetLocalScale({0.0f, 0.0f});
    engine::Tweens::Scale(&tile->Rect(), engine::Vector2{1.0f, 1.0f}, kTileGrowSeconds).SetEase(engine::Ease::InOutBack);
}

engine::Image* FindExportModeUI::GetArrow() {
    if (!_arrowImage || !_arrowPos) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(*_arrowImage->gameObject(), _arrowPos->gameObject(), false);
    copy->SetActive(false);
    return copy->GetComponent<engine::Image>();
}

void FindExportModeUI::SetArrowInfo(engine::Image* arrow, engine::Vector2 current, engine::Vector2 next) {
    if (!arrow) return;
    engine::RectTransform& rect = arrow->transform();
    rect.SetPosition(current);
    float degrees = 0.0f;
    // The unturned arrow points down: a step up gives 180, left -90 and right 90. From (1, 2) to
    // (2, 2) the y values match and x grows, so the result is 90. A diagonal step keeps 0.
    if (std::fabs(current.x - next.x) <= kSameLine) degrees = next.y > current.y ? 180.0f : 0.0f;
    else if (std::fabs(current.y - next.y) <= kSameLine) degrees = next.x < current.x ? -90.0f : 90.0f;
    rect.SetLocalRotation(degrees);
}

void FindExportModeUI::ShowArrow(const std::vector<engine::Vector2>& positions, std::function<void()> shown) {
    std::vector<engine::Ref<engine::Image>> arrows;
    // Written as i + 1 so that an empty list does not wrap below zero. Four positions give three
    // arrows; none or one gives no arrow, but `shown` still runs after the final wait.
    for (size_t i = 0; i + 1 < positions.size(); ++i) {
        engine::Image* arrow = GetArrow();
        SetArrowInfo(arrow, positions[i], positions[i + 1]);
        if (arrow) arrows.emplace_back(arrow);
    }
    StartCoroutine(OrderShowArrowImage(std::move(arrows), std::move(shown)));
}

// The parameters are taken by value because the coroutine goes on after ShowArrow has returned.
engine::Coroutine FindExportModeUI::OrderShowArrowImage(std::vector<engine::Ref<engine::Image>> arrows,
                                                         std::function<void()> shown) {
    if (auto* sound = framework::SoundManager::Instance()) sound->TryPlayEffect(framework::SoundType::monster_arrow);
    for (const auto& ref : arrows) {
        if (engine::Image* arrow = ref.Get()) {
            arrow->gameObject()->SetActive(true);
            engine::Tweens::Fade(arrow, 1.0f, kArrowInSeconds).From(0.0f);
            engine::Tweens::Scale(&arrow->transform(), engine::Vector2{1.0f, 1.0f}, kArrowInSeconds).From(engine::Vector2{1.2f, 1.2f});
        }
        // Shorter than the 0.35 s fade, so neighbouring arrows overlap. Three arrows take 3 x 0.25
        // + 0.5 = 1.25 s until `shown`, by which time the last fade is over.
        co_await engine::WaitForSeconds{kArrowStep};
    }
    co_await engine::WaitForSeconds{kArrowsDoneWait};
    if (shown) shown();
}

void FindExportModeUI::ShowLost() { UT_Helper::SetActive(_lostImage, true); }

}  // namespace modes
