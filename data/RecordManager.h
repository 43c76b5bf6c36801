#pragma once
// Owner of the player record and of the record's settings and counters. Other subsystems change
// money, experience, level, inventory, puzzles and skins only through it. The record is read
// once by Init (a missing file gives a new record; a damaged one is moved aside as
// "GameData.sav.damaged-<time>" and the game starts with a new record) and written whenever
// chips, inventory, puzzles or the level change and when the game loses focus. A failed write
// is logged and the record stays valid in memory; the next save tries again, and until one
// succeeds the player sees "Your progress cannot be saved: <reason>" on the notice bar.
//
// Settings live one value per preference key; the cached ones are valid from ReadConfig on.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/CashAsset.h"
#include "data/ObjectType.h"
#include "data/PuzzleItem.h"

namespace data {

class RecordManager {
public:
    static RecordManager& Instance();
    // The instance when one was made, else null (never makes one).
    static const RecordManager* TryInstance();
    // Forgets the instance so the next Instance() starts a new run (tests).
    static void ResetForTest();
    ~RecordManager();

    CashAsset m_kCashAsset;

    // The folder of the save file inside the data folder.
    static constexpr const char* kRecordFolder = "Record";
    // The data folder + "/Record" and that + "/GameData.sav", fixed at first use.
    const std::filesystem::path& RecordDir() const { return recordDir_; }
    const std::filesystem::path& RecordPath_CashAsset() const { return recordPath_; }

    // Reads the save file and subscribes the automatic save to the focus broadcast.
    void Init();
    // Loads the cached settings from the preference store (after the tables are loaded).
    void ReadConfig();

    // Money. A negative change that would leave fewer than 0 chips is refused with the log
    // line "Chips can not reduce" (false, nothing changes); otherwise the chips change, the
    // chips message goes out when `setMsg`, and the record is saved.
    bool AddChips(int64_t chipsChange, bool setMsg);
    bool AddDiamodPoints(int changeValue, bool setMsg);

    // Experience and level. AddExp neither saves nor tests for a level-up.
    void AddExp(int expPoints);
    // (rounds / R + experience / X) / 2 clamped to 0..1, with R and X from the level row after
    // the current one (the last row beyond the table). A requirement of 0 adds nothing, so a
    // broken row cannot give a level-up on every check.
    float GetLevelProgess() const;
    // At most one level-up when the progress is complete; saves and flushes the preferences.
    bool CheckUpgrageProcess();

    // Puzzles by stage id. A stage without a stage row cannot get a puzzle: the call is logged
    // and works on a scratch item that is not kept.
    PuzzleItem& GetPuzzleCardData(int stageIndex);
    std::vector<int> AddPuzzleAmount(int changeValue, int stageIndex);
    int CompleteStepPuzzles(int stageIndex);
    int GetPuzzleOpenedAmount() const { return static_cast<int>(m_kCashAsset.stagePuzzleData.size()); }

    // Power-ups.
    int GetPowerupsSingleAmount(ObjectType objectType);
    int GetPowerUpsAmount() const;
    std::vector<ObjectType> GetObjectAllType() const;
    void ConsumeObjectType(ObjectType objectType);
    void PutInPowerupsInInventory(ObjectType objectType, int amount, bool sendMsg);

    // Skins: valid ids are 101 to 123; anything else reads and stores as 100.
    int CurSelectedSkinIndex() const { return curSelectedSkin_; }
    void SetCurSelectedSkinIndex(int skinId);
    bool GetSkinData(int skinId) const;
    bool SetSkinData(int skinId, bool bought);
    void WriteConfig_SkinShop(bool bForce);
    void WriteConfig();

    // Saving (the two are the same). Held while a store order is granted (GrantOrder).
    void WriteRecord();
    void SaveGameData() { WriteRecord(); }
    // Why the last save failed, in words for the player; empty while the file holds the record
    // as it was last saved (no save failed since the last one that succeeded).
    const std::string& SaveFailure() const { return saveFailure_; }
    // The notice shown while saving fails: "Your progress cannot be saved: " and the reason.
    static std::string SaveFailureNotice(const std::string& reason);

    // Store orders. GrantOrder runs `grant`, which hands an order's goods over and answers
    // whether it did, with the record's saves held; then one save writes the goods together with
    // the order's token (when granted and the token is not empty), so that a crash leaves both
    // or neither. HoldsGrantedOrder: whether a token's goods were saved before.
    bool GrantOrder(const std::string& token, const std::function<bool()>& grant);
    bool HoldsGrantedOrder(const std::string& token) const { return m_kCashAsset.HoldsGrantedOrder(token); }

    // Cached settings.
    bool OpenPoweroutsUIYet() const { return openPoweroutsUIYet_; }
    void SetOpenPoweroutsUIYet(bool value);
    bool ForbiddenAds() const { return forbiddenAds_; }
    void SetForbiddenAds(bool value);
    int64_t FreeBonusTime() const { return freeBonusTime_; }
    void SetFreeBonusTime(int64_t value);
    float HatchIntervalTime() const { return hatchIntervalTime_; }
    void SetHatchIntervalTime(float value);
    const std::string& UserId() const { return userId_; }
    void SetUserId(const std::string& value);
    const std::string& UserName() const { return userName_; }
    void SetUserName(const std::string& value);

    // Settings read from the store on every access.
    bool OpenMusic() const;
    void SetOpenMusic(bool value);
    bool OpenSound() const;
    void SetOpenSound(bool value);
    bool VoiceType() const;
    void SetVoiceType(bool value);
    bool CardSizeMode() const;
    void SetCardSizeMode(bool value);
    int BackgroundIndex() const;
    void SetBackgroundIndex(int value);
    int PlayStageNumYet() const;
    void SetPlayStageNumYet(int value);
    int HitCards() const;
    void SetHitCards(int value);
    int PlayCards() const;
    void SetPlayCards(int value);
    int RateState() const;
    void SetRateState(int value);
    int Award_Chips_Amount() const;
    void SetAward_Chips_Amount(int value);
    int CenterStageItemIndex() const;
    void SetCenterStageItemIndex(int value);
    // Per-stage choices, under the stage id's decimal text + "betindexkey" / "cardindexkey".
    // The caller passes the current stage (the round's current theme id).
    int CustomaryBetIndex(int stageId) const;
    void SetCustomaryBetIndex(int stageId, int value);
    int CustomaryCardIndex(int stageId) const;
    void SetCustomaryCardIndex(int stageId, int value);

    // Any int flag: SetKeyValue writes and flushes; GetKeyValue reads with default 0.
    void SetKeyValue(const std::string& key, int value);
    int GetKeyValue(const std::string& key) const;

private:
    RecordManager();
    void ReadRecord();
    void AutoSave(bool hasFocus);
    void InitOnePuzzle(int stageIndex);
    bool HasStageRow(int stageIndex) const;

    void NoteSaveResult(bool saved, const std::string& failure);

    std::filesystem::path recordDir_, recordPath_;
    bool subscribed_ = false;
    int savesHeld_ = 0;         // GrantOrder is running
    bool saveWaiting_ = false;  // a save was asked for while held
    std::string saveFailure_;
    int64_t freeBonusTime_ = -1;
    bool openPoweroutsUIYet_ = false;
    bool forbiddenAds_ = false;
    float hatchIntervalTime_;
    int curSelectedSkin_ = 100;
    std::array<bool, 24> skinData_{};
    std::string userId_, userName_;
    PuzzleItem scratchPuzzle_;
    mutable bool reportedZeroRequirement_ = false;

    static std::unique_ptr<RecordManager>& Slot();
};

}  // namespace data
