#pragma once
// The Gamble Poker view over a card: the target hand and its sum above the cells, five slots and
// their sum below them, and the playing-card template. A daubed poker cell's card grows on the
// cell, then spins and jumps into its slot; every landing pulses the slots' sum. The card
// pictures are named after the ranks ("Ace" .. "K", "Night" for 9) and listed in the layout:
//   {"type": "GamblePokerModeUI", "pokerSprites": ["Modes/GamblePoker/Ace", ...]}
#include <functional>
#include <string>
#include <vector>

#include "core/views/LC_Cell.h"
#include "engine/tween/Tween.h"
#include "modes/gamblepoker/GameCoreGamblePoker.h"
#include "modes/gamblepoker/GamblePokerModeUICtrl_Base.h"

namespace modes {

class GamblePokerModeUI : public GamblePokerModeUICtrl_Base {
public:
    static constexpr float kGrowSeconds = 0.48f;
    static constexpr float kPulseSeconds = 0.58f;
    static constexpr float kPulseScale = 1.18f;
    static constexpr float kFadeExtraSeconds = 0.28f;

    std::vector<std::string> pokerSprites;               // one per rank, from the layout
    std::vector<engine::Ref<engine::Image>> cardTopPokers;
    std::vector<engine::Ref<engine::Image>> cardBottomPokers;
    engine::Tween tweener;  // the running pulse of the slots' sum
    float jumpTime = 1.0f;
    float moveHNum = 200.0f;
    float hightCard = 80.0f;

    void ApplyProperties(const nlohmann::json& properties) override;

    // Binds; collects the target images and the slots (their own picture off); hides the
    // template; the sum reads 0.
    void Init();
    // The target hand: "=" + its sum, and target image i showing rank i.
    void StartShow(const std::vector<PokerType>& pokerTypes, int totalPoints);
    // The slots' sum; a value other than 0 pulses it (a running pulse is completed first).
    void ShowBottomValue(int valueSet);
    // The picture of a rank, or empty.
    std::string GetSprite(PokerType pokerType) const;
    // A copy of the card template under `parent`.
    engine::GameObject* CreatNewPokerIcon(engine::GameObject* parent) const;
    // The card of a daubed cell: grows on the cell, then jumps into slot `id`; overMove runs
    // when it sits there.
    void ShowGetPoker(core::LC_Cell* lC_Cell, int id, PokerType pokerType, std::function<void()> overMove);
    virtual void JumpAndRoteToAim(engine::RectTransform* rtf, engine::Vector2 endWorldPosition, std::function<void()> ch);
    // The same card without growing, fading out on its way and destroyed at the end; ch is not
    // called.
    void ShowGetPokerButItsSmaller(core::LC_Cell* lC_Cell, int id, PokerType pokerType, std::function<void()> overMove);
    virtual void JumpAndRoteToFade(engine::RectTransform* poker, engine::Vector2 endWorldPosition, std::function<void()> ch);

private:
    engine::GameObject* NewCardAt(core::LC_Cell* lC_Cell, int id, PokerType pokerType);
    void SpinTowards(engine::RectTransform* rtf, engine::Vector2 endWorldPosition);
};

}  // namespace modes
