/*
 * Gathers constants in one class that holds no changing state; callSpeed is the one member that
 * computes its result, from the current debug switch. The strings are inline statics, so many
 * source files can include the header and still share one definition of each, while the numbers
 * are constexpr and can be used at compile time. Several values depend on each other without the
 * compiler checking it, such as HatchIntervalTimeDefault and the third entry of callSpeed, so they
 * have to be changed together.
 */
#pragma once
// Named game constants, resource names and sound names that the rest of the game reads.
#include <string>
#include <vector>

namespace framework {

class SysDefine {
public:
    // Resource folders.
    static inline const std::string PrefabResourceDirPrefix = "Prefabs";
    // Ends with a slash, so a sound name can be appended directly: with Audio_Click it gives
    // "Audio/click". PrefabResourceDirPrefix has no slash and needs one added.
    static inline const std::string AudioResPrefix = "Audio/";

    // Sound names.
    static inline const std::string Audio_Click = "click";
    static inline const std::string Audio_Close = "close_menu";
    // The text, not the constant's name, is the sound's name, and the two can differ, as here.
    static inline const std::string Audio_ExtraBall = "add_balls";
    static inline const std::string Audio_bingo = "bingo";
    static inline const std::string Audio_RoundOver = "round_over";
    static inline const std::string Audio_CardFlip = "card_flip";
    static inline const std::string Audio_CollectNow = "collect_now";
    static inline const std::string Audio_DaubNormal = "daub";
    static inline const std::string Audio_DaubXp = "daub_xp";
    static inline const std::string Audio_DaubChest = "daub_chest";
    static inline const std::string Audio_DaubWrong = "daub_wrong";
    static inline const std::string Audio_PowerupUse = "powerup_use";
    static inline const std::string Audio_Rocket = "rocket";
    static inline const std::string Audio_LevelUp = "level_up";
    static inline const std::string Audio_Achieve = "achieve";

    // Shaders that grey a widget out and restore it.
    static inline const std::string Shader_Grey = "Kelto/UI/Default Grey";
    static inline const std::string Shader_Default = "UI/Default";

    // Configured addresses.
    static inline const std::string ServerTimeUrl = "https://quindle.example/time.php";
    // A market address is opened by the store app on Android, so it needs a device that has one.
    static inline const std::string AppUrlSelf = "market://details?id=com.velmora.tavrilo";
    static inline const std::string AppUrlQuit = "market://details?id=com.velmora.tavrilo.more";

    // Seconds between called balls offered by the settings: 8, 6, 5, 4 and 3 (1 in debug mode).
    // Built anew on every call, so a debug-mode change shows at once.
    static std::vector<float> callSpeed();
    // The third entry of callSpeed: the default call interval.
    static constexpr float HatchIntervalTimeDefault = 5.0f;

    // Start assets.
    static constexpr int AssetDefaultChipsValue = 30;
    static constexpr int AssetDefaultCoinValue = 6000;
    static constexpr int AssetDefaultKeysValue = 5;
    static constexpr int AssetDefaultHeadIndex = 0;
    static inline const std::string AssetDefaultUserNamePrefix = "VIP";

    // Player name and avatars.
    static constexpr int UserNameShowTruncatLen = 13;
    static constexpr int HeadOfLocalNum = 16;

    // Id ranges.
    static constexpr int ShopSkinIndexStart = 100;
    // The last id is included: 100 to 123 makes 24 ids, which is ShopSkinItemNum. Changing the
    // range means changing that count too.
    static constexpr int ShopSkinIndexEnd = 123;
    // Has to lie within the skin range; it is the first id of it.
    static constexpr int ShopSkinIndexDefault = 100;
    static constexpr int ShopSkinItemNum = 24;
    // The id blocks do not overlap: skins end at 123, and the next blocks start at 200, 400, 500,
    // 600, 701 and 801. A block that grew past the next start would make an id ambiguous.
    static constexpr int StageSkinIndexStart = 200;
    static constexpr int ShopKeysIndexStart = 400;
    static constexpr int ShopCoinIndexStart = 500;
    static constexpr int ShopChipsIndexStart = 600;
    static constexpr int AchievementWeeklyIndexStart = 701;
    // Included in the range, so 701 to 708 is eight ids; the daily range, 801 to 808, has eight as
    // well.
    static constexpr int AchievementWeeklyIndexEnd = 708;
    static constexpr int AchievementWeeklyType = 1;
    static constexpr int AchievementDailyIndexStart = 801;
    static constexpr int AchievementDailyIndexEnd = 808;
    // The daily type is 0, so a zero-initialised type value reads as daily rather than as unset.
    static constexpr int AchievementDailyType = 0;

    // Prices and rewards.
    static constexpr int DrawPowerupsPrice_Normal = 500;
    static constexpr int DrawPowerupsPrice_VIP = 3000;
    // A float cannot hold 4.99 exactly, so compare or display it with rounding.
    static constexpr float GoldenEggOpenPrice = 4.99f;
    static constexpr int GoldenEggDefaultCoin = 2000;
    static constexpr int GoldenEggDefaultChips = 25;
    static constexpr int GiveEggCoinPerCell = 50;
    static constexpr int GiveEggChipsPerCell = 1;
    static constexpr int shareDailyTaskAward = 1000;
    static constexpr int shareWeeklyTaskAward = 2000;
    static constexpr int FREE_BONUS_TIME = 3;  // hours

    // Round.
    static constexpr int DepotBallMinNum = 5;
    // Equal to DepotBallMinNum but independent of it, so changing one leaves the other at 5.
    static constexpr int DepotLatestBallNum = 5;
    static constexpr int DefaultLightedNumPerCard = 1;
    static constexpr int DefaultBoxNumPerCard = 1;
    static constexpr float Cell_Size = 100.0f;

    // Layout paths.
    static inline const std::string PrefabPath_HeadToggleItem = "Prefabs/HeadToggleItem";
    // These paths spell out the "Prefabs" folder themselves, so changing PrefabResourceDirPrefix
    // does not move them.
    static inline const std::string PrefabPath_CellBoard = "Prefabs/UIPanel/CellBoard";
    // A bare name without a folder, unlike the paths around it.
    static inline const std::string PrefabName_Ball = "Ball";
    static inline const std::string PrefabPath_FlyAwardIcon = "Prefabs/FlyAwardIcon";
    // Incomplete by itself: the rest of the layout's name has to be appended after the underscore.
    static inline const std::string PrefabPath_PuzzleCardPrefix = "Prefabs/PuzzleCard_";
    static inline const std::string PrefabPath_RankingItem = "Prefabs/RankingItem";
    static inline const std::string PrefabPath_SkinShopItem = "Prefabs/SkinShopItem";
    static inline const std::string PrefabPath_RiseText = "Prefabs/RiseText";
    static inline const std::string PrefabPath_ItemObject = "Prefabs/RiseWithItemObject";
    static inline const std::string PrefabPath_RiseKeyWithNum = "Prefabs/RiseKeyWithNum";

    // Sprite paths.
    static inline const std::string Res_SysHeadPrefix = "Dynamic/Head/tx_";
    // Carries no folder, whereas Res_SysHeadPrefix includes its own.
    static inline const std::string Res_CustomHeadPrefix = "avater_";
    // The letter paths differ in their last character alone, and each is written in full, so
    // moving the folder means editing all six ball lines.
    static inline const std::string Res_BallIcon_b = "Dynamic/Ball/ball_b";
    static inline const std::string Res_BallIcon_i = "Dynamic/Ball/ball_i";
    static inline const std::string Res_BallIcon_n = "Dynamic/Ball/ball_n";
    static inline const std::string Res_BallIcon_g = "Dynamic/Ball/ball_g";
    static inline const std::string Res_BallIcon_o = "Dynamic/Ball/ball_o";
    static inline const std::string Res_BallIcon_extra = "Dynamic/Ball/ball_extra";
};

}  // namespace framework
