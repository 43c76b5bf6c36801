/*
 * Turns the count of ball events into a filling bar, a changing picture and a spell without
 * auto-daub. InitFreshWithData resets the count and draws a new plan: the bar's amount per event
 * and the events at which the steps begin. Each ball then goes through OnHatchOneBall, which
 * counts it, lets CheckCardBoardBG settle step and freeze, and sends BarValue to the view. InLock
 * carries the freeze to AutoClickCell until a scheduled callback clears it.
 */
#include "modes/yosemitepark/LC_CardYosemitePark.h"

#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/Random.h"
#include "framework/panels/UT_Helper.h"
#include "framework/scheduling/SchudleManger.h"

namespace modes {

void LC_CardYosemitePark::ApplyProperties(const nlohmann::json& p) {
    ModeCard::ApplyProperties(p);
    auto it = p.find("cardSprites");
    if (it == p.end() || !it->is_array()) return;
    cardSprites.clear();
    for (const auto& entry : *it) {
        if (cardSprites.size() >= kMaxSprites) break;
        // An entry that is not a string is dropped and the later ones move up: in ["a", 3, "b"],
        // "b" becomes the picture of step 1.
        if (entry.is_string()) cardSprites.push_back(entry.get<std::string>());
    }
}

void LC_CardYosemitePark::InitFreshWithData(int SkinIndex, int cardIndexIn, core::CellData<core::Cell*> getCellData) {
    ModeCard::InitFreshWithData(SkinIndex, cardIndexIn, std::move(getCellData));
    gameCoreYosemitePark = TakeRules<GameCoreYosemitePark>();
    ListenToBalls();
    yosemiteParkUI = FindView<YosemiteParkUI>(kViewName);
    if (YosemiteParkUI* view = yosemiteParkUI.Get()) view->Init();
    cardBoardImage = gameObject()->GetComponent<engine::Image>();
    currentHatchBall = 0;
    currentCardBoardIndex = 0;
    ShowStepPicture();
    InitData();
    InLock = false;
}

void LC_CardYosemitePark::InitData() {
    // Upper bounds are exclusive: n is 10 to 13, a at most 14 and b at most 21. So n < a < b <
    // count holds and each step gets at least one entry.
    const int count = engine::Random::Range(23, 25);
    const int n = engine::Random::Range(10, 14);
    const int a = engine::Random::Range(n + 1, 15);
    const int b = engine::Random::Range(a + 1, 22);
    InitData(count, n, a, b);
}

void LC_CardYosemitePark::InitData(int count, int n, int a, int b) {
    hatchBallCountWithStepType = {0, n, a, b};
    progessWithHatchBalls.clear();
    const auto add = [this](int entries, float total) {
        // The step's total is spread evenly: with n = 12, each of the first twelve entries is 6 /
        // 12 = 0.5.
        for (int i = 0; i < entries; ++i) progessWithHatchBalls.push_back(total / static_cast<float>(entries));
    };
    add(n, 6.0f);
    add(a - n, 4.0f);
    add(b - a, 5.0f);
    // The earlier steps use 6 + 4 + 5 = 15 of the bar's 17, and this one the last 2, so the whole
    // plan fills the bar.
    add(count - b, static_cast<float>(maxPrecipitationBar - 15));
}

float LC_CardYosemitePark::BarValue() const {
    if (progessWithHatchBalls.empty() || maxPrecipitationBar <= 0) return 0.0f;
    // One entry more than the events counted: event 1 shows two entries, and with 24 entries event
    // 23 already shows the full bar.
    const size_t shown = std::min(static_cast<size_t>(currentHatchBall) + 1, progessWithHatchBalls.size());
    const float sum = std::accumulate(progessWithHatchBalls.begin(), progessWithHatchBalls.begin() + static_cast<std::ptrdiff_t>(shown), 0.0f);
    return sum / static_cast<float>(maxPrecipitationBar);
}

void LC_CardYosemitePark::OnHatchOneBall(int) {
    currentHatchBall += 1;
    CheckCardBoardBG();
    // From here on the bar is full and stays as it is.
    if (currentHatchBall >= static_cast<int>(progessWithHatchBalls.size())) return;
    if (YosemiteParkUI* view = yosemiteParkUI.Get()) view->AddFillAmount(BarValue(), kBarTweenSeconds);
}

void LC_CardYosemitePark::CheckCardBoardBG() {
    int step = 0;
    // Finds the last step that has begun: with steps at 0, 12, 14 and 20, event 13 gives step 1.
    for (size_t i = 0; i < hatchBallCountWithStepType.size(); ++i)
        if (hatchBallCountWithStepType[i] <= currentHatchBall) step = static_cast<int>(i);
    // lockDoor has two entries, so step 1 passes this test and steps 2 and 3 change the picture
    // without a freeze. The wait is read at the old index, before the index moves below.
    if (step > currentCardBoardIndex && step < static_cast<int>(lockDoor.size())) {
        const int wait = lockDoor[static_cast<size_t>(currentCardBoardIndex)];
        if (YosemiteParkUI* view = yosemiteParkUI.Get()) view->DoLockCardAndWaitToBroke(wait);
        InLock = true;
        // The callback goes through a handle, as the card may be gone when the time is up.
        engine::Ref<LC_CardYosemitePark> self = this;
        auto thaw = [self] {
            if (LC_CardYosemitePark* card = self.Get()) card->InLock = false;
        };
        // Without a scheduler nothing would end the freeze, so it is lifted at once.
        if (auto* scheduler = framework::SchudleManger::Instance()) scheduler->Schudle(this, thaw, static_cast<float>(wait));
        else thaw();
    }
    if (step != currentCardBoardIndex) {
        currentCardBoardIndex = step;
        ShowStepPicture();
    }
}

void LC_CardYosemitePark::ShowStepPicture() {
    // A step without a sprite of its own keeps the picture shown before.
    if (!cardBoardImage || currentCardBoardIndex >= static_cast<int>(cardSprites.size())) return;
    framework::UT_Helper::ChangeSpriteOfImage(cardBoardImage, cardSprites[static_cast<size_t>(currentCardBoardIndex)], false);
}

void LC_CardYosemitePark::AutoClickCell() {
    if (InLock) return;
    ModeCard::AutoClickCell();
}

}  // namespace modes
