#pragma once
// The ranking panel (layout "Prefabs/UIPanel/Ranking"): a top bar with a back button and
// the daily, weekly and monthly reward lists, one row per row of the ranking tables, the list
// of the toggle that is on shown. It keeps a refresh clock (1 s daily, 30 min weekly, 12 h
// monthly) that only restarts itself. Nothing in the game opens it.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class RankingPanel : public framework::BasePanel {
public:
    // Its Update shows nothing.
    RankingPanel() { AsksForItsFrames(); }

    static constexpr const char* kItemLayout = "Prefabs/RankingItem";
    static constexpr float kDailyInterval = 1.0f;
    static constexpr float kWeeklyInterval = 1800.0f;
    static constexpr float kMonthlyInterval = 43200.0f;

    static const framework::CtrlBinder<RankingPanel>& Binder();

    engine::CanvasGroup* canvasGroup = nullptr;
    engine::RectTransform* m_uiTransTopBarAddto = nullptr;
    engine::RectTransform* m_uiTransDailyAddto = nullptr;
    engine::RectTransform* m_uiTransWeeklyAddto = nullptr;
    engine::RectTransform* m_uiTransMonthlyAddto = nullptr;
    engine::GameObject* uiGmObjDaily = nullptr;
    engine::GameObject* uiGmObjWeekly = nullptr;
    engine::GameObject* uiGmObjMonthly = nullptr;
    engine::Toggle* uiToggleDaily = nullptr;
    engine::Toggle* uiToggleWeekly = nullptr;
    engine::Toggle* uiToggleMonthly = nullptr;
    engine::Text* uiTextResetInfo = nullptr;
    float _lastFreshTime = 0;
    float _freshInterval = 99999;

    void OnToggleChanged(bool isOn);
    void SetResetInfo() {}
    void UpdateResetInfo() {}

protected:
    void Awake() override { Binder().FindObjs(*this, *gameObject()); }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AddItems(engine::RectTransform* list, size_t rows, int type);
    void ShowListOfToggle();
    void OnBack();
};

}  // namespace lobby
