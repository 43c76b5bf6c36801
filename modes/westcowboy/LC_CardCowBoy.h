#pragma once
// The West Cowboy card. Five of its cells are targets. Daubing a target drops a lasso onto it
// and queues a throw; the cowboy under the card works through the queue one throw at a time
// (about 3.4 s each): the queued lasso returns to him, the rig swings, catches one of the card's
// other cells, awards it and carries it off the board. The fifth throw wins the card. A West
// Cowboy card is never lost by its own rule: a card short of targets stays open to the end.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/anim/ArmatureComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/frame/ModeCard.h"
#include "modes/westcowboy/CowBoyLassoaInfo.h"
#include "modes/westcowboy/GameCoreWestCowboy.h"

namespace modes {

class LC_CardCowBoy : public ModeCard {
public:
    static inline const std::string kRigName = "CowBoyLassoaInfo";
    static inline const std::string kIdleAnimation = "ani2";
    static constexpr float kCowboyTimeScale = 0.5f;
    static constexpr int kIdlePlays = 999;
    static constexpr int kCatchPlays = 99;
    static constexpr float kLassoGrowSeconds = 0.48f;
    static constexpr float kQueuePollSeconds = 0.58f;
    static constexpr float kLassoReturnDelay = 0.58f;
    static constexpr float kLassoReturnSeconds = 0.8f;
    static constexpr float kBeforeThrowWait = 1.38f;
    static constexpr float kNoThrowWait = 2.0f;
    static constexpr float kRopeFirstDelay = 10000.0f;
    static constexpr float kRopeRepeatSeconds = 3.0f;
    static constexpr float kPushGrowSeconds = 0.58f;
    static constexpr float kPushFlySeconds = 0.8f;
    // Target cells tinted for a developer (the "LassoBack" picture, alpha 180 of 255).
    static constexpr float kDeveloperTargetAlpha = 0.7058824f;

    engine::Ref<engine::ArmatureComponent> cowboyArmature;  // "CowBoy", shown between throws
    engine::Ref<CowBoyLassoaInfo> cowBoyLassoaInfo;         // shown only during a throw
    engine::Ref<engine::Image> lassoFaceImage;              // template of a pushed lasso, hidden
    bool isBingoForTips = false;                            // the card won (read by the tips demo)
    engine::Ref<engine::Image> lassoBackImage;              // template of a dropped lasso, hidden
    engine::Ref<engine::Text> getLassnPropgessText;         // "n/5"
    engine::Ref<engine::GameObject> lassoBackPos;           // parent of the dropped lassos
    std::weak_ptr<GameCoreWestCowboy> gameCoreCowBoy;
    std::vector<int> lassoStates;                           // non-target positions, shuffled
    std::vector<int> showlassoBackId;                       // numbers of targets not yet daubed
    std::deque<engine::Ref<engine::GameObject>> clickRightCellCreatLasso;  // queued lassos, oldest first

    void InitFreshWithData(int SkinIndex, int cardIndex, core::CellData<core::Cell*> getCellData) override;
    // The card's start state: five targets, no lasso, "0/5".
    void CreatData();
    void OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) override;
    // Wins (once) after the fifth throw, or at once when forced.
    void CheckBingo(bool forceBingo) override;
    // The cell a throw catches: the first of lassoStates still showing (taken out of the list),
    // else a random entry shown again. Null when lassoStates is empty.
    core::LC_Cell* GetLassoAimCell();
    // A lasso thrown straight from the cowboy onto a random cell of lassoStates (no caller in
    // the game).
    void CowBoyPushOneLasso(core::LC_Cell* lC_Cell, core::Cell* cellMatch);
    // The rope's sound.
    void PlayRope();

    // Throws completed on this card.
    int LassoCounter() const;

protected:
    void FirstFrameStep() override;
    engine::Coroutine LoopDoLifeCheck() override;

private:
    void BindNodes();
    void ShowCowboy(int plays);
    void ShowProgess();
    int& Counter();
    void OnThrowEnd();
    void ReturnLasso(engine::GameObject* lasso);
    void TintTarget(core::LC_Cell* cell);
    engine::Coroutine RopeSoundLoop();

    int localCounter_ = 0;  // used when the rules object is gone
};

}  // namespace modes
