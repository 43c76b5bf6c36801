/*
 * Fills three reward lists once, at start, and afterwards only switches which one is visible.
 * Start wires the toggles, adds a RankingItem per table row to each list, then reads the toggles
 * to show the matching list and choose the refresh interval. A toggle change runs that same last
 * step again. Update compares unscaled time with the chosen interval and restarts the clock when
 * it has run out.
 */
#include "lobby/meta/RankingPanel.h"

#include "data/CSVManager.h"
#include "engine/Time.h"
#include "framework/assets/ResourcesManager.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UT_Helper.h"
#include "lobby/meta/MetaTopBar.h"
#include "lobby/meta/PanelSlide.h"
#include "lobby/meta/RankingItem.h"

namespace lobby {

const framework::CtrlBinder<RankingPanel>& RankingPanel::Binder() {
    using P = RankingPanel;
    static const auto binder = framework::CtrlBinder<P>("RankingPanel", "Prefabs/UIPanel/Ranking")
                                   .Node(&P::m_uiTransTopBarAddto, "TopBarAddto")
                                   .Node(&P::uiGmObjDaily, "Content/Daily")
                                   .Node(&P::m_uiTransDailyAddto, "Content/Daily/Viewport/Rows")
                                   .Node(&P::uiGmObjWeekly, "Content/Weekly")
                                   .Node(&P::m_uiTransWeeklyAddto, "Content/Weekly/Viewport/Rows")
                                   .Node(&P::uiGmObjMonthly, "Content/Monthly")
                                   .Node(&P::m_uiTransMonthlyAddto, "Content/Monthly/Viewport/Rows")
                                   .Toggled(&P::uiToggleDaily, "Content/Tabs/DailyToggle", &P::OnToggleChanged)
                                   .Toggled(&P::uiToggleWeekly, "Content/Tabs/WeeklyToggle", &P::OnToggleChanged)
                                   .Toggled(&P::uiToggleMonthly, "Content/Tabs/MonthlyToggle", &P::OnToggleChanged)
                                   .Node(&P::uiTextResetInfo, "Content/ResetInfo");
    return binder;
}

// The events are wired first and the lists filled before ShowListOfToggle picks the visible one.
// The canvas group is optional; without it the lists are still built.
void RankingPanel::Start() {
    Binder().InitUIEvent(*this);
    canvasGroup = PanelSlide::TakeCanvasGroup(canvasGroup, *gameObject());
    MetaTopBar::LoadBack(m_uiTransTopBarAddto, engine::Delegate<void()>::Bind(this, &RankingPanel::OnBack));
    const auto& csv = data::CSVManager::Instance();
    // The last argument must agree with the table whose rows are counted, because
    // RankingItem::Init uses it to look the row up again: 0 daily, 1 weekly, 2 monthly.
    AddItems(m_uiTransDailyAddto, csv.CSVRankAwardDaily.Count(), 0);
    AddItems(m_uiTransWeeklyAddto, csv.CSVRankAwardWeekly.Count(), 1);
    AddItems(m_uiTransMonthlyAddto, csv.CSVRankAwardMonthly.Count(), 2);
    ShowListOfToggle();
    _lastFreshTime = static_cast<float>(engine::Time::UnscaledTime());
    if (canvasGroup) {
        canvasGroup->SetAlpha(1);
        canvasGroup->SetInteractable(true);
        canvasGroup->SetBlocksRaycasts(true);
    }
}

// Row numbers serve as table ids, so a table of 5 rows gives items with ids 0 to 4, the first
// three with medals. A missing list or resource manager adds nothing, and a failed load ends the
// list at the rows made so far.
void RankingPanel::AddItems(engine::RectTransform* list, size_t rows, int type) {
    auto* resources = framework::ResourcesManager::GetInstance();
    if (!list || !resources) return;
    for (size_t id = 0; id < rows; ++id) {
        engine::GameObject* copy = resources->LoadAsset(kItemLayout, true, list->gameObject());
        if (!copy) return;
        // The copy is already under its list here, so position and scale are set relative to that
        // parent.
        copy->Rect().SetLocalPosition({0, 0});
        copy->Rect().SetLocalScale({1, 1});
        copy->GetOrAddComponent<RankingItem>()->Init(static_cast<int>(id), type);
    }
}

// A missing toggle counts as off, which hides its list.
void RankingPanel::ShowListOfToggle() {
    using framework::UT_Helper;
    UT_Helper::SetActive(uiGmObjDaily, uiToggleDaily && uiToggleDaily->IsOn());
    UT_Helper::SetActive(uiGmObjWeekly, uiToggleWeekly && uiToggleWeekly->IsOn());
    UT_Helper::SetActive(uiGmObjMonthly, uiToggleMonthly && uiToggleMonthly->IsOn());
    // The first toggle found on, in the order daily, weekly, monthly, sets the interval. With none
    // on, the former interval stays, at first the 99999 of the field.
    if (uiToggleDaily && uiToggleDaily->IsOn()) _freshInterval = kDailyInterval;
    else if (uiToggleWeekly && uiToggleWeekly->IsOn()) _freshInterval = kWeeklyInterval;
    else if (uiToggleMonthly && uiToggleMonthly->IsOn()) _freshInterval = kMonthlyInterval;
}

// One handler serves all three toggles, and the bool does not tell which of them changed, so their
// states are read afresh.
void RankingPanel::OnToggleChanged(bool) { ShowListOfToggle(); }

void RankingPanel::Update() {
    const auto now = static_cast<float>(engine::Time::UnscaledTime());
    // The clock restarts from the current time, not from the moment it fell due: with a 1 s
    // interval and a last time of 10.0, a frame at 11.25 makes the next start 11.25.
    if (now - _lastFreshTime > _freshInterval) _lastFreshTime = now;
}

void RankingPanel::OnDestroy() {
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(0);
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksRaycasts(false);
}

void RankingPanel::OnBack() { framework::UIManager::Instance()->PopPanel(); }

}  // namespace lobby
