/*
 * Names panel layouts as shared constants, so that callers hand UIManager a GameAsset instead of
 * spelling out paths. The members are only declared here and get their values in UIPanelType.cpp.
 */
#pragma once
// The catalogue of panel layouts, each in the group "Common".
#include "framework/panels/GameAsset.h"

namespace framework {

// Holds static members only, so no instance is needed. A new panel takes a declaration here and a
// definition in the source file; a declaration that is used without its definition fails at link
// time.
class UIPanelType {
public:
    static const GameAsset LoadingPanel;
    static const GameAsset TopBar;
    static const GameAsset ShopPanel;
    static const GameAsset BetPanel;
    static const GameAsset PowerupsPanel;
    static const GameAsset AchievementPanel;
    static const GameAsset SettingPanel;
    static const GameAsset UpgradePanel;
    static const GameAsset SmashEggPanel;
    static const GameAsset LobbyPanel;
    // Its path ends in "GamePanel", without the suffix of the member name.
    static const GameAsset GamePanelNomal;
    static const GameAsset SummaryPanel;
    static const GameAsset BingoAnim;
    static const GameAsset CollectEffectAnim;
    static const GameAsset ColloectItemTipPanel;
    static const GameAsset QuitPanel;
    static const GameAsset EarnChipsPanel;
    static const GameAsset ReceiveChipsPanel;
    static const GameAsset AwardTaskPanel;
    static const GameAsset RatePanel;
    static const GameAsset Convert;
    static const GameAsset CountDownUI;
    static const GameAsset AwardPuzzlesPanel;
    static const GameAsset RocketBoostPanel;
    static const GameAsset BuyExtraBall;
    static const GameAsset GameRoundOver;
    static const GameAsset GooseEggPanel;
    static const GameAsset HatchFeedPanel;
    static const GameAsset StageTipsHead;  // folder prefix of the per-mode tips layouts
    // Its path is the StageTipsHead prefix followed by "StageTipsBase".
    static const GameAsset StageTipsBase;
    static const GameAsset FlyText;
    // Named in the catalogue; nothing opens them through it.
    static const GameAsset MsgBoxPanel;
    static const GameAsset MoreGamesPanel;
    static const GameAsset Head;
    static const GameAsset UserName;
    static const GameAsset SkinShop;
    static const GameAsset Ranking;
    static const GameAsset FulfilTask;
    static const GameAsset AwardRank;
    static const GameAsset AwardJackpot;
    static const GameAsset FadeTransition;
};

}  // namespace framework
