/*
 * Keeps the single goose, its stocks and its calendar, and stores changes in the preferences as
 * they happen. Init reads the stage goals, loads the record, rolls the day if needed and arms a
 * timer for the next midnight. Three care actions complete a day and add one growth day;
 * CheckCanUpgrad separately turns growth days into the next stage, and GetCurrentSaveMode derives
 * a needed rescue from the stored dates. Those dates are midnights of the goose clock, which is
 * the device clock moved by ady() days, and must be converted back before real time is measured.
 */
#include "goose/GooseryManager.h"

#include <cmath>

#include "data/CSVManager.h"
#include "engine/Delegate.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/input/Input.h"
#include "framework/managers/Debuger.h"
#include "framework/managers/MessageCenter.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/startup/AppConst.h"
#include "goose/GooseDateText.h"

namespace goose {

using data::ObjectType;
using engine::PlayerPrefs;
using framework::DateTime;

namespace {
// The midnight roll runs this long after the midnight, so that a frame clock running a little
// ahead of the wall clock cannot fire it just before.
constexpr float kMidnightMargin = 1.0f;

// Saving at once keeps a stock change from being lost if the app ends soon after.
void StoreInt(const std::string& key, int value) {
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Save();
}

std::string BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

// ---- stocks and counters ----------------------------------------------------------------

int GooseryManager::SunAmount() { return PlayerPrefs::GetInt(kSunKey, 0); }
void GooseryManager::SetSunAmount(int value) { StoreInt(kSunKey, value); }
int GooseryManager::GrassAmount() { return PlayerPrefs::GetInt(kGrassKey, 0); }
void GooseryManager::SetGrassAmount(int value) { StoreInt(kGrassKey, value); }
int GooseryManager::GoldEggAmount() { return PlayerPrefs::GetInt(kGoldEggKey, 0); }
void GooseryManager::SetGoldEggAmount(int value) { StoreInt(kGoldEggKey, value); }

int GooseryManager::CellCounter() {
    // The counter is drawn on first use, because an absent one would read as 0 and GetMay takes 0
    // as the moment of a find.
    if (!PlayerPrefs::HasKey(kCellCounterKey)) StoreInt(kCellCounterKey, engine::Random::Range(1, 4));
    return PlayerPrefs::GetInt(kCellCounterKey, 0);
}
void GooseryManager::SetCellCounter(int value) { StoreInt(kCellCounterKey, value); }

int GooseryManager::ady() const { return PlayerPrefs::GetInt(kAdyKey, 0); }
// A whole-day offset leaves the device time of midnight unchanged, so an already armed roll stays
// valid.
void GooseryManager::SetAdy(int value) { StoreInt(kAdyKey, value); }

DateTime GooseryManager::DateTime_Now() const { return DateTime::Now().AddDays(ady()); }

// ---- start-up ---------------------------------------------------------------------------

void GooseryManager::Init() {
    // One care action is a third of a day in the progress displays.
    dayHatchUnit = 1.0f / 3.0f;
    BuildRunConfigs();
    LoadGoose();
    // Without a goose the counter is redrawn at each start, so a long count left from an earlier
    // draw does not delay the first egg.
    if (currentGoose) init = true;
    else SetCellCounter(engine::Random::Range(1, 4));
    framework::Debuger::Log("GooseryManager Init: " + BoolText(init));
    // Init uses the check that sends no message; RollDay is the variant that tells listeners.
    CheckDayHatchCount();
    ArmMidnightRoll();
}

// The list is emptied first, so a missing table leaves no goals: StageGoalOf then gives -1 and the
// goose cannot advance.
void GooseryManager::BuildRunConfigs() {
    gooseRunConfigs.clear();
    if (!data::CSVManager::Instance().gooseryConfigs) {
        engine::Log::Error("GooseryManager: the GooseryConfig table is not loaded; the goose has no stage goals");
        return;
    }
    for (const auto& row : *data::CSVManager::Instance().gooseryConfigs) {
        GooseRunConfig config;
        config.ID = row.ID;
        const auto stage = ParseGooseLifeType(row.GooseLifeType);
        if (!stage) {
            engine::Log::Error("GooseryManager: GooseryConfig row " + std::to_string(row.ID) + " names no stage: \"" +
                               row.GooseLifeType + "\"; row left out");
            continue;
        }
        config.gooseLifeType = *stage;
        config.LifeCycleMax = row.LifeCycleMax;
        config.FodderInRound = row.FodderInRound;
        config.rescueInfo = row.rescueInfo;
        config.rewardInfo = row.rewardInfo;
        // A list that cannot be split becomes empty and the row is still kept.
        config.cellprogess = data::CSVManager::SplitHepler(row.cellprogess).value_or(std::vector<int>{});
        gooseRunConfigs.push_back(std::move(config));
    }
}

void GooseryManager::LoadGoose() {
    // Cleared first, so an empty or unreadable record leaves no goose behind.
    currentGoose.reset();
    const std::string raw = PlayerPrefs::GetString(kGooseKey, "");
    if (raw.empty()) return;
    std::string error;
    auto goose = Goose::FromJson(raw, error);
    if (!goose) {
        KeepDamagedRecordAside(raw, error);
        return;
    }
    // Every stored date is a goose-clock midnight. One written under another time zone reads
    // back as some other hour of a local day; it counts as that day, so that day counts stay
    // whole calendar days.
    for (DateTime* date : {&goose->lastEatDateTime, &goose->unfreezeDateTime, &goose->lastLayEggDateTime,
                           &goose->lastCheckDayHatchCount})
        *date = date->Date();
    currentGoose = std::move(goose);
}

// The raw text is stored under a timestamped key before the original key is deleted. The next
// start then finds no record instead of failing on the same one again.
void GooseryManager::KeepDamagedRecordAside(const std::string& raw, const std::string& why) {
    const std::string aside = kGooseKey + ".damaged-" + std::to_string(DateTime::Now().ToUnixTimestamp());
    engine::Log::Error("GooseryManager: the stored goose cannot be read (" + why + "); kept as \"" + aside +
                       "\", going on without a goose");
    PlayerPrefs::SetString(aside, raw);
    PlayerPrefs::DeleteKey(kGooseKey);
    PlayerPrefs::Save();
}

void GooseryManager::SaveGoose() {
    // Without a goose nothing is written, and a stored record is not removed either.
    if (!currentGoose) return;
    PlayerPrefs::SetString(kGooseKey, currentGoose->ToJson());
    PlayerPrefs::Save();
}

// ---- the day clock ----------------------------------------------------------------------

bool GooseryManager::CheckDayHatchCount() {
    if (!currentGoose) return false;
    const DateTime today = Today();
    // A difference of at least one day is needed. With the last check on 10 May, 11 May gives 1
    // and resets the count; 9 May, after the clock was set back, gives -1 and leaves it alone.
    if (!(today.DaysSince(currentGoose->lastCheckDayHatchCount) >= 1.0)) return false;
    currentGoose->dayHatchCount = 0;
    currentGoose->lastCheckDayHatchCount = today;
    SaveGoose();
    return true;
}

// The message goes out only when the day really changed, so regaining focus several times a day
// causes no reloads.
bool GooseryManager::RollDay() {
    if (!CheckDayHatchCount()) return false;
    framework::MessageCenter::SendMessage(framework::MessageType::ReloadGoosery);
    return true;
}

void GooseryManager::ArmMidnightRoll() {
    // The next goose-clock midnight, as a time of the device's own clock, and the real
    // seconds until then (a daylight-saving change tonight makes them differ from the
    // wall-clock difference).
    const DateTime nextMidnight = Today().AddDays(1).AddDays(-ady());
    const double seconds = GooseDateText::RealSecondsBetween(DateTime::Now(), nextMidnight);
    // Rounding up and adding the margin puts the call after midnight: 3599.2 seconds become 3601.
    // A midnight already past counts as 0, giving a delay of 1.
    armedDelay_ = static_cast<float>(std::ceil(std::max(seconds, 0.0))) + kMidnightMargin;
    auto* scheduler = framework::SchudleManger::Instance();
    // The owner and key identify the action, so the earlier one can be removed first and a single
    // roll stays pending.
    const auto action = framework::SchudleManger::Action::Keyed(this, "GooseMidnightRoll", [this] { OnMidnight(); });
    scheduler->UnSchudle(action);
    scheduler->Schudle(action, armedDelay_);
}

void GooseryManager::OnMidnight() {
    // -1 marks that no roll is armed until ArmMidnightRoll sets the next delay. Arming follows
    // even if the day had already been rolled, which keeps the chain going.
    armedDelay_ = -1;
    RollDay();
    ArmMidnightRoll();
}

void GooseryManager::OnApplicationFocus(bool hasFocus) {
    // Catches up on a midnight that passed while the app was in the background.
    if (hasFocus) RollDay();
}

// ---- egg and fodder ---------------------------------------------------------------------

ObjectType GooseryManager::GetMay() {
    if (currentGoose) {
        const bool egg = currentGoose->gooseLifeType == GooseLifeType::Egg;
        // With three or more of the fodder for the current stage in stock, the call ends before
        // the counter moves.
        if ((egg && SunAmount() > 2) || (!egg && GrassAmount() > 2)) return ObjectType::None;
    }
    // A counter of 2 gives None twice, going to 1 and 0, and the third call reaches the find. A
    // negative counter stays as it is and yields nothing.
    const int counter = CellCounter();
    if (counter > 0) {
        SetCellCounter(counter - 1);
        return ObjectType::None;
    }
    if (counter < 0) return ObjectType::None;
    // The counter is redrawn even when a goose exists, but only a player without one gets the egg.
    SetCellCounter(engine::Random::Range(50, 120));
    return currentGoose ? ObjectType::None : ObjectType::Egg;
}

// Replaces a goose that already exists. The last completed day is set to yesterday so that today
// still counts as open, and the rescue date to today so that absence is counted from now. An egg
// found on 10 May without completed care first needs a rescue on 12 May.
void GooseryManager::OnGetEggCreat() {
    const DateTime today = Today();
    Goose goose;
    goose.gooseLifeType = GooseLifeType::Egg;
    goose.dayHatchCount = 0;
    goose.lastCheckDayHatchCount = today;
    goose.unfreezeDateTime = today;
    goose.lifecycleDayAmount = 0;
    goose.lastEatDateTime = today.AddDays(-1);
    goose.gooseLifeTypeWithUIProgess = 0;
    currentGoose = goose;
    init = true;
    SaveGoose();
}

ObjectType GooseryManager::GetFodderType() const {
    if (!currentGoose) return ObjectType::None;
    // Both stages after the egg eat Grass.
    return currentGoose->gooseLifeType == GooseLifeType::Egg ? ObjectType::Sun : ObjectType::Grass;
}

// ---- care -------------------------------------------------------------------------------

bool GooseryManager::ToDayHatchSuccess() const { return currentGoose && Today() == currentGoose->lastEatDateTime; }

float GooseryManager::GetTodayLeftSecond() const {
    if (!currentGoose) return 0;
    // The day ends at the midnight after the last completed day, moved back to the device clock:
    // with an offset of 2, a goose day of 12 May ends at device midnight of 11 May. If today's
    // care is not complete, the result is zero or negative.
    const DateTime dayEnd = currentGoose->lastEatDateTime.AddDays(1).AddDays(-ady());
    return static_cast<float>(GooseDateText::RealSecondsBetween(DateTime::Now(), dayEnd));
}

bool GooseryManager::IsDayFull() const {
    if (!currentGoose || currentGoose->dayHatchCount <= 2) return false;
    engine::Log::Info("Full over: " + std::to_string(currentGoose->dayHatchCount));
    return true;
}

// The first two actions only raise the count. The third also dates the completed day, adds a
// growth day and lets a goose in the Geese stage lay; a fourth is ignored. The stage does not
// change here.
void GooseryManager::OnTodayHatchOrFeedSuccess() {
    if (!currentGoose || IsDayFull()) return;
    ++currentGoose->dayHatchCount;
    if (currentGoose->dayHatchCount >= 3) {
        currentGoose->lastEatDateTime = Today();
        ++currentGoose->lifecycleDayAmount;
        if (currentGoose->gooseLifeType == GooseLifeType::Geese) LayEgg();
    }
    SaveGoose();
}

// The first row for the stage wins; -1 stands for no row, and callers must not treat it as a goal.
int GooseryManager::StageGoalOf(GooseLifeType stage) const {
    for (const auto& row : gooseRunConfigs)
        if (row.gooseLifeType == stage) return row.LifeCycleMax;
    return -1;
}

int GooseryManager::GetStageGoal() const { return currentGoose ? StageGoalOf(currentGoose->gooseLifeType) : -1; }

// Moves up one stage per call at most, and Geese is final even when its goal is reached. Goals are
// cumulative, so the growth days are not reset: an egg with goal 3 advances at 3 days and goes on
// counting from there.
bool GooseryManager::CheckCanUpgrad() {
    if (!currentGoose) return false;
    const int goal = GetStageGoal();
    framework::Debuger::Log("CheckCanUpgrad:GooseLastEatFoodDay " + std::to_string(currentGoose->lifecycleDayAmount) +
                            "  Aim:" + std::to_string(goal));
    if (goal < 0 || currentGoose->lifecycleDayAmount < goal) return false;
    if (currentGoose->gooseLifeType == GooseLifeType::Geese) return false;
    currentGoose->gooseLifeType = static_cast<GooseLifeType>(static_cast<int>(currentGoose->gooseLifeType) + 1);
    SaveGoose();
    return true;
}

void GooseryManager::LayEgg() {
    if (!currentGoose) return;
    const DateTime today = Today();
    // The strict comparison allows one egg per goose day and none after the clock is set back. The
    // never-set date lets the first egg through.
    if (!(today > currentGoose->lastLayEggDateTime)) return;
    SetGoldEggAmount(GoldEggAmount() + 1);
    currentGoose->lastLayEggDateTime = today;
    SaveGoose();
}

// ---- rescue -----------------------------------------------------------------------------

std::optional<SaveMode> GooseryManager::GetCurrentSaveMode() const {
    if (!currentGoose) return std::nullopt;
    const DateTime today = Today();
    // Days are counted from the later of the last completed day and the last rescue.
    double days = today.DaysSince(currentGoose->lastEatDateTime);
    if (currentGoose->unfreezeDateTime > currentGoose->lastEatDateTime)
        days = today.DaysSince(currentGoose->unfreezeDateTime);
    SaveMode mode;
    // Care completed on 10 May and none on 11 May gives 2 on 12 May, so a rescue is due. Egg and
    // Gosling then need a video however long they waited; Geese need a video at 2 or 3 days and a
    // purchase from 4. Neither flag means no rescue, unlike nullopt, which means no goose.
    if (days >= 2 && currentGoose->unfreezeDateTime != today) {
        if (currentGoose->gooseLifeType != GooseLifeType::Geese) mode.isVideoAds = true;
        else if (days < 4) mode.isVideoAds = true;
        else mode.isCost = true;
    }
    framework::Debuger::Log("saveMode: isCost:" + BoolText(mode.isCost) + "  isVideoAds: " + BoolText(mode.isVideoAds));
    return mode;
}

void GooseryManager::OnSaveSuccessBack() {
    if (!currentGoose) return;
    // Only the rescue date moves. That restarts the count in GetCurrentSaveMode while growth days
    // and today's care stay as they were.
    currentGoose->unfreezeDateTime = Today();
    SaveGoose();
}

// ---- display ----------------------------------------------------------------------------

float GooseryManager::TodayShare() const {
    // The third action is already in lifecycleDayAmount, so its share drops to 0 to avoid counting
    // the day twice: 2 days and 2 actions show 2.67, the third action 3.0. The caller must have
    // checked that a goose exists.
    return currentGoose->dayHatchCount < 3 ? dayHatchUnit * static_cast<float>(currentGoose->dayHatchCount) : 0.0f;
}

float GooseryManager::EggProgress() const { return static_cast<float>(currentGoose->lifecycleDayAmount) + TodayShare(); }

// Takes the egg's days off both sides, as goals are cumulative. With goals 3 and 10, 5 days and
// one action give (2 + 0.33) / 7, or 0.33. A missing egg goal or an empty span shows a full bar.
float GooseryManager::GoslingProgress() const {
    const int eggGoal = StageGoalOf(GooseLifeType::Egg);
    const int span = GetStageGoal() - eggGoal;
    if (eggGoal < 0 || span <= 0) return 1.0f;
    return (static_cast<float>(currentGoose->lifecycleDayAmount - eggGoal) + TodayShare()) / static_cast<float>(span);
}

float GooseryManager::GetBarFillProgess() const {
    if (!currentGoose) return 0;
    switch (currentGoose->gooseLifeType) {
        case GooseLifeType::Gosling: {
            const float progress = GoslingProgress();
            framework::Debuger::Log("---GetGoosingEatFoodDayProgessForShow:" + std::to_string(progress));
            return progress;
        }
        case GooseLifeType::Geese: return 1.0f;
        case GooseLifeType::Egg: break;
    }
    // Only the egg stage gets here; a goal that is missing or zero shows a full bar instead of
    // dividing by it.
    const int goal = GetStageGoal();
    return goal > 0 ? EggProgress() / static_cast<float>(goal) : 1.0f;
}

std::string GooseryManager::GetLifecyleTextDays() const {
    if (!currentGoose) return {};
    const int days = currentGoose->lifecycleDayAmount;
    switch (currentGoose->gooseLifeType) {
        case GooseLifeType::Egg: return std::to_string(days) + "/" + std::to_string(GetStageGoal());
        case GooseLifeType::Gosling: {
            const int eggGoal = StageGoalOf(GooseLifeType::Egg);
            // Shows days within the stage: 5 days with goals 3 and 10 read "2/7".
            return std::to_string(days - eggGoal) + "/" + std::to_string(GetStageGoal() - eggGoal);
        }
        case GooseLifeType::Geese: break;
    }
    return {};
}

// Shows today's care alone, so unlike TodayShare it stays full at three actions.
float GooseryManager::GetBigGooseHatchProgess() const {
    return currentGoose ? dayHatchUnit * static_cast<float>(currentGoose->dayHatchCount) : 0.0f;
}

// ---- developer tools --------------------------------------------------------------------

void GooseryManager::AddOneDay() {
    SetAdy(ady() + 1);
    if (!currentGoose) return;
    // The check date is left alone, so the next RollDay can still see the new day and notify
    // listeners.
    currentGoose->dayHatchCount = 0;
    SaveGoose();
}

void GooseryManager::HatchSuccess() {
    SetAdy(ady() + 1);
    if (!currentGoose) return;
    // Starting from 2 makes the single call below the third action, with its growth day and
    // possible egg dated to the new day. The count is then cleared so that care can start again.
    currentGoose->dayHatchCount = 2;
    OnTodayHatchOrFeedSuccess();
    currentGoose->dayHatchCount = 0;
    SaveGoose();
}

void GooseryManager::AddFood() {
    SetSunAmount(SunAmount() + 500);
    SetGrassAmount(GrassAmount() + 500);
}

void GooseryManager::Update() {
    if (framework::AppConst::DeveloperTools()) ReadDeveloperKeys();
}

// The 'a' key moves the clock without rolling the day, which waits for the next check; 'c'
// replaces the present goose with a new egg.
void GooseryManager::ReadDeveloperKeys() {
    using engine::Input;
    if (Input::LetterPressedThisFrame('a')) {
        SetAdy(ady() + 1);
        SaveGoose();
    }
    if (Input::LetterPressedThisFrame('c')) OnGetEggCreat();
    if (Input::LetterPressedThisFrame('s')) SetSunAmount(SunAmount() + 10);
    if (Input::LetterPressedThisFrame('g')) SetGrassAmount(GrassAmount() + 10);
    if (Input::LetterPressedThisFrame('l')) SetGoldEggAmount(GoldEggAmount() + 1);
}

}  // namespace goose
