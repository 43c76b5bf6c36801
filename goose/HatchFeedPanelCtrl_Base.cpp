/*
 * Maps the hatch-and-feed screen's widget fields to node paths in its layout, through one table
 * for the screen and one for each stage content. A table is built once and then used in two ways:
 * to fill the pointers of a live screen or holder, and to check the layout against its paths. The
 * screen's paths start at the layout's root and a holder's at its content node, so a node moved or
 * renamed in the layout needs its string changed here.
 */
#include "goose/HatchFeedPanelCtrl_Base.h"

#include "framework/panels/BinderRegistry.h"

namespace goose {

using framework::CtrlBinder;
using Base = HatchFeedPanelCtrl_Base;

namespace {
// A holder's binder checked against the content node it is built from.
template <typename Holder>
void RegisterHolder(const std::string& name, const std::string& contentPath) {
    // The check is handed over as a callback that may run after this function has returned, so the
    // lambda keeps its own copies of both strings; references could dangle, as the callers pass
    // temporaries.
    framework::BinderRegistry::Register(
        {name, Base::kLayout, [name, contentPath](const engine::GameObject& root) -> std::vector<std::string> {
             // A holder's paths are relative to its content: "Progess/Bar_fill" with contentPath
             // "Content/HatchEggContent" means Content/HatchEggContent/Progess/Bar_fill in the
             // layout.
             const engine::GameObject* item = root.Find(contentPath);
             // A missing content node gives this one message; going on would dereference null.
             if (!item) return {name + ": no node \"" + contentPath + "\" in " + Base::kLayout};
             return Holder::Binder().Check(*item);
         }});
}
}  // namespace

// The table is a function-local static, built at the first call and shared by every instance
// afterwards, which works because it holds pointers to members and not to a particular screen. The
// click handlers are virtual, so a call through &Base::OnCloseBtnClick reaches the override in
// HatchFeedPanel.
const CtrlBinder<Base>& Base::Binder() {
    static const auto binder = CtrlBinder<Base>("HatchFeedPanelCtrl_Base", kLayout)
                                   .Node(&Base::_content, "Content")
                                   .Click(&Base::_closeBtn, "Content/CloseBtn", &Base::OnCloseBtnClick)
                                   .Node(&Base::_hatchEggContent, "Content/HatchEggContent")
                                   .Node(&Base::_hatchGoslingContent, "Content/HatchGoslingContent")
                                   .Node(&Base::_geeseContent, "Content/GeeseContent")
                                   .Node(&Base::_raycast, "Raycast")
                                   .Click(&Base::_addOneDayDebug, "AddOneDayDebug", &Base::OnAddOneDayDebugClick)
                                   .Click(&Base::_hatchSuccessDebug, "HatchSuccessDebug", &Base::OnHatchSuccessDebugClick)
                                   .Click(&Base::_addFood, "AddFood", &Base::OnAddFoodClick)
                                   .Click(&Base::_hatchLast, "HatchLast", &Base::OnHatchLastClick);
    return binder;
}

// A null content leaves each pointer at its null default; otherwise the widgets are looked up
// once, here.
Base::HatchEggContent_IC::HatchEggContent_IC(engine::GameObject* item) {
    if (item) Binder().FindObjs(*this, *item);
}

const CtrlBinder<Base::HatchEggContent_IC>& Base::HatchEggContent_IC::Binder() {
    using IC = HatchEggContent_IC;
    // Buttons in a holder are bound with Node, not Click, so filling the holder names no handler
    // for them; the screen has to wire them itself. The empty path of `self` stands for the
    // content node. Names such as "Progess" are lookup keys and change only together with the
    // layout.
    static const auto binder = CtrlBinder<IC>("HatchFeedPanelCtrl_Base.HatchEggContent_IC", kLayout)
                                   .Node(&IC::self, "")
                                   .Node(&IC::light, "Light")
                                   .Node(&IC::normalEgg, "NormalEgg")
                                   .Node(&IC::frozenEgg, "FrozenEgg")
                                   .Node(&IC::descript, "Descript")
                                   .Node(&IC::progess, "Progess")
                                   .Node(&IC::bar_fill, "Progess/Bar_fill")
                                   .Node(&IC::progessText, "Progess/ProgessText")
                                   .Node(&IC::btns, "Btns")
                                   .Node(&IC::hatchBtn, "Btns/HatchBtn")
                                   .Node(&IC::watchAdBtn, "Btns/WatchAdBtn")
                                   .Node(&IC::payRescueBtn, "Btns/PayRescueBtn  ")
                                   .Node(&IC::sunIcon, "SunIcon")
                                   .Node(&IC::hatchAfter, "HatchAfter")
                                   .Node(&IC::hatchAfterCountDown, "HatchAfter/HatchAfterCountDown");
    return binder;
}

Base::HatchGoslingContent_IC::HatchGoslingContent_IC(engine::GameObject* item) {
    if (item) Binder().FindObjs(*this, *item);
}

const CtrlBinder<Base::HatchGoslingContent_IC>& Base::HatchGoslingContent_IC::Binder() {
    using IC = HatchGoslingContent_IC;
    // The two armature nodes are bound as plain objects; code that plays an animation has to fetch
    // the armature component from them.
    static const auto binder = CtrlBinder<IC>("HatchFeedPanelCtrl_Base.HatchGoslingContent_IC", kLayout)
                                   .Node(&IC::self, "")
                                   .Node(&IC::grassBoard, "GrassBoard")
                                   .Node(&IC::sickGosee, "SickGosee")
                                   .Node(&IC::goseeArmature, "GoseeArmature")
                                   .Node(&IC::growthGooseArmature, "GrowthGooseArmature")
                                   .Node(&IC::descript, "Descript")
                                   .Node(&IC::progess, "Progess")
                                   .Node(&IC::bar_fill, "Progess/Bar_fill")
                                   .Node(&IC::progessText, "Progess/ProgessText")
                                   .Node(&IC::btns, "Btns")
                                   .Node(&IC::hatchBtn, "Btns/HatchBtn")
                                   .Node(&IC::watchAdBtn, "Btns/WatchAdBtn")
                                   .Node(&IC::payRescueBtn, "Btns/PayRescueBtn")
                                   .Node(&IC::hatchAfter, "HatchAfter")
                                   .Node(&IC::hatchAfterCountDown, "HatchAfter/HatchAfterCountDown");
    return binder;
}

Base::GeeseContent_IC::GeeseContent_IC(engine::GameObject* item) {
    if (item) Binder().FindObjs(*this, *item);
}

const CtrlBinder<Base::GeeseContent_IC>& Base::GeeseContent_IC::Binder() {
    using IC = GeeseContent_IC;
    // The rescue buttons sit under separate parents here: resuceCostBtn under "ResuceWantToTalk",
    // videoBtn and payRescueBtn under "VideoWantToTalk". In the other two stages the rescue
    // buttons share "Btns" with the hatch button.
    static const auto binder = CtrlBinder<IC>("HatchFeedPanelCtrl_Base.GeeseContent_IC", kLayout)
                                   .Node(&IC::self, "")
                                   .Node(&IC::grassBoard, "GrassBoard")
                                   .Node(&IC::resuceWantToTalk, "ResuceWantToTalk")
                                   .Node(&IC::resuceCostBtn, "ResuceWantToTalk/ResuceCostBtn")
                                   .Node(&IC::videoWantToTalk, "VideoWantToTalk")
                                   .Node(&IC::videoBtn, "VideoWantToTalk/VideoBtn")
                                   .Node(&IC::payRescueBtn, "VideoWantToTalk/PayRescueBtn")
                                   .Node(&IC::adultGooseArmature, "AdultGooseArmature")
                                   .Node(&IC::feedDescript, "FeedDescript")
                                   .Node(&IC::feedBtn, "FeedBtn")
                                   .Node(&IC::exChangeDescript, "ExChangeDescript")
                                   .Node(&IC::goldEgg, "ExChangeDescript/GoldEgg")
                                   .Node(&IC::exChangeBtn, "ExChangeBtn")
                                   .Node(&IC::hatchAfter, "HatchAfter")
                                   .Node(&IC::hatchAfterCountDown, "HatchAfter/HatchAfterCountDown")
                                   .Node(&IC::progess, "Progess")
                                   .Node(&IC::bar_fill, "Progess/Bar_fill");
    return binder;
}

// The content paths here repeat the ones bound to _hatchEggContent, _hatchGoslingContent and
// _geeseContent in Base::Binder, so the two places change together. Otherwise the check would look
// at a different node from the one the screen binds.
void Base::RegisterBinders() {
    framework::BinderRegistry::Add(Binder());
    RegisterHolder<HatchEggContent_IC>(HatchEggContent_IC::Binder().Name(), "Content/HatchEggContent");
    RegisterHolder<HatchGoslingContent_IC>(HatchGoslingContent_IC::Binder().Name(), "Content/HatchGoslingContent");
    RegisterHolder<GeeseContent_IC>(GeeseContent_IC::Binder().Name(), "Content/GeeseContent");
}

}  // namespace goose
