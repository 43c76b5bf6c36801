/*
 * Holds the player's progress and settings for the run and keeps both on disk. Progress lives in
 * one record that Init loads through IOHelper; most changes to it end in WriteRecord, which
 * GrantOrder can hold back so that a whole order is saved at once. Settings go to the preferences
 * instead, each under an entry of the RecordPrefs key table, which also gives its fallback and
 * flush rule. ReadConfig must run after Init, because Init resets the skin state that ReadConfig
 * loads.
 */
#include "data/RecordManager.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

#include "data/CSVManager.h"
#include "data/IOHelper.h"
#include "data/RecordPrefs.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "framework/startup/AppStart.h"
#include "framework/managers/KeyValuesUpdate.h"
#include "framework/managers/MessageCenter.h"
#include "framework/startup/SysDefine.h"
#include "framework/panels/NoticeBar.h"
#include "framework/panels/UT_Helper.h"

namespace data {
namespace {
using engine::PlayerPrefs;

using framework::UT_Helper;
using P = RecordPrefs;

constexpr int kDefaultSkin = framework::SysDefine::ShopSkinIndexDefault;
constexpr int kSkinCount = framework::SysDefine::ShopSkinItemNum;

// Reads and writes of the record's preferences, each by its entry of the key table; `key`
// overrides the entry's key for the keys made from a prefix or suffix.
std::string KeyOf(std::string_view key) { return std::string(key); }
// The key table decides for each preference whether a write goes to disk at once or waits for a
// later PlayerPrefs::Save.
void FlushFor(PrefFlush flush) {
    if (flush == PrefFlush::Now) PlayerPrefs::Save();
}
int Read(const P::IntPref& pref, const std::string& key) { return PlayerPrefs::GetInt(key, pref.fallback); }
int Read(const P::IntPref& pref) { return Read(pref, KeyOf(pref.key)); }
// Only a stored 1 counts as on, while ReadConfig takes any value other than 0 for its own flags.
// The setters write just 0 or 1, for which both tests agree.
bool ReadFlag(const P::IntPref& pref) { return Read(pref) == 1; }
float Read(const P::FloatPref& pref) { return PlayerPrefs::GetFloat(KeyOf(pref.key), pref.fallback); }
std::string Read(const P::TextPref& pref) { return PlayerPrefs::GetString(KeyOf(pref.key), KeyOf(pref.fallback)); }
void Write(const P::IntPref& pref, int value, const std::string& key) {
    PlayerPrefs::SetInt(key, value);
    FlushFor(pref.flush);
}
void Write(const P::IntPref& pref, int value) { Write(pref, value, KeyOf(pref.key)); }
void Write(const P::FloatPref& pref, float value) {
    PlayerPrefs::SetFloat(KeyOf(pref.key), value);
    FlushFor(pref.flush);
}
void Write(const P::TextPref& pref, const std::string& value) {
    PlayerPrefs::SetString(KeyOf(pref.key), value);
    FlushFor(pref.flush);
}
std::string SkinKey(int index) { return KeyOf(P::SkinDataPrefix.key) + std::to_string(index); }
// The stage number comes first: stage 7 has the key "7" followed by the suffix, so each stage
// keeps its own value.
std::string StageKey(int stageId, const P::IntPref& suffix) { return std::to_string(stageId) + KeyOf(suffix.key); }

std::string NewUserId() {
    char text[8];
    // Padded with zeros to six digits, so that 42 becomes "000042".
    std::snprintf(text, sizeof text, "%06d", engine::Random::Range(0, 1000000));
    return text;
}

// a + b held to the int range instead of wrapping round.
int SaturatingAdd(int a, int b) {
    int sum = 0;
    // An overflow needs two operands of the same sign, so the sign of b alone tells which limit
    // was passed: the largest int plus 5 stays the largest int.
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

std::optional<int64_t> ParseInt64(const std::string& text) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text; "" and "12x" give nothing.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}
}  // namespace

std::unique_ptr<RecordManager>& RecordManager::Slot() {
    // Handing out the pointer itself by reference lets Instance fill it and ResetForTest empty it.
    static std::unique_ptr<RecordManager> instance;
    return instance;
}

RecordManager& RecordManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new RecordManager());
    return *slot;
}

// Gives null when there is no instance yet, where Instance would create one.
const RecordManager* RecordManager::TryInstance() { return Slot().get(); }

void RecordManager::ResetForTest() { Slot().reset(); }

RecordManager::RecordManager() : hatchIntervalTime_(framework::SysDefine::HatchIntervalTimeDefault) {
    recordDir_ = engine::Application::PersistentDataPath() / kRecordFolder;
    recordPath_ = recordDir_ / "GameData.sav";
}

RecordManager::~RecordManager() {
    // The subscription is held by the engine it was made in; once no engine runs it is gone.
    if (subscribed_ && engine::Engine::TryCurrent())
        framework::AppStart::OnGloobalFocus().Remove(engine::Delegate<void(bool)>::Bind(this, &RecordManager::AutoSave));
}

// ---- life cycle ----

void RecordManager::Init() {
    // At the start only the first skin, id 100, is owned. Preferences read later by ReadConfig
    // override this.
    skinData_.fill(false);
    skinData_[0] = true;
    curSelectedSkin_ = kDefaultSkin;
    ReadRecord();
    const auto autoSave = engine::Delegate<void(bool)>::Bind(this, &RecordManager::AutoSave);
    // Removing first keeps a repeated Init from subscribing twice, which would save twice on each
    // loss of focus.
    framework::AppStart::OnGloobalFocus().Remove(autoSave);
    framework::AppStart::OnGloobalFocus().Add(autoSave);
    subscribed_ = true;
}

void RecordManager::ReadRecord() {
    IOHelper::ReadResult read = IOHelper::GetData(recordPath_);
    switch (read.status) {
        case IOHelper::ReadStatus::Ok:
            m_kCashAsset = std::move(read.record);
            return;
        case IOHelper::ReadStatus::Missing:
            engine::Log::Info("IsFileExists Faild: " + recordPath_.string());
            break;
        case IOHelper::ReadStatus::Damaged: {
            engine::Log::Error("@@@ GetData error:" + recordPath_.string() + " (" + read.error + ")");
            // Moved away before play goes on, since the next save would otherwise overwrite the
            // only copy of the damaged file.
            const auto aside = engine::FileUtil::MoveAside(recordPath_);
            if (aside.empty()) engine::Log::Error("Could not move the damaged save file aside: " + recordPath_.string());
            else engine::Log::Error("The damaged save file was kept as " + aside.string() + "; starting with a new record");
            break;
        }
        case IOHelper::ReadStatus::NoKey:
            // The file is left alone: it may be sound and only the key is missing.
            engine::Log::Error("The save file " + recordPath_.string() + " cannot be read without the save key");
            break;
    }
    // Reached in each case but Ok: the player goes on with a fresh record.
    m_kCashAsset = CashAsset();
    m_kCashAsset.Reset();
}

void RecordManager::AutoSave(bool hasFocus) {
    // Runs on each change of focus but saves only when focus is lost, the point after which the
    // game may be closed without notice.
    if (!hasFocus) WriteRecord();
}

void RecordManager::WriteRecord() {
    // While GrantOrder holds saves, the request is only noted; GrantOrder then writes once for all
    // of them.
    if (savesHeld_ > 0) {
        saveWaiting_ = true;
        return;
    }
    IOHelper::CreateDirectory(recordDir_);
    std::string failure;
    const bool saved = IOHelper::SetData(recordPath_, m_kCashAsset, &failure);
    // The fallback text covers a failure that came back without a reason, as an empty one would
    // look like "no failure" in saveFailure_.
    NoteSaveResult(saved, failure.empty() ? "the save file could not be written" : failure);
}

std::string RecordManager::SaveFailureNotice(const std::string& reason) {
    return "Your progress cannot be saved: " + reason;
}

// A failed save is logged and shown until a save succeeds; the next save point tries again.
void RecordManager::NoteSaveResult(bool saved, const std::string& failure) {
    if (saved) {
        // saveFailure_ is empty while saving works, so an ordinary save stops here, and only the
        // first success after a failure logs and hides the notice.
        if (saveFailure_.empty()) return;
        saveFailure_.clear();
        engine::Log::Info("The record is saved again to " + recordPath_.string());
        framework::NoticeBar::Hide();
        return;
    }
    engine::Log::Error("The record could not be saved to " + recordPath_.string() + ": " + failure);
    saveFailure_ = failure;
    framework::NoticeBar::Show(SaveFailureNotice(failure));
}

bool RecordManager::GrantOrder(const std::string& token, const std::function<bool()>& grant) {
    // Counts instead of setting a flag, so that an order granted inside another one leaves the
    // outer hold in place. The destructor releases the hold even when `grant` throws.
    struct Hold {
        RecordManager& owner;
        explicit Hold(RecordManager& r) : owner(r) { ++owner.savesHeld_; }
        ~Hold() { --owner.savesHeld_; }
    };
    bool granted = false;
    {
        const Hold hold(*this);
        granted = grant && grant();
    }
    // The token is added after the grant and before the write, so the goods and the token reach
    // the disk in the same save. A crash cannot leave one without the other, which would lose the
    // order or let it be granted twice.
    if (granted && !token.empty()) {
        if (m_kCashAsset.AddGrantedOrder(token)) saveWaiting_ = true;
        else engine::Log::Warning("RecordManager: an order token of " + std::to_string(token.size()) +
                                  " characters is too long to keep; the order is granted without it");
    }
    // Only the outermost call writes, once its own hold is gone. A refused grant also writes if
    // something asked for a save meanwhile.
    if (savesHeld_ == 0 && saveWaiting_) {
        saveWaiting_ = false;
        WriteRecord();
    }
    return granted;
}

// ---- money ----

bool RecordManager::AddChips(int64_t chipsChange, bool setMsg) {
    int64_t after = 0;
    const bool overflows = __builtin_add_overflow(m_kCashAsset.Chips, chipsChange, &after);
    // Only spending can be refused: with 100 chips, a change of -150 gives -50 and leaves the
    // balance alone, while -100 gives 0 and passes.
    if (chipsChange < 0 && (overflows || after < 0)) {
        engine::Log::Warning("Chips can not reduce");
        return false;
    }
    // A positive change is never refused; at the 64-bit limit the balance stays at the limit
    // instead of wrapping round to a negative one.
    m_kCashAsset.Chips = overflows ? std::numeric_limits<int64_t>::max() : after;
    // The message carries the change, not the new balance. Listeners run before the save below, so
    // what they alter in the record is saved with it.
    if (setMsg)
        framework::MessageCenter::SendMessage(framework::MessageType::MsgInfo_CashAsset_ChipsChange,
                                              framework::KeyValuesUpdate("Chips", chipsChange));
    WriteRecord();
    return true;
}

bool RecordManager::AddDiamodPoints(int changeValue, bool /*setMsg*/) {
    // Added up in 64 bits, because the int sum could wrap round. Points may go down to exactly 0.
    // Unlike AddChips, this does not save; the change reaches the disk with the next WriteRecord.
    if (changeValue < 0 && static_cast<int64_t>(m_kCashAsset.DiamodPoints) + changeValue < 0) return false;
    m_kCashAsset.DiamodPoints = SaturatingAdd(m_kCashAsset.DiamodPoints, changeValue);
    return true;
}

// ---- experience and level ----

void RecordManager::AddExp(int expPoints) { m_kCashAsset.PlayerExp = SaturatingAdd(m_kCashAsset.PlayerExp, expPoints); }

// Gives the progress towards the next level, from 0 to 1, as the mean of two ratios: rounds played
// and experience gained, each against the table's requirement.
float RecordManager::GetLevelProgess() const {
    const auto& levels = CSVManager::playerLevelConfigs;
    if (!levels || levels->empty()) return 0.0f;
    // The requirement is taken from the row after the current level, held to the table. With 5
    // rows, level 2 reads row 3, and level 4 as well as level 9 reads row 4, so the last row goes
    // on applying beyond the table's end.
    const size_t row = static_cast<size_t>(
        std::clamp<int64_t>(static_cast<int64_t>(m_kCashAsset.PlayerLevel) + 1, 0, static_cast<int64_t>(levels->size() - 1)));
    const float R = static_cast<float>((*levels)[row].condition_Round);
    const float X = static_cast<float>((*levels)[row].condition_xp);
    // A row that asks for nothing gives no progress at all: either term alone could otherwise
    // reach a level-up (on every check).
    if (R <= 0 || X <= 0) {
        // Logged once per instance, since the progress may be asked for often.
        if (!reportedZeroRequirement_) {
            reportedZeroRequirement_ = true;
            engine::Log::Error("PlayerLevelConfig row " + std::to_string(row) + " has a requirement of 0 or less");
        }
        return 0.0f;
    }
    const float rounds = static_cast<float>(m_kCashAsset.playBingoRoundTimesForEXP) / R;
    const float exp = static_cast<float>(m_kCashAsset.PlayerExp) / X;
    // A surplus in one ratio makes up for a lack in the other. With R = 4 and X = 200, 4 rounds
    // and 100 points give (1 + 0.5) / 2 = 0.75, and 6 rounds with the same points give (1.5 + 0.5)
    // / 2 = 1, a level-up.
    return std::clamp((rounds + exp) * 0.5f, 0.0f, 1.0f);
}

bool RecordManager::CheckUpgrageProcess() {
    if (GetLevelProgess() < 1.0f) return false;
    // Both counters restart at 0 and a surplus is dropped, so one call raises the level by one at
    // most.
    m_kCashAsset.PlayerExp = 0;
    m_kCashAsset.playBingoRoundTimesForEXP = 0;
    m_kCashAsset.PlayerLevel = SaturatingAdd(m_kCashAsset.PlayerLevel, 1);
    PlayerPrefs::Save();
    WriteRecord();
    return true;
}

// ---- puzzles ----

bool RecordManager::HasStageRow(int stageIndex) const {
    return CSVManager::Instance().CSVStageConfig.GetEntryPtr(stageIndex) != nullptr;
}

void RecordManager::InitOnePuzzle(int stageIndex) {
    const auto* stage = CSVManager::Instance().CSVStageConfig.GetEntryPtr(stageIndex);
    // A stage without a row gets no puzzle; the callers look the entry up again to notice this.
    if (!stage) return;
    PuzzleItem item;
    item.stageId = stageIndex;
    item.progessId = 1;
    item.allComplete = false;
    // One entry for each piece of the first picture, all missing. A negative size in the table
    // counts as 0, since it would turn into a huge unsigned count.
    item.targetAmount.assign(static_cast<size_t>(std::max(stage->puzzleSize1, 0)), -1);
    m_kCashAsset.stagePuzzleData[stageIndex] = std::move(item);
    WriteRecord();
}

PuzzleItem& RecordManager::GetPuzzleCardData(int stageIndex) {
    auto it = m_kCashAsset.stagePuzzleData.find(stageIndex);
    if (it == m_kCashAsset.stagePuzzleData.end()) {
        // Creates the puzzle on first use, which also saves the record; the second lookup tells
        // whether that worked.
        InitOnePuzzle(stageIndex);
        it = m_kCashAsset.stagePuzzleData.find(stageIndex);
    }
    if (it != m_kCashAsset.stagePuzzleData.end()) return it->second;
    engine::Log::Error("No puzzle for stage " + std::to_string(stageIndex) + ": it has no stage row");
    // The caller needs a reference even without a stage row. This stand-by entry is not part of
    // the record, so changes to it are not saved, and the next failed lookup overwrites it.
    scratchPuzzle_ = PuzzleItem{stageIndex, 1, {}, false};
    return scratchPuzzle_;
}

// Opens up to changeValue pieces of the stage's current picture, chosen at random among the
// missing ones, and returns their indices in the order drawn.
std::vector<int> RecordManager::AddPuzzleAmount(int changeValue, int stageIndex) {
    std::vector<int> opened;
    if (changeValue <= 0) return opened;
    if (!m_kCashAsset.stagePuzzleData.count(stageIndex)) InitOnePuzzle(stageIndex);
    auto it = m_kCashAsset.stagePuzzleData.find(stageIndex);
    if (it == m_kCashAsset.stagePuzzleData.end()) {
        engine::Log::Error("No puzzle for stage " + std::to_string(stageIndex) + ": it has no stage row");
        return opened;
    }
    std::vector<int>& pieces = it->second.targetAmount;
    std::vector<int> missing;
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i] == -1) missing.push_back(static_cast<int>(i));
    // Each drawn index leaves the list, so no piece is opened twice. The loop also ends when
    // nothing is missing: asking for 5 pieces with 3 left opens 3.
    while (!missing.empty() && static_cast<int>(opened.size()) < changeValue) {
        // `at` is a position in the shrinking list and `index` the piece it stands for; with
        // missing = {2, 5, 7}, drawing 1 opens piece 5.
        const int at = engine::Random::Range(0, static_cast<int>(missing.size()));
        const int index = missing[static_cast<size_t>(at)];
        missing.erase(missing.begin() + at);
        pieces[static_cast<size_t>(index)] = 1;
        opened.push_back(index);
    }
    WriteRecord();
    return opened;
}

// Moves the stage on to its next picture and returns the reward for the finished one. It does not
// check that all pieces are found, so the caller must. The new state stays in memory until the
// next WriteRecord.
int RecordManager::CompleteStepPuzzles(int stageIndex) {
    auto it = m_kCashAsset.stagePuzzleData.find(stageIndex);
    if (it == m_kCashAsset.stagePuzzleData.end()) {
        engine::Log::Error("CompleteStepPuzzles: stage " + std::to_string(stageIndex) + " has no puzzle");
        return 0;
    }
    PuzzleItem& item = it->second;
    // The third picture is the last: step and pieces stay as they are, and further calls give the
    // same result.
    if (item.progessId == 3) {
        item.allComplete = true;
        return 1;
    }
    const auto* stage = CSVManager::Instance().CSVStageConfig.GetEntryPtr(stageIndex);
    // Only the first step takes its reward from the table; the second keeps this 1, as does a
    // stage without a row.
    int reward = 1, nextSize = 0;
    if (item.progessId == 1) {
        reward = stage ? stage->puzzle1_reward : 1;
        nextSize = stage ? stage->puzzleSize2 : 0;
    } else if (item.progessId == 2) {
        nextSize = stage ? stage->puzzleSize3 : 0;
    }
    // The pieces of the next picture replace the old ones, all missing again.
    item.targetAmount.assign(static_cast<size_t>(std::max(nextSize, 0)), -1);
    item.progessId = std::min(item.progessId + 1, 3);
    return reward;
}

// ---- power-ups ----

int RecordManager::GetPowerupsSingleAmount(ObjectType objectType) { return m_kCashAsset.PowerupSlot(objectType); }

int RecordManager::GetPowerUpsAmount() const {
    int total = 0;
    // Entries can stand at 0, for example after the last one was consumed, and those are left out,
    // as in GetObjectAllType.
    for (const auto& [kind, count] : m_kCashAsset.powerupsInventoryDict)
        if (count > 0) total += count;
    return total;
}

std::vector<ObjectType> RecordManager::GetObjectAllType() const {
    std::vector<ObjectType> kinds;
    for (const auto& [kind, count] : m_kCashAsset.powerupsInventoryDict)
        if (count > 0) kinds.push_back(kind);
    return kinds;
}

void RecordManager::ConsumeObjectType(ObjectType objectType) {
    // A kind with no entry is left alone, with no entry made and no save.
    int* count = m_kCashAsset.FindPowerup(objectType);
    if (!count) return;
    *count = std::max(*count - 1, 0);
    WriteRecord();
}

void RecordManager::PutInPowerupsInInventory(ObjectType objectType, int amount, bool sendMsg) {
    // The slot is changed in place through the reference returned. The save comes before the
    // message here, so what listeners change must be saved by its own call.
    m_kCashAsset.PowerupSlot(objectType) += amount;
    WriteRecord();
    if (sendMsg) framework::MessageCenter::SendMessage(framework::MessageType::MsgInfo_CashAsset_PowerUpsChange);
}

// ---- skins ----

void RecordManager::SetCurSelectedSkinIndex(int skinId) { curSelectedSkin_ = UT_Helper::IsValidSkinId(skinId) ? skinId : kDefaultSkin; }

// Ids start at 100, so id 103 is entry 3. The check comes first and guards the index; an unknown
// id counts as not owned.
bool RecordManager::GetSkinData(int skinId) const { return UT_Helper::IsValidSkinId(skinId) && skinData_[static_cast<size_t>(skinId - 100)]; }

bool RecordManager::SetSkinData(int skinId, bool bought) {
    if (!UT_Helper::IsValidSkinId(skinId)) return false;
    skinData_[static_cast<size_t>(skinId - 100)] = bought;
    return true;
}

void RecordManager::WriteConfig_SkinShop(bool bForce) {
    // Stores the selection and the owned flags, each skin under its own key such as the prefix
    // followed by 3. bForce flushes the preferences even when the key table would let the writes
    // wait.
    Write(P::CurSelectSkinIndex, UT_Helper::IsValidSkinId(curSelectedSkin_) ? curSelectedSkin_ : kDefaultSkin);
    for (int n = 0; n < kSkinCount; ++n) Write(P::SkinDataPrefix, skinData_[static_cast<size_t>(n)] ? 1 : 0, SkinKey(n));
    if (bForce) PlayerPrefs::Save();
}

void RecordManager::WriteConfig() { PlayerPrefs::Save(); }

// ---- settings ----

void RecordManager::ReadConfig() {
    // Loads the settings kept in members. Several go through their setters, which write the value
    // back, so a missing or corrected preference is stored in its final form.
    openPoweroutsUIYet_ = Read(P::OpenPoweroutsUIYet) != 0;
    forbiddenAds_ = Read(P::ForbiddenAds) != 0;
    const std::string bonus = Read(P::FreeBonusTime);
    // A 64-bit value kept as text, since the integer preferences hold an int.
    const auto parsed = ParseInt64(bonus);
    if (!parsed) engine::Log::Warning(KeyOf(P::FreeBonusTime.key) + " is not a number; using -1");
    SetFreeBonusTime(parsed.value_or(-1));
    SetHatchIntervalTime(Read(P::HatchIntervalTime));
    // The setter swaps an unknown id for the default skin.
    SetCurSelectedSkinIndex(Read(P::CurSelectSkinIndex));
    for (int n = 0; n < kSkinCount; ++n) {
        const std::string key = SkinKey(n);
        // A missing key leaves the state set by Init, under which the first skin is owned.
        if (PlayerPrefs::HasKey(key)) skinData_[static_cast<size_t>(n)] = Read(P::SkinDataPrefix, key) != 0;
    }
    // A new id is stored by the setter at once, so later runs find the same one.
    SetUserId(PlayerPrefs::HasKey(KeyOf(P::UserId.key)) ? Read(P::UserId) : NewUserId());
    if (PlayerPrefs::HasKey(KeyOf(P::UserName.key))) {
        SetUserName(Read(P::UserName));
    } else {
        // The id can exist and still be empty; the default name would then be the bare prefix.
        if (userId_.empty()) SetUserId(NewUserId());
        SetUserName(framework::SysDefine::AssetDefaultUserNamePrefix + userId_);
    }
}

void RecordManager::SetOpenPoweroutsUIYet(bool value) {
    openPoweroutsUIYet_ = value;
    Write(P::OpenPoweroutsUIYet, value ? 1 : 0);
}

void RecordManager::SetForbiddenAds(bool value) {
    forbiddenAds_ = value;
    Write(P::ForbiddenAds, value ? 1 : 0);
}

void RecordManager::SetFreeBonusTime(int64_t value) {
    freeBonusTime_ = value;
    Write(P::FreeBonusTime, std::to_string(value));
}

void RecordManager::SetHatchIntervalTime(float value) {
    hatchIntervalTime_ = value;
    Write(P::HatchIntervalTime, value);
}

void RecordManager::SetUserId(const std::string& value) {
    userId_ = value;
    Write(P::UserId, value);
}

void RecordManager::SetUserName(const std::string& value) {
    userName_ = value;
    Write(P::UserName, value);
}

// From here on the settings have no member copy: each getter reads the preference and each setter
// writes it, so they work without ReadConfig.
bool RecordManager::OpenMusic() const { return ReadFlag(P::OpenMusic); }
void RecordManager::SetOpenMusic(bool value) { Write(P::OpenMusic, value ? 1 : 0); }
bool RecordManager::OpenSound() const { return ReadFlag(P::OpenSound); }
void RecordManager::SetOpenSound(bool value) { Write(P::OpenSound, value ? 1 : 0); }
bool RecordManager::VoiceType() const { return ReadFlag(P::VoiceType); }
void RecordManager::SetVoiceType(bool value) { Write(P::VoiceType, value ? 1 : 0); }
bool RecordManager::CardSizeMode() const { return ReadFlag(P::CardSizeMode); }
void RecordManager::SetCardSizeMode(bool value) { Write(P::CardSizeMode, value ? 1 : 0); }
int RecordManager::BackgroundIndex() const { return Read(P::BackgroundIndex); }
void RecordManager::SetBackgroundIndex(int value) { Write(P::BackgroundIndex, value); }
int RecordManager::PlayStageNumYet() const { return Read(P::PlayStageNumYet); }
void RecordManager::SetPlayStageNumYet(int value) { Write(P::PlayStageNumYet, value); }
int RecordManager::HitCards() const { return Read(P::HitCards); }
void RecordManager::SetHitCards(int value) { Write(P::HitCards, value); }
int RecordManager::PlayCards() const { return Read(P::PlayCards); }
void RecordManager::SetPlayCards(int value) { Write(P::PlayCards, value); }
int RecordManager::RateState() const { return Read(P::RateState); }
void RecordManager::SetRateState(int value) { Write(P::RateState, value); }
int RecordManager::Award_Chips_Amount() const { return Read(P::AwardChipsAmount); }
void RecordManager::SetAward_Chips_Amount(int value) { Write(P::AwardChipsAmount, value); }
int RecordManager::CenterStageItemIndex() const { return Read(P::CustomaryStageIndex); }
void RecordManager::SetCenterStageItemIndex(int value) { Write(P::CustomaryStageIndex, value); }

int RecordManager::CustomaryBetIndex(int stageId) const {
    // The suffix entry supplies the fallback and flush rule, and StageKey the full key; reader and
    // writer must build it alike.
    return Read(P::BetIndexSuffix, StageKey(stageId, P::BetIndexSuffix));
}
void RecordManager::SetCustomaryBetIndex(int stageId, int value) {
    Write(P::BetIndexSuffix, value, StageKey(stageId, P::BetIndexSuffix));
}
int RecordManager::CustomaryCardIndex(int stageId) const {
    return Read(P::CardIndexSuffix, StageKey(stageId, P::CardIndexSuffix));
}
void RecordManager::SetCustomaryCardIndex(int stageId, int value) {
    Write(P::CardIndexSuffix, value, StageKey(stageId, P::CardIndexSuffix));
}

// The caller gives the whole key and the table entry only the fallback and flush rule. A key equal
// to one used above would reach that same preference.
void RecordManager::SetKeyValue(const std::string& key, int value) { Write(P::FreeKey, value, key); }
int RecordManager::GetKeyValue(const std::string& key) const { return Read(P::FreeKey, key); }

}  // namespace data
