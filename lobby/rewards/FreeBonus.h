#pragma once
// The lobby's free bonus: a gift box that pays chips every three hours. While the bonus is not
// due it shows the time left ("hh:mm:ss") and a fill towards it; when it is due it turns into a
// "Collect Now!" button. Collecting credits the chips at once, stores the next due time, opens
// the box and flies eight chip icons to "JumpToAnim" (the icons only show the credit, so leaving
// the lobby during the flight loses nothing).
//
// The due time is kept as round-trip date text under "Free_Bonus"; a missing, empty or
// unreadable text starts a fresh three-hour wait, and one more than three hours ahead (the
// device clock went back) is brought back to three hours from now. The countdown is taken from
// the clock at every one-second tick, on the first frame and when the game regains focus.
// "Now" is the device's local time plus the developer day offset "adyKEUMUS", which the key F
// raises by one day while the developer switch is on.
#include <string>

#include "engine/anim/ArmatureComponent.h"
#include "framework/scheduling/DateTime.h"
#include "lobby/rewards/FreeBonusCtrl_Base.h"

namespace lobby {

class FreeBonus : public FreeBonusCtrl_Base {
public:
    // Its Update asks for a frame at each second of the countdown.
    FreeBonus() { AsksForItsFrames(); }

    static inline const std::string kLayout = "Prefabs/Lobby/FreeBonus";
    static inline const std::string kCollectNowText = "Collect Now!";
    static inline const std::string kChipsText = "Chips +";
    static constexpr int kIntervalSeconds = 3 * 3600;
    static constexpr int kBaseCap = 6;
    static constexpr int kFlyingIcons = 8;
    static constexpr float kIconFlightSeconds = 0.6f;
    static constexpr float kIconGapSeconds = 0.15f;
    static constexpr float kDefaultOpeningSeconds = 2.0f;
    static inline const std::string FMT = "O";

    // Whole seconds until the bonus is due (0 or less: due); shared by every widget.
    static inline float CountDownSecounds = 0.0f;

    float t = 1.0f;                    // seconds gathered towards the next tick
    bool waitOverCollectAnim = false;  // the countdown is held while the box opens
    bool availableReward = false;      // the bonus is due and not collected yet
    engine::Ref<engine::ArmatureComponent> giftBoxArmature;
    bool giftReady = false;            // the looping "giftReady" animation was started
    bool overCollectAnim = false;      // the box was put back to rest after an opening

    // Places the widget's layout under `parent`; with `chipsTarget` the chip icons fly to it.
    // Null (with an error line) when the layout is missing.
    static FreeBonus* Load(engine::GameObject* parent, const engine::RectTransform* chipsTarget = nullptr);

    // The developer day offset "adyKEUMUS"; setting it stores and flushes it.
    static int ady();
    static void SetAdy(int days);
    // The widget's clock: local time plus ady days.
    static framework::DateTime Now();
    // The stored due time; a missing, unreadable or too distant one is replaced (and stored) by
    // Now + 3 hours.
    static framework::DateTime NextDueTime();
    // Stores Now + 3 hours as the next due time.
    static void SaveNextDueTime();
    // The bonus: min(stored amount, cap), the cap being 6 plus, for stage ids 0 to (puzzle
    // records - 1), 2 for a completed puzzle and 1 for one past its first step. A stored amount
    // above the cap is lowered to it.
    static int BonusAmount();
    // Pays BonusAmount() (chips message sent, record written, preferences flushed); returns it.
    static int AddChipsBonus();
    // "hh:mm:ss", every field at least two digits.
    static std::string CountDownText(int seconds);
    // The fill towards the next bonus: 1 when due, else the part of the interval gone by.
    static float FillOf(float countDownSeconds);

    // Moves "JumpToAnim" onto `target` (the top bar's chips counter).
    void FlyChipsTo(const engine::RectTransform& target);
    // Recomputes the countdown from the clock.
    void Recount();

    void OnBtn_CollectClick() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void Tick();
    void ShowDue();
    void ShowCounting();
    void SetFill();
    void StartOpening();
    void FlyIcons();
    engine::Coroutine FlyIconsRoutine();
};

}  // namespace lobby
