#pragma once
// Widget binder of the round summary "Prefabs/UIPanel/SummaryPanel": the background, the top-bar
// place holder, the result board with its puzzle area, the four reward rows under
// "Board/Award/Item", the two buttons, the burst template and the goose-food icons.
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace screens {

class SummaryPanelCtrl_Base : public framework::BasePanel {
public:
    // One reward row: its amount text, the parent of its flying icons and its doubling badge.
    class ItemReward_IC {
    public:
        explicit ItemReward_IC(engine::GameObject* row);
        engine::GameObject* self = nullptr;
        engine::Text* num = nullptr;
        engine::GameObject* flyList = nullptr;
        engine::GameObject* doubleImage = nullptr;
    };

    static inline const char* const kLayout = "Prefabs/UIPanel/SummaryPanel";

    engine::Image* _background = nullptr;
    engine::GameObject* _topBarAddto = nullptr;
    engine::GameObject* _board = nullptr;
    engine::Text* _bingoCount = nullptr;
    engine::GameObject* _puzzles = nullptr;
    engine::Text* _puzzleProcess = nullptr;
    engine::Text* _puzzleAwardValue = nullptr;
    engine::GameObject* _puzzleAddto = nullptr;
    engine::GameObject* _chipsPuzzleIcon = nullptr;
    engine::Text* _puzzleAwardHint = nullptr;
    engine::GameObject* _completeIcon = nullptr;
    engine::GameObject* _gradient = nullptr;
    engine::GameObject* _item = nullptr;
    engine::GameObject* _funBtnGroup = nullptr;
    engine::Button* _lobbyBtn = nullptr;
    engine::Button* _continueBtn = nullptr;
    engine::GameObject* _groundExplosion = nullptr;
    engine::GameObject* _sunIcon = nullptr;
    engine::GameObject* _grassIcon = nullptr;
    engine::GameObject* _eggIcon = nullptr;

    static const framework::CtrlBinder<SummaryPanelCtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }
    // One row holder per child of _item, in child order.
    std::vector<ItemReward_IC> MakeRewardRows() const;

    virtual void OnLobbyBtnClick() {}
    virtual void OnContinueBtnClick() {}
};

}  // namespace screens
