/*
 * A derived panel gets its widget pointers and event wiring from here and overrides the handlers
 * it needs. FindObjs is given the panel's game object and fills the pointers; InitUIEvent then
 * connects the events and is given no object to search, so FindObjs goes first.
 */
#pragma once
// Widget binder of the planner test panel ("Prefabs/DevTools/CardBingoTest"): its fields,
// buttons and texts, wired to handlers that do nothing here.
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace core {

class CardBingoTestCtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<CardBingoTestCtrl_Base>& Binder();
    // Dereferences gameObject(), so the panel must already have one.
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    // The empty bodies let a derived panel override just some of the handlers; the cast keeps the
    // unused parameter from raising a warning.
    virtual void OnStageInputFieldEndEdit(const std::string& content) { (void)content; }
    virtual void OnAddPBtnClick() {}
    virtual void OnRedueBtnClick() {}
    virtual void OnCardInputFieldEndEdit(const std::string& content) { (void)content; }
    virtual void OnRoundInputFieldEndEdit(const std::string& content) { (void)content; }
    virtual void OnStartButtonClick() {}
    virtual void OnCheckCreattButtonClick() {}
    virtual void OnSetBgBtnClick() {}

    // These pointers are null until FindObjs has run, and this class deletes none of the objects
    // behind them.
    engine::RectTransform* _backGround = nullptr;
    engine::InputField* _stageInputField = nullptr;
    engine::Button* _addPBtn = nullptr;
    engine::Button* _redueBtn = nullptr;
    engine::Text* _stageTypeTexdt = nullptr;
    engine::InputField* _cardInputField = nullptr;
    engine::InputField* _roundInputField = nullptr;
    engine::Button* _startButton = nullptr;
    engine::Text* _resultInfo = nullptr;
    engine::Button* _checkCreattButton = nullptr;
    engine::Text* _lifeRate = nullptr;
    engine::Button* _setBgBtn = nullptr;
    engine::Text* _setBgBtnText = nullptr;
};

}  // namespace core
