/*
 * Answers the play screen's tutorial requests by opening overlays through the guide manager.
 * OpenCellHint stores a reference to the cell highlight, the following calls act on it only while
 * it still exists, and EndCellHint drops it.
 */
#include "lobby/tutorial/RoundGuide.h"

#include "engine/GameObject.h"
#include "lobby/tutorial/GuideEndGameUI.h"
#include "lobby/tutorial/GuideFrame.h"
#include "lobby/tutorial/GuideHintGamePanelUI.h"
#include "lobby/tutorial/GuideManager.h"

namespace lobby {

namespace {
constexpr int kCellStep = 3;
constexpr int kBingoStep = 4;
}  // namespace

int RoundGuide::GuideIndex() const { return GuideManager::Instance()->GuideIndex(); }

bool RoundGuide::OpenCellHint() {
    engine::GameObject* view = GuideManager::Instance()->StartGuideStep(kCellStep);
    // Stays empty when the step is refused or the view lacks the component, and the result is then
    // false.
    cellHint_ = engine::MakeRef(view ? view->GetComponent<GuideHintGamePanelUI>() : nullptr);
    return cellHint_.Get() != nullptr;
}

void RoundGuide::ShowCellHint(bool shown) {
    if (GuideHintGamePanelUI* hint = cellHint_.Get()) GuideFrame::SetShown(hint->gameObject(), shown);
}

void RoundGuide::StartCellHint(engine::RectTransform* cell, std::function<void()> onTap) {
    if (GuideHintGamePanelUI* hint = cellHint_.Get()) hint->StartGuide(cell, std::move(onTap));
}

void RoundGuide::EndCellHint() {
    // Without a live overlay the step is ended directly, so the progress still reaches 4.
    if (GuideHintGamePanelUI* hint = cellHint_.Get()) hint->EndThisGuide();
    else GuideManager::Instance()->EndGuideStepBackID(kCellStep);
    cellHint_ = {};
}

bool RoundGuide::StartEndGameHint(std::function<void()> onConfirm) {
    engine::GameObject* view = GuideManager::Instance()->StartGuideStep(kBingoStep);
    GuideEndGameUI* hint = view ? view->GetComponent<GuideEndGameUI>() : nullptr;
    // In this case onConfirm is never run; the caller has to act on the false result.
    if (!hint) return false;
    hint->StartGuide(std::move(onConfirm));
    return true;
}

}  // namespace lobby
