#pragma once
// The first-run tutorial's manager. It keeps the step the player has reached in the preference
// store ("guideindexkey", read and written through on every access, never cached), opens a
// step's overlay when a screen asks for it and the stored step allows it, and moves the step on
// when an overlay ends it. It also hands out the one-time flags of the close hints.
//
// Steps: 0 greeting, 1 first stage card, 2 Play button, 3 guided daubs, 4 bingo bubble,
// 5 counters tour on the summary, 6 closing message in the lobby; 7 means the tour is over.
// Declining the greeting jumps to 5 and bans steps 0 to 4 for good.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "framework/managers/SingleObject.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace lobby {

class GuideHintCloseUI;

class GuideManager : public framework::SingleObject<GuideManager> {
public:
    GuideManager();

    void Init() override {}

    const std::string guideUIPathHead = "Prefabs/Guide/";
    // Layout name per step; its length is the number of steps.
    const std::vector<std::string> orderObjName;
    const std::string GuideHintCloseUI = "GuideHintCloseUI";
    // Preference key of the ban on steps 0 to 4.
    const std::string key1 = "banmormalstepguide";

    static inline const std::string kGuideIndexKey = "guideindexkey";
    // The panel group every overlay opens in.
    static inline const std::string kGuideGroup = "Guide";
    // The step that can no longer be reached once the ban is set: steps up to this one.
    static constexpr int kLastBannedStep = 4;

    int StepCount() const { return static_cast<int>(orderObjName.size()); }

    // The step reached, 0 to 7 (stored, default 0). Writing stores and flushes at once.
    int GuideIndex() const;
    void SetGuideIndex(int value);
    // True while the guided daubs of the first round are due (step 3).
    bool CanGuideInGamePanle() const { return GuideIndex() == 3; }

    // Opens the overlay of a step and returns its view, or null when the step is refused (the
    // tour is over, the step is already passed, it is banned, it does not exist) or its layout
    // is missing. Opening never changes the stored step.
    engine::GameObject* StartGuideStep(int stepIndex);
    // Ends step stepOrState (0 to 6): the stored step becomes the next one, and ending the
    // greeting opens step 1 at once. -1 records that the player declined the tour.
    void EndGuideStepBackID(int stepOrState);
    // True only the first time ever it is asked for uiname (the key is then stored as 1).
    bool HadPanelGuideKey(const std::string& uiname);
    // Opens a fresh close-hint overlay whatever the step and returns its view; null when its
    // layout is missing.
    engine::GameObject* OpenGuideHintCloseView();
    // The same overlay's component, or null.
    lobby::GuideHintCloseUI* GetGuideHintCloseUI();

    // A run that ended between two steps that no screen opens from the stored step: after the
    // greeting's Yes and before the first stage card was tapped (step 1: the lobby's start opens
    // the card's highlight again), or after the last guided daub and before the bingo bubble
    // (step 4: the lobby's start moves the player on to the summary's tour).
    void BringOnStrandedStep();

    // True when StartGuideStep(stepIndex) would open nothing whatever the layouts.
    bool IsStepRefused(int stepIndex) const;

private:
    engine::Ref<engine::GameObject> reopenedCardHint_;
    engine::GameObject* OpenGuideLayout(const std::string& layoutName);
};

}  // namespace lobby
