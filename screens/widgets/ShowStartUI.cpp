/*
 * Collects the buttons and images below the widget, inactive ones included, and pairs them by
 * their index in the two lists. A tap fades the images to match the chosen star and stores the
 * rating. The pairing holds only while both kinds appear in the same order in the layout.
 */
#include "screens/widgets/ShowStartUI.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace screens {

void ShowStartUI::Awake() {
    // Everything below the widget (its own object's widgets are not stars).
    for (engine::Button* b : gameObject()->GetComponentsInChildren<engine::Button>(true))
        if (b->gameObject() != gameObject()) allButton.push_back(b);
    for (engine::Image* i : gameObject()->GetComponentsInChildren<engine::Image>(true))
        if (i->gameObject() != gameObject()) allImage.push_back(i);
    for (size_t i = 0; i < allButton.size(); ++i) {
        if (i < allImage.size() && allImage[i]) engine::Tweens::Fade(allImage[i].Get(), 0.0f, 0.001f);
        // The index is copied for the lambda, so each button keeps its own number.
        const int idx = static_cast<int>(i);
        allButton[i]->onClick.Add(engine::Delegate<void()>::Lambda([this, idx] { OnStartButtonClick(idx); }, this));
    }
}

void ShowStartUI::OnStartButtonClick(int idx) {
    for (int i = 0; i < 5 && i < static_cast<int>(allImage.size()); ++i) {
        engine::Image* image = allImage[static_cast<size_t>(i)].Get();
        if (!image) continue;
        float target = i < idx ? 1.0f : 0.0f;
        if (i == idx) {
            const float alpha = image->GetColor().a;
            // The toggle acts only on a fully dark or fully lit star; one caught in the middle of
            // a fade keeps its present alpha.
            target = alpha == 0.0f ? 1.0f : alpha == 1.0f ? 0.0f : alpha;
        }
        engine::Tweens::Fade(image, target, 0.05f);
    }
    // Indexes start at 0 and ratings at 1, so the third star has idx 2 and gives 3.
    currIdx = idx + 1;
}

}  // namespace screens
