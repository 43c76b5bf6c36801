/*
 * Gives the hatch-and-feed screen its widget pointers and overridable click handlers. FindObjs
 * comes first and fills the screen's own pointers; the stage contents found there are what the
 * holders are constructed from, and InitUIEvent then connects the screen's buttons. The pointers
 * refer to nodes of the instantiated layout and are not owned here, so they are valid only as long
 * as that layout lives.
 */
#pragma once
// Widget binder of the hatch-and-feed screen (layout "Prefabs/UIPanel/HatchFeedPanel"): the
// close button, the three stage contents, the touch blocker and the four developer buttons,
// each button wired to an empty handler the screen overrides; and one holder per stage content
// with the widgets below it (paths relative to the content's node).
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace goose {

class HatchFeedPanelCtrl_Base : public framework::BasePanel {
public:
    static inline const std::string kLayout = "Prefabs/UIPanel/HatchFeedPanel";

    // A snapshot of pointers taken at construction: a node destroyed or replaced later leaves its
    // pointer stale, and a new holder has to be built.
    class HatchEggContent_IC {
    public:
        // explicit keeps a bare GameObject pointer from turning into a holder, with its whole set
        // of lookups, by implicit conversion.
        explicit HatchEggContent_IC(engine::GameObject* item);
        static const framework::CtrlBinder<HatchEggContent_IC>& Binder();
        engine::GameObject* self = nullptr;
        engine::GameObject* light = nullptr;
        engine::GameObject* normalEgg = nullptr;
        engine::GameObject* frozenEgg = nullptr;
        engine::Text* descript = nullptr;
        engine::GameObject* progess = nullptr;
        engine::Image* bar_fill = nullptr;
        engine::Text* progessText = nullptr;
        engine::GameObject* btns = nullptr;
        engine::Button* hatchBtn = nullptr;
        engine::Button* watchAdBtn = nullptr;
        engine::Button* payRescueBtn = nullptr;
        engine::GameObject* sunIcon = nullptr;
        engine::GameObject* hatchAfter = nullptr;
        engine::Text* hatchAfterCountDown = nullptr;
    };

    // Like the egg holder it has progessText, bar_fill, btns, hatchAfter and hatchAfterCountDown,
    // the widgets ShowGrowthAndDay takes as arguments, so both stages can feed that one helper.
    class HatchGoslingContent_IC {
    public:
        explicit HatchGoslingContent_IC(engine::GameObject* item);
        static const framework::CtrlBinder<HatchGoslingContent_IC>& Binder();
        engine::GameObject* self = nullptr;
        engine::GameObject* grassBoard = nullptr;
        engine::GameObject* sickGosee = nullptr;
        engine::GameObject* goseeArmature = nullptr;
        engine::GameObject* growthGooseArmature = nullptr;
        engine::Text* descript = nullptr;
        engine::GameObject* progess = nullptr;
        engine::Image* bar_fill = nullptr;
        engine::Text* progessText = nullptr;
        engine::GameObject* btns = nullptr;
        engine::Button* hatchBtn = nullptr;
        engine::Button* watchAdBtn = nullptr;
        engine::Button* payRescueBtn = nullptr;
        engine::GameObject* hatchAfter = nullptr;
        engine::Text* hatchAfterCountDown = nullptr;
    };

    // Has neither btns nor progessText, so code shared with the other stages cannot count on a
    // button group or a growth text here; feedBtn and exChangeBtn stand directly below the content
    // node.
    class GeeseContent_IC {
    public:
        explicit GeeseContent_IC(engine::GameObject* item);
        static const framework::CtrlBinder<GeeseContent_IC>& Binder();
        engine::GameObject* self = nullptr;
        engine::GameObject* grassBoard = nullptr;
        engine::GameObject* resuceWantToTalk = nullptr;
        engine::Button* resuceCostBtn = nullptr;
        engine::GameObject* videoWantToTalk = nullptr;
        engine::Button* videoBtn = nullptr;
        engine::Button* payRescueBtn = nullptr;
        engine::GameObject* adultGooseArmature = nullptr;
        engine::Text* feedDescript = nullptr;
        engine::Button* feedBtn = nullptr;
        engine::Text* exChangeDescript = nullptr;
        engine::GameObject* goldEgg = nullptr;
        engine::Button* exChangeBtn = nullptr;
        engine::GameObject* hatchAfter = nullptr;
        engine::Text* hatchAfterCountDown = nullptr;
        engine::GameObject* progess = nullptr;
        engine::Image* bar_fill = nullptr;
    };

    static const framework::CtrlBinder<HatchFeedPanelCtrl_Base>& Binder();
    // Adds this binder and the three holders' binders to the layout check.
    static void RegisterBinders();

    // Dereferences gameObject(), so it can run only once the component is attached to one.
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    // Comes after FindObjs, because the click entries work on the button pointers that call fills.
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    // Empty rather than pure virtual, so a derived screen overrides just the clicks it handles and
    // can still be created.
    virtual void OnCloseBtnClick() {}
    virtual void OnAddOneDayDebugClick() {}
    virtual void OnHatchSuccessDebugClick() {}
    virtual void OnAddFoodClick() {}
    virtual void OnHatchLastClick() {}

    // Null until FindObjs has run.
    engine::GameObject* _content = nullptr;
    engine::Button* _closeBtn = nullptr;
    engine::GameObject* _hatchEggContent = nullptr;
    engine::GameObject* _hatchGoslingContent = nullptr;
    engine::GameObject* _geeseContent = nullptr;
    engine::GameObject* _raycast = nullptr;
    engine::Button* _addOneDayDebug = nullptr;
    engine::Button* _hatchSuccessDebug = nullptr;
    engine::Button* _addFood = nullptr;
    engine::Button* _hatchLast = nullptr;
};

}  // namespace goose
