#include "modes/yosemitepark/YosemiteParkTips.h"

#include "engine/GameObject.h"
#include "framework/managers/Debuger.h"
#include "modes/yosemitepark/LC_CardYosemitePark.h"

namespace modes {

engine::Coroutine YosemiteParkTips::DoLoopAnim() {
    if (!gameCore || !lC_CardBase || !_cardPage) co_return;
    while (true) {
        gameCore->PrepareCellBoard_Mode();
        gameCore->CreatCardCallBallData();
        currentCallBallList = gameCore->RebuildForTipsData(callBallCount);

        core::LC_CardBase* template_ = lC_CardBase.Get();
        if (!template_) co_return;
        engine::GameObject* copy = engine::GameObject::Instantiate(*template_->gameObject(), template_->gameObject()->Parent());
        core::LC_CardBase* card = copy ? copy->GetComponent<core::LC_CardBase>() : nullptr;
        if (!card) co_return;
        demoCard_ = card;
        copy->SetActive(true);
        std::weak_ptr<core::GameCore> rules = core::GameCore::Instance;
        card->InitFreshWithData(core::GameCore::currentThemeId, 0, [rules](int cardIndex, int col, int row) -> core::Cell* {
            auto live = rules.lock();
            return live ? live->GetCellData(cardIndex, col, row) : nullptr;
        });
        co_await engine::WaitForSeconds{kCardShownWait};

        overHatchBallFakeEvent = [event = gameCore->onHatchBallEvent](int ball) mutable { event.Invoke(ball); };
        for (size_t i = 0; i < currentCallBallList.size(); ++i) {
            if (i > 0)
                while (auto* shown = dynamic_cast<LC_CardYosemitePark*>(demoCard_.Get())) {
                    if (!shown->InLock) break;
                    co_await engine::WaitForSeconds{kLockPollSeconds};
                }
            const int ball = currentCallBallList[i];
            gameCore->AddCalledBallListForTips(ball);
            if (overHatchBallFakeEvent) overHatchBallFakeEvent(ball);
            if (core::LC_CardBase* shown = demoCard_.Get()) shown->AutoClickCell();
            co_await engine::WaitForSeconds{callBallWait};
        }
        co_await engine::WaitForSeconds{kAfterLastBallWait};

        if (engine::GameObject* shown = demoCard_.Get() ? demoCard_->gameObject() : nullptr) engine::Object::Destroy(shown);
        demoCard_ = nullptr;
        framework::Debuger::Log("Again....");
    }
}

}  // namespace modes
