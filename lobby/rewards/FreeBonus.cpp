/*
 * Runs the free bonus from a stored due time. Update gathers frame time into one-second ticks;
 * each tick recomputes the countdown from the clock and shows either the collect button or the
 * time left. A tap pays the chips, stores the next due time and starts the box opening, during
 * which ticks are held so that the paid amount stays on display. The countdown is shared by the
 * widgets, while the animation and collect flags belong to each one.
 */
#include "lobby/rewards/FreeBonus.h"

#include <cmath>

#include "data/RecordManager.h"
#include "engine/Engine.h"
#include "engine/FrameDemand.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "framework/panels/UT_Helper.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/scheduling/TimeHelper.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/AppConst.h"
#include "framework/startup/SysDefine.h"

namespace lobby {

namespace {
// What FreeBonus keeps for the life of the engine.
struct FreeBonusState {
    float CountDownSecounds = 0.0f;
};
FreeBonusState& KeptFreeBonus() { return engine::Engine::Local<FreeBonusState>(); }
}  // namespace

float& FreeBonus::CountDownSecounds() { return KeptFreeBonus().CountDownSecounds; }

namespace {
const std::string kAdyKey = "adyKEUMUS";
const std::string kGiftReady = "giftReady";
const std::string kOpenGift = "openGift";
constexpr int kGiftReadyPlays = 99;

// Pads 5 to "05" and leaves 12 as it is; a negative value gets no zero.
std::string TwoDigits(int value) { return (value <= 9 && value >= 0 ? "0" : "") + std::to_string(value); }
}  // namespace

FreeBonus* FreeBonus::Load(engine::GameObject* parent, const engine::RectTransform* chipsTarget) {
    engine::GameObject* view = engine::Layout::Instantiate(kLayout, parent);
    auto* bonus = view ? view->GetComponent<FreeBonus>() : nullptr;
    if (!bonus) {
        engine::Log::Error("FreeBonus: the widget layout " + kLayout + " is missing or has no FreeBonus");
        return nullptr;
    }
    if (chipsTarget) bonus->FlyChipsTo(*chipsTarget);
    return bonus;
}

int FreeBonus::ady() { return engine::PlayerPrefs::GetInt(kAdyKey, 0); }

void FreeBonus::SetAdy(int days) {
    engine::PlayerPrefs::SetInt(kAdyKey, days);
    engine::PlayerPrefs::Save();
}

// Due times are stored and compared on this same shifted clock, so raising the offset by one day
// carries it past a due time at most three hours ahead.
framework::DateTime FreeBonus::Now() { return framework::DateTime::Now().AddDays(ady()); }

void FreeBonus::SaveNextDueTime() {
    framework::TimeHelper::SaveTime(framework::TimeHelper::KeyOf(framework::TimeHelperType::Free_Bonus),
                                    Now().AddSeconds(kIntervalSeconds));
}

framework::DateTime FreeBonus::NextDueTime() {
    const framework::DateTime now = Now();
    const auto text = framework::TimeHelper::ReadTime(framework::TimeHelperType::Free_Bonus);
    std::optional<framework::DateTime> due;
    if (text && !text->empty()) {
        due = framework::DateTime::ParseRoundTrip(*text);
        if (!due) engine::Log::Warning("FreeBonus: the stored due time is not readable, a new wait starts: " + *text);
    }
    // A due time further off than one interval means the clock was set back since it was stored.
    if (!due || due->SecondsSince(now) > kIntervalSeconds) {
        SaveNextDueTime();
        // Read back so that the result is the value later calls will parse. If that fails, the
        // time worked out here is used and the caller still gets a due time.
        const auto stored = framework::TimeHelper::ReadTime(framework::TimeHelperType::Free_Bonus);
        due = stored ? framework::DateTime::ParseRoundTrip(*stored) : std::nullopt;
        if (!due) due = now.AddSeconds(kIntervalSeconds);
    }
    return *due;
}

int FreeBonus::BonusAmount() {
    data::RecordManager& record = data::RecordManager::Instance();
    const int opened = record.GetPuzzleOpenedAmount();
    int cap = kBaseCap;
    // One complete puzzle, one at progress 2 and one at progress 1 give a cap of 6 + 2 + 1 + 0 =
    // 9.
    for (int stage = 0; stage < opened; ++stage) {
        const data::PuzzleItem& puzzle = record.GetPuzzleCardData(stage);
        cap += puzzle.allComplete ? 2 : (puzzle.progessId > 1 ? 1 : 0);
    }
    // With a cap of 9, a stored 12 is written back as 9 and a stored 5 stays 5.
    if (cap < record.Award_Chips_Amount()) record.SetAward_Chips_Amount(cap);
    return record.Award_Chips_Amount();
}

int FreeBonus::AddChipsBonus() {
    const int amount = BonusAmount();
    data::RecordManager::Instance().AddChips(amount, true);
    engine::PlayerPrefs::Save();
    return amount;
}

std::string FreeBonus::CountDownText(int seconds) {
    const int hours = seconds >= 3600 ? seconds / 3600 : 0;
    // For 3725 seconds: 1 hour, 5 seconds, and (3725 - 3600 - 5) / 60 = 2 minutes, so "01:02:05".
    const int secs = seconds % 60;
    const int minutes = (seconds - hours * 3600 - secs) / 60;
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(secs);
}

float FreeBonus::FillOf(float countDownSeconds) {
    // An overdue bonus would otherwise give more than 1. With 5400 of the 10800 seconds left the
    // fill is 0.5, and at 0 the formula itself gives 1.
    if (countDownSeconds < 0) return 1.0f;
    return (static_cast<float>(kIntervalSeconds) - countDownSeconds) / static_cast<float>(kIntervalSeconds);
}

void FreeBonus::FlyChipsTo(const engine::RectTransform& target) {
    // The target's position is copied once, so a target that moves later is not followed until
    // this is called again.
    if (_jumpToAnim) _jumpToAnim->Rect().SetPosition(target.Position());
}

void FreeBonus::Recount() {
    // Any fraction is dropped, so 0.9 seconds left becomes 0, which Tick treats as due.
    CountDownSecounds() = std::trunc(static_cast<float>(NextDueTime().SecondsSince(Now())));
}

void FreeBonus::Awake() {
    FindObjs();
    InitUIEvent();
    // Needs FindObjs first, since the component is looked up on the bound node.
    if (_giftBoxArmature) giftBoxArmature = _giftBoxArmature->GetComponent<engine::ArmatureComponent>();
}

void FreeBonus::Start() {
    Recount();
    SetFill();
    if (engine::ArmatureComponent* box = giftBoxArmature.Get()) box->Stop();
}

void FreeBonus::OnApplicationFocus(bool hasFocus) {
    // Only the countdown value changes here; the text, button and fill follow at the next tick.
    if (hasFocus) Recount();
}

void FreeBonus::Update() {
    if (framework::AppConst::DeveloperTools() && engine::Input::LetterPressedThisFrame('f')) {
        SetAdy(ady() + 1);
        Recount();
    }
    // No time is gathered while the box opens, so no tick can overwrite the "Chips +" text.
    if (waitOverCollectAnim) return;
    t += engine::Time::DeltaTime();
    // t starts at 1, so the first Update ticks at once instead of leaving the layout's own text up
    // for a second.
    if (t >= 1.0f) Tick();
    // After a tick t is 0 and the wake is a full second away; a frame drawn at t = 0.4 asks for
    // one in 0.6 seconds.
    engine::FrameDemand::WakeAfter(1.0f - t);  // the next tick
}

void FreeBonus::Tick() {
    t = 0.0f;
    Recount();
    if (CountDownSecounds() <= 0)
        ShowDue();
    else
        ShowCounting();
    SetFill();
}

void FreeBonus::ShowDue() {
    // OnBtn_CollectClick pays only while this is set, whatever the button shows.
    availableReward = true;
    if (!giftReady) {
        giftReady = true;
        if (engine::ArmatureComponent* box = giftBoxArmature.Get()) box->Play(kGiftReady, kGiftReadyPlays);
    }
    if (_displayTextInfo) _displayTextInfo->SetText(kCollectNowText);
    if (_btn_Collect) framework::UT_Helper::SetActive(_btn_Collect->gameObject(), true);
}

void FreeBonus::ShowCounting() {
    // False at first and again after each opening, so the box is put to rest once at the next
    // counting tick and not at every tick.
    if (!overCollectAnim) {
        overCollectAnim = true;
        if (engine::ArmatureComponent* box = giftBoxArmature.Get()) {
            box->Play(kGiftReady, 1);
            box->Stop();
        }
    }
    if (_btn_Collect && _btn_Collect->gameObject()->ActiveSelf())
        framework::UT_Helper::SetActive(_btn_Collect->gameObject(), false);
    if (_displayTextInfo) _displayTextInfo->SetText(CountDownText(static_cast<int>(CountDownSecounds())));
}

void FreeBonus::SetFill() {
    if (_fill) _fill->SetFillAmount(FillOf(CountDownSecounds()));
}

void FreeBonus::OnBtn_CollectClick() {
    if (!availableReward) return;
    // Collected once: the next tap needs the next due time.
    availableReward = false;
    waitOverCollectAnim = true;
    if (_btn_Collect) framework::UT_Helper::SetActive(_btn_Collect->gameObject(), false);
    // The chips are credited with the tap; the opening and the icons only show them.
    const int amount = AddChipsBonus();
    if (_displayTextInfo) _displayTextInfo->SetText(kChipsText + std::to_string(amount));
    framework::SoundManager::Instance()->TryPlayEffect(framework::SysDefine::Audio_CollectNow);
    // Stored and flushed before the animation starts, so leaving during the opening does not bring
    // the old due time back.
    SaveNextDueTime();
    engine::PlayerPrefs::Save();
    // Ticks are held from here on, so the shared countdown is brought up to date by hand.
    Recount();
    StartOpening();
    FlyIcons();
}

void FreeBonus::StartOpening() {
    float opening = kDefaultOpeningSeconds;
    if (engine::ArmatureComponent* box = giftBoxArmature.Get()) {
        box->Play(kOpenGift, 1);
        // The hold lasts as long as the animation; without a box the default of 2 seconds applies.
        opening = box->Duration(kOpenGift);
        overCollectAnim = false;
    }
    framework::SchudleManger::Instance()->Schudle(this, [this] { waitOverCollectAnim = false; }, opening);
}

void FreeBonus::FlyIcons() {
    // A missing node costs only the icons, as the chips are already credited.
    if (!_jumpFrom || !_chipsIcon || !_jumpToAnim) return;
    StartCoroutine("FlyIcons", [this] { return FlyIconsRoutine(); });
}

engine::Coroutine FreeBonus::FlyIconsRoutine() {
    // Held as refs because an icon can be destroyed during the waits below; each is checked again
    // before its flight.
    std::vector<engine::Ref<engine::GameObject>> icons;
    // All eight icons are made first and then sent off 0.15 s apart: the last leaves about 7 *
    // 0.15 = 1.05 s after the first and lands about 0.6 s later.
    for (int i = 0; i < kFlyingIcons; ++i) {
        engine::GameObject* icon = engine::GameObject::Instantiate(*_chipsIcon, _jumpFrom);
        icon->Rect().SetLocalPosition({0, 0});
        icon->Rect().SetLocalScale({1, 1});
        icons.emplace_back(icon);
    }
    for (const auto& ref : icons) {
        engine::GameObject* icon = ref.Get();
        if (!icon || !_jumpToAnim) co_return;
        icon->SetActive(true);
        engine::Tweens::Move(&icon->Rect(), _jumpToAnim->Rect().Position(), kIconFlightSeconds)
            .OnComplete([ref] {
                if (engine::GameObject* arrived = ref.Get()) engine::Object::Destroy(arrived);
            });
        co_await engine::WaitForSeconds{kIconGapSeconds};
    }
}

}  // namespace lobby
