/*
 * Defines the catalogue entries declared in UIPanelType, pairing the group "Common" with a path
 * for each. The entries are plain constants: nothing is loaded or checked here, so a path without
 * a layout shows up only when something tries to open it, and UIManager::OpenUI then returns null.
 * The paths are lookup strings and have to change together with the layouts they name.
 */
#include "framework/panels/UIPanelType.h"

namespace framework {

// Entries in this file are initialised from top to bottom, but C++ fixes no such order between
// source files, so a static initialiser elsewhere should not read them.
const GameAsset UIPanelType::LoadingPanel("Common", "Prefabs/UIPanel/LoadingPanel");
const GameAsset UIPanelType::TopBar("Common", "Prefabs/UIPanel/TopBar");
const GameAsset UIPanelType::ShopPanel("Common", "Prefabs/UIPanel/ShopPanel");
const GameAsset UIPanelType::BetPanel("Common", "Prefabs/UIPanel/BetPanel");
const GameAsset UIPanelType::PowerupsPanel("Common", "Prefabs/UIPanel/PowerupsPanel");
const GameAsset UIPanelType::AchievementPanel("Common", "Prefabs/UIPanel/AchievementPanel");
const GameAsset UIPanelType::SettingPanel("Common", "Prefabs/UIPanel/SettingPanel");
const GameAsset UIPanelType::UpgradePanel("Common", "Prefabs/UIPanel/UpgradePanel");
const GameAsset UIPanelType::SmashEggPanel("Common", "Prefabs/UIPanel/SmashEggPanel");
const GameAsset UIPanelType::LobbyPanel("Common", "Prefabs/UIPanel/LobbyPanel");
// The member name and the last part of the path differ here, so search for both when tracing uses
// of this panel.
const GameAsset UIPanelType::GamePanelNomal("Common", "Prefabs/UIPanel/GamePanel");
const GameAsset UIPanelType::SummaryPanel("Common", "Prefabs/UIPanel/SummaryPanel");
const GameAsset UIPanelType::BingoAnim("Common", "Prefabs/UIPanel/BingoAnim");
const GameAsset UIPanelType::CollectEffectAnim("Common", "Prefabs/UIPanel/CollectEffectAnim");
// Member and path share this spelling. Changing the string alone would make the lookup ask for a
// different layout.
const GameAsset UIPanelType::ColloectItemTipPanel("Common", "Prefabs/UIPanel/ColloectItemTipPanel");
const GameAsset UIPanelType::QuitPanel("Common", "Prefabs/UIPanel/QuitPanel");
const GameAsset UIPanelType::EarnChipsPanel("Common", "Prefabs/UIPanel/EarnChipsPanel");
const GameAsset UIPanelType::ReceiveChipsPanel("Common", "Prefabs/UIPanel/ReceiveChipsPanel");
const GameAsset UIPanelType::AwardTaskPanel("Common", "Prefabs/UIPanel/AwardTaskPanel");
const GameAsset UIPanelType::RatePanel("Common", "Prefabs/UIPanel/RatePanel");
const GameAsset UIPanelType::Convert("Common", "Prefabs/UIPanel/Convert");
const GameAsset UIPanelType::CountDownUI("Common", "Prefabs/UIPanel/CountDownUI");
const GameAsset UIPanelType::AwardPuzzlesPanel("Common", "Prefabs/UIPanel/AwardPuzzlesPanel");
const GameAsset UIPanelType::RocketBoostPanel("Common", "Prefabs/UIPanel/RocketBoostPanel");
const GameAsset UIPanelType::BuyExtraBall("Common", "Prefabs/UIPanel/BuyExtraBall");
const GameAsset UIPanelType::GameRoundOver("Common", "Prefabs/UIPanel/GameRoundOver");
const GameAsset UIPanelType::GooseEggPanel("Common", "Prefabs/UIPanel/GooseEggPanel");
const GameAsset UIPanelType::HatchFeedPanel("Common", "Prefabs/UIPanel/HatchFeedPanel");
// Ends with a slash because it is a prefix, not a complete layout path; a layout name has to be
// appended before loading.
const GameAsset UIPanelType::StageTipsHead("Common", "Prefabs/StageTips/");
// A complete path inside the StageTipsHead folder, so it can be opened as it stands.
const GameAsset UIPanelType::StageTipsBase("Common", "Prefabs/StageTips/StageTipsBase");
// Lies directly under Prefabs, outside the UIPanel folder that holds most entries.
const GameAsset UIPanelType::FlyText("Common", "Prefabs/FlyText");
const GameAsset UIPanelType::MsgBoxPanel("Common", "Prefabs/UIPanel/MsgBoxPanel");
const GameAsset UIPanelType::MoreGamesPanel("Common", "Prefabs/UIPanel/MoreGamesPanel");
const GameAsset UIPanelType::Head("Common", "Prefabs/UIPanel/Head");
const GameAsset UIPanelType::UserName("Common", "Prefabs/UIPanel/UserName");
const GameAsset UIPanelType::SkinShop("Common", "Prefabs/UIPanel/SkinShop");
const GameAsset UIPanelType::Ranking("Common", "Prefabs/UIPanel/Ranking");
const GameAsset UIPanelType::FulfilTask("Common", "Prefabs/UIPanel/FulfilTask");
const GameAsset UIPanelType::AwardRank("Common", "Prefabs/UIPanel/AwardRank");
const GameAsset UIPanelType::AwardJackpot("Common", "Prefabs/UIPanel/AwardJackpot");
const GameAsset UIPanelType::FadeTransition("Common", "Prefabs/UIPanel/FadeTransition");

}  // namespace framework
