#pragma once
// The lobby, the home screen between rounds: the stage cards on the pager, the top bar in its
// settings form and the bottom bar. Each lobby, when it starts, fills the cards, starts the
// background music and the purchase facade, and runs its start-up popups one after the other:
// the rate prompt when it is due (the chain waits for the player's answer), the goose screen
// when it should open by itself, and the tutorial's first or last step. An open stage's card
// writes the stage and its mode into the round settings and opens the bet screen; a closed one
// only clicks. Escape opens or closes the quit dialog, whatever is open above the lobby.
#include <memory>
#include <vector>

#include "data/GameMode.h"
#include "engine/Object.h"
#include "framework/scheduling/SeqResult.h"
#include "lobby/main/LobbyPanelCtrl_Base.h"
#include "lobby/main/StageCardItem.h"
#include "lobby/main/TopBar.h"

namespace lobby {

class LobbyPanel : public LobbyPanelCtrl_Base {
public:
    // Its Update answers keys and the closing of the bet screen (which mark frames dirty).
    LobbyPanel() { AsksForItsFrames(); }

    static constexpr int kCardsPerPage = 8;
    // The rate prompt is offered from this level on, this many whole days after the first run.
    static constexpr int kRateLevel = 3;
    static constexpr int kRateDays = 3;

    static inline bool cutLobbyShowAds = true;
    static inline int StageCardItemCount = 19;
    std::vector<engine::Ref<StageCardItem>> stageCardItems;
    std::unique_ptr<framework::SeqResult> seqResult;
    std::vector<engine::Ref<StageCardItem>> allStageCardItem;
    engine::Ref<TopBar> topBar;

    void InitLevelItem();
    void StartOrderShow();
    bool CheckRateStates();
    void CheckInstallReward();
    static int CheckInStallReward() { return 0; }
    void OnSelectStage(int index, StageCardItem* stageCardItem);
    // The mode of the stage row with that id (Classic without a row).
    static data::GameMode GetGameMode(int index);
    StageCardItem* GetStageCardItem(int index) const;
    void AttachTopBar();
    void ShowAdsEtc() {}

    // The live lobby, or null.
    static LobbyPanel* Current();
    // Pushes the lobby (a live one is re-used).
    static void Open();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The free bonus widget on the bottom bar; its chips fly to the top bar's chips.
    void AttachFreeBonus();
    void QueueGooseStep();
    void QueueGuideStep();
    // The tutorial's closing step, held back while the bet screen covers the lobby.
    static bool BetScreenOpen();
    void StartDeferredGuideEnd();
    bool guideEndDeferred_ = false;
};

}  // namespace lobby
