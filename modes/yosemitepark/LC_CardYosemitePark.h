#pragma once
// The Yosemite Park card: classic bingo with one bingo per card (the base card's pattern check
// after every daub, the classic daub skin). Each ball event of the round, 0 included, fills the
// card's precipitation bar and may move the card's picture on a step; the first step change (at
// a ball event between 10 and 13) freezes the card for a few seconds, during which auto-daub
// skips it.
//
// Layout property: "cardSprites", the sprite names of the card's pictures of steps 0 to 3.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "modes/frame/ModeCard.h"
#include "modes/yosemitepark/GameCoreYosemitePark.h"
#include "modes/yosemitepark/YosemiteParkUI.h"

namespace modes {

class LC_CardYosemitePark : public ModeCard {
public:
    static inline const std::string kViewName = "YosemiteParkUI";
    static constexpr size_t kMaxSprites = 4;
    static constexpr float kBarTweenSeconds = 0.38f;

    std::weak_ptr<GameCoreYosemitePark> gameCoreYosemitePark;
    std::vector<std::string> cardSprites;
    engine::Image* cardBoardImage = nullptr;
    bool InLock = false;
    engine::Ref<YosemiteParkUI> yosemiteParkUI;
    int currentHatchBall = 0;
    int currentCardBoardIndex = 0;
    std::vector<float> progessWithHatchBalls;
    std::vector<int> hatchBallCountWithStepType;
    int maxPrecipitationBar = 17;
    std::array<int, 2> lockDoor{5, 5};

    void InitFreshWithData(int SkinIndex, int cardIndex, core::CellData<core::Cell*> getCellData) override;
    // Draws the bar plan: 23 or 24 entries over the steps that begin at [0, n, a, b].
    void InitData();
    // The bar plan for given draws (count entries; steps beginning at n, a and b).
    void InitData(int count, int n, int a, int b);
    // One ball event of the round (0: no ball this interval).
    void OnHatchOneBall(int ball);
    // Moves the card's picture to the step of currentHatchBall; the first change freezes it.
    void CheckCardBoardBG();
    // The base auto-daub, except while the card is frozen.
    void AutoClickCell() override;
    // The bar's value (0 to 1) after the ball events seen so far.
    float BarValue() const;

    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void OnHatchBall(int ball) override { OnHatchOneBall(ball); }

private:
    void ShowStepPicture();
};

}  // namespace modes
