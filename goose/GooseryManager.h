#pragma once
// The goose side game's model: the one goose (none until an egg is found on a card), its
// fodder stocks, the goose day clock and the daily care, growth, gold-egg and rescue rules.
// A SingleObject manager that lives on "[GameManager]" for the whole run; Init is the last
// start-up step.
//
// The goose clock is the device's local wall clock plus `ady` whole days (a developer offset).
// "Today" is its local midnight; every date the record holds is such a today, so day counts
// are whole calendar days, also across a daylight-saving change. The day roll (a new day sets
// today's care count back to 0) runs at start-up, on regaining focus, shortly after every
// goose-clock midnight, before every care action and whenever the hatch screen shows the goose.
//
// Stocks and counters are preference values saved at once; the record ("goose") is saved after
// every change. A record that cannot be read is kept aside under "goose.damaged-<unix time>"
// and the game goes on without a goose.
#include <optional>
#include <string>
#include <vector>

#include "data/ObjectType.h"
#include "framework/managers/SingleObject.h"
#include "framework/scheduling/DateTime.h"
#include "goose/Goose.h"
#include "goose/GooseRunConfig.h"
#include "goose/SaveMode.h"

namespace goose {

class GooseryManager : public framework::SingleObject<GooseryManager> {
public:
    // Its Update reads developer keys only.
    GooseryManager() { AsksForItsFrames(); }

    // Fodder per care action of the egg (Sun) and the gosling (Grass); also the open threshold.
    static inline int CostForGooseAmount = 3;
    // Grass per feeding of the geese.
    static inline int CostForBigGooseAmount = 5;

    // Preference keys.
    static inline const std::string kSunKey = "sunamountkey";
    static inline const std::string kGrassKey = "grassamountkey";
    static inline const std::string kGoldEggKey = "goldeggamountkey";
    static inline const std::string kCellCounterKey = "cellcounterkey";
    static inline const std::string kAdyKey = "adyDDDDAAAAA";
    static inline const std::string kGooseKey = "goose";

    // Start-up: stage rows, the stored goose (or a fresh egg-roll counter), the day roll, and
    // the roll armed for the next goose-clock midnight.
    void Init() override;

    // The egg roll of one correct daub: Egg or None.
    data::ObjectType GetMay();
    // A found egg becomes the goose (replacing any goose) and is stored.
    void OnGetEggCreat();
    // The fodder kind the next round's cards carry: None without a goose, Sun for an egg,
    // Grass afterwards.
    data::ObjectType GetFodderType() const;

    // Stocks and the egg-roll counter; each setter saves the preferences.
    static int SunAmount();
    static void SetSunAmount(int value);
    static int GrassAmount();
    static void SetGrassAmount(int value);
    static int GoldEggAmount();
    static void SetGoldEggAmount(int value);
    // Correct daubs left before the next egg roll; drawn 1..3 and stored when never set.
    static int CellCounter();
    static void SetCellCounter(int value);

    // The developer day offset of the goose clock.
    int ady() const;
    void SetAdy(int value);
    framework::DateTime DateTime_Now() const;
    framework::DateTime Today() const { return DateTime_Now().Date(); }

    // A goose exists and its last completed growth day is today.
    bool ToDayHatchSuccess() const;
    // Real seconds from now to the end of the last completed growth day (the next goose-clock
    // midnight while ToDayHatchSuccess holds).
    float GetTodayLeftSecond() const;

    // The day roll; true when a new goose day began.
    bool CheckDayHatchCount();
    // The day roll, announcing a new day with ReloadGoosery.
    bool RollDay();
    // True (with the log line "Full over: " and the count) when today's three care actions
    // are done; a caller asks before it takes any fodder.
    bool IsDayFull() const;
    // One care action: the third of a day completes a growth day (and lays a gold egg for the
    // geese). Refused, changing nothing, when the day is already complete.
    void OnTodayHatchOrFeedSuccess();
    // Raises the stage when its goal is reached; true when it did.
    bool CheckCanUpgrad();
    // LifeCycleMax of the current stage; -1 when the table has no row for it.
    int GetStageGoal() const;
    // One gold egg, at most once per goose-clock date.
    void LayEgg();

    // The rescue state; nothing without a goose.
    std::optional<SaveMode> GetCurrentSaveMode() const;
    // A rescue succeeded: the goose counts from today again.
    void OnSaveSuccessBack();

    // Growth bar of the current stage (0..1) and its growth-days text.
    float GetBarFillProgess() const;
    std::string GetLifecyleTextDays() const;
    // Today's feedings of the geese, in thirds.
    float GetBigGooseHatchProgess() const;

    const Goose* Goose_ReadOnly() const { return currentGoose ? &*currentGoose : nullptr; }
    bool ShowPushStartEgg() const { return init; }

    // Developer tools.
    void AddOneDay();
    void HatchSuccess();
    void AddFood();

    // Seconds after which the armed midnight roll runs (tests and diagnostics); negative when
    // none is armed.
    float ArmedMidnightDelay() const { return armedDelay_; }

protected:
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void BuildRunConfigs();
    void LoadGoose();
    void KeepDamagedRecordAside(const std::string& raw, const std::string& why);
    void SaveGoose();
    void ArmMidnightRoll();
    void OnMidnight();
    void ReadDeveloperKeys();
    int StageGoalOf(GooseLifeType stage) const;
    // Today's care share of the growth bar (nothing once the day is complete).
    float TodayShare() const;
    float EggProgress() const;
    float GoslingProgress() const;

    std::optional<Goose> currentGoose;
    bool init = false;
    float dayHatchUnit = 0;
    std::vector<GooseRunConfig> gooseRunConfigs;
    float armedDelay_ = -1;
};

}  // namespace goose
