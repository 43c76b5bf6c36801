/*
 * Decides which tutorial overlay may open and moves the stored step forward. Screens ask
 * StartGuideStep, which checks the stored index and the ban before opening a layout; overlays
 * report back through EndGuideStepBackID. All progress lives in the record store, so it outlasts a
 * run.
 */
#include "lobby/tutorial/GuideManager.h"

#include "data/RecordManager.h"
#include "framework/managers/Debuger.h"
#include "framework/panels/GameAsset.h"
#include "framework/panels/UIManager.h"
#include "lobby/tutorial/GuideHintCloseUI.h"

namespace lobby {

// A name's position is its step number, so reordering the list changes the meaning of stored
// progress.
GuideManager::GuideManager()
    : orderObjName{"GuideNPCHintUI",       "GuideHintLobbyUI", "GuideHintBetPanelUI", "GuideHintGamePanelUI",
                   "GuideEndGameUI",       "GuideHintShopUI",  "GuideEndAllUI"} {}

int GuideManager::GuideIndex() const { return data::RecordManager::Instance().GetKeyValue(kGuideIndexKey); }

void GuideManager::SetGuideIndex(int value) { data::RecordManager::Instance().SetKeyValue(kGuideIndexKey, value); }

// Only passed steps are refused, not later ones: with 3 stored, steps 0 to 2 are refused and 3 to
// 6 may open.
bool GuideManager::IsStepRefused(int stepIndex) const {
    const int index = GuideIndex();
    if (index >= StepCount()) return true;
    if (index > stepIndex) return true;
    if (stepIndex <= kLastBannedStep && data::RecordManager::Instance().GetKeyValue(key1) == 1) return true;
    return stepIndex < 0 || stepIndex >= StepCount();
}

engine::GameObject* GuideManager::OpenGuideLayout(const std::string& layoutName) {
    const framework::GameAsset asset(kGuideGroup, guideUIPathHead + layoutName);
    engine::GameObject* view = framework::UIManager::Instance()->OpenUI(asset);
    if (!view) framework::Debuger::Log("tutorial: no overlay layout " + guideUIPathHead + layoutName);
    return view;
}

engine::GameObject* GuideManager::StartGuideStep(int stepIndex) {
    if (IsStepRefused(stepIndex)) return nullptr;
    return OpenGuideLayout(orderObjName[static_cast<size_t>(stepIndex)]);
}

// The -1 case must come before the range check, which would reject it.
void GuideManager::EndGuideStepBackID(int stepOrState) {
    if (stepOrState == -1) {
        SetGuideIndex(5);
        data::RecordManager::Instance().SetKeyValue(key1, 1);
        return;
    }
    if (stepOrState < 0 || stepOrState >= StepCount()) {
        framework::Debuger::Log("tutorial: no step " + std::to_string(stepOrState) + " to end");
        return;
    }
    // The index never goes back: a late end of an earlier step leaves a later index alone.
    if (GuideIndex() > stepOrState + 1) return;
    // With 2 stored, ending step 1 writes 2 again; with 3 stored, the check above has already
    // returned.
    SetGuideIndex(stepOrState + 1);
    if (GuideIndex() == 1) StartGuideStep(1);
}

bool GuideManager::HadPanelGuideKey(const std::string& uiname) {
    data::RecordManager& record = data::RecordManager::Instance();
    // Read before the write, otherwise the answer would always be false.
    const int before = record.GetKeyValue(uiname);
    record.SetKeyValue(uiname, 1);
    return before != 1;
}

engine::GameObject* GuideManager::OpenGuideHintCloseView() { return OpenGuideLayout(GuideHintCloseUI); }

// The lobby:: prefix is needed: inside this class the plain name means the layout-name string.
lobby::GuideHintCloseUI* GuideManager::GetGuideHintCloseUI() {
    engine::GameObject* view = OpenGuideHintCloseView();
    return view ? view->GetComponent<lobby::GuideHintCloseUI>() : nullptr;
}

void GuideManager::BringOnStrandedStep() {
    const int index = GuideIndex();
    // The lobby reads the step twice in its chain: one highlight is enough.
    if (index == 1 && !reopenedCardHint_.Get()) reopenedCardHint_ = engine::MakeRef(StartGuideStep(1));
    else if (index == 4) SetGuideIndex(5);
}

}  // namespace lobby
