/*
 * Runs two clocks in Update: one steps through the images, the other ends the whole display.
 * Enabling the object calls InitPlay, which darkens the images and starts the stepping from the
 * beginning.
 */
#include "screens/widgets/PointController.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace screens {

void PointController::ApplyProperties(const nlohmann::json& p) {
    if (auto it = p.find("waitTime"); it != p.end() && it->is_number()) waitTime = it->get<float>();
    if (auto it = p.find("closeImage"); it != p.end() && it->is_string())
        closeImage = gameObject()->Find(it->get<std::string>());
    if (auto it = p.find("images"); it != p.end() && it->is_array())
        for (const auto& path : *it)
            if (path.is_string())
                if (engine::GameObject* node = gameObject()->Find(path.get<std::string>()))
                    if (auto* image = node->GetComponent<engine::Image>()) ImageSource.push_back(image);
}

void PointController::SwitchAll(bool on) {
    for (const auto& image : ImageSource)
        if (image) image->SetEnabled(on);
}

void PointController::InitPlay() {
    SwitchAll(false);
    // Update advances the index before using it, so -1 makes image 0 the first to light.
    mCurFrame = -1;
    Loop = true;
    IsPlaying = true;
}

void PointController::Update() {
    // With no images the total wait does not advance either, so the close image is not brought up.
    if (!IsPlaying || ImageSource.empty()) return;
    const float dt = engine::Time::DeltaTime();
    waitTimeBuff += dt;
    // Tested before the stepping, so the wait can end the display in the middle of a cycle.
    if (waitTimeBuff > waitTime) {
        if (closeImage) closeImage->SetActive(true);
        gameObject()->SetActive(false);
        return;
    }
    mDelta += dt;
    if (mDelta <= 1.0f) return;
    mDelta = 0;
    ++mCurFrame;
    // The dark state takes a step of its own: three images light at about 1, 2 and 3 s, go dark at
    // 4 s, and the first lights again at 5 s.
    if (mCurFrame >= FrameCount()) {
        SwitchAll(false);
        if (Loop) mCurFrame = -1;
        else IsPlaying = false;
        return;
    }
    if (engine::Image* image = ImageSource[static_cast<size_t>(mCurFrame)].Get()) image->SetEnabled(true);
}

}  // namespace screens
