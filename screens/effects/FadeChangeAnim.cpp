/*
 * Looks up two images, an animation and a set of star objects among its children, then changes
 * sprites, plays the animation or reveals the stars from a coroutine. Init stores the references
 * that the other methods work on, so it has to run before them; a missing child leaves its
 * reference unset and the step that needs it is skipped. The star list is shared by OpenStar,
 * which resets it, and StarSequence, which reorders and walks it.
 */
#include "screens/effects/FadeChangeAnim.h"

#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"
#include "framework/panels/UT_Helper.h"

namespace screens {

void FadeChangeAnim::Awake() {
    // The clip may call OpenStar by name.
    AddMessageHandler("OpenStar", [this](const std::string&) { OpenStar(); });
}

void FadeChangeAnim::Init() {
    if (engine::GameObject* start = gameObject()->Find("Start")) startImage = start->GetComponent<engine::Image>();
    if (engine::GameObject* end = gameObject()->Find("End")) endImage = end->GetComponent<engine::Image>();
    anim = gameObject()->GetComponent<engine::Animation>();
    // Emptied first so that a second Init does not list each star twice.
    stars.clear();
    if (engine::GameObject* holder = gameObject()->Find("Star"))
        for (size_t i = 0; i < holder->ChildCount(); ++i) {
            engine::GameObject* star = holder->Child(i);
            star->SetActive(false);
            stars.emplace_back(star);
        }
}

void FadeChangeAnim::ShowStartSp(const std::string& start) {
    if (engine::Image* image = startImage.Get()) {
        framework::UT_Helper::ChangeSpriteOfImage(image, start, false);
        image->gameObject()->SetActive(true);
    }
    if (engine::Image* image = endImage.Get()) image->gameObject()->SetActive(false);
}

void FadeChangeAnim::DoFadeChange(const std::string& start, const std::string& endSp) {
    if (engine::Image* image = startImage.Get()) framework::UT_Helper::ChangeSpriteOfImage(image, start, false);
    if (engine::Image* image = endImage.Get()) framework::UT_Helper::ChangeSpriteOfImage(image, endSp, false);
    if (engine::Animation* player = anim.Get()) player->Play();
}

void FadeChangeAnim::OpenStar() {
    for (const auto& star : stars)
        if (engine::GameObject* go = star.Get()) go->SetActive(false);
    // A sequence still running would go on showing stars and walking the list while the new one
    // shuffles it.
    StopCoroutine("StarSequence");
    if (gameObject()->ActiveInHierarchy()) StartCoroutine("StarSequence", [this]() -> engine::Coroutine { return StarSequence(); });
}

engine::Coroutine FadeChangeAnim::StarSequence() {
    framework::ArrayHelper::UpSet(stars);
    for (size_t i = 0; i < stars.size(); ++i) {
        if (engine::GameObject* go = stars[i].Get()) go->SetActive(true);
        // The wait follows each star, so the first appears at once; with five stars the last one
        // appears after four waits, 0.4 to 1.2 s in.
        co_await engine::WaitForSeconds{engine::Random::Range(0.1f, 0.3f)};
    }
}

}  // namespace screens
