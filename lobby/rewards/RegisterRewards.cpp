#include "lobby/rewards/RegisterRewards.h"

#include "engine/ComponentRegistry.h"
#include "framework/panels/BinderRegistry.h"
#include "lobby/rewards/AwardPuzzlesPanel.h"
#include "lobby/rewards/FreeBonus.h"
#include "lobby/rewards/RewardsTestScene.h"
#include "lobby/rewards/UpgradePanel.h"

namespace lobby {

void RegisterRewards() {
    engine::ComponentRegistry::Register<FreeBonus>("FreeBonus");
    engine::ComponentRegistry::Register<UpgradePanel>("UpgradePanel");
    engine::ComponentRegistry::Register<AwardPuzzlesPanel>("AwardPuzzlesPanel");
    engine::ComponentRegistry::Register<RewardsTestScene>("RewardsTestScene");
    framework::BinderRegistry::Add(FreeBonusCtrl_Base::Binder());
    framework::BinderRegistry::Add(UpgradePanelCtrl_Base::Binder());
    framework::BinderRegistry::Add(AwardPuzzlesPanelCtrl_Base::Binder());
}

}  // namespace lobby
