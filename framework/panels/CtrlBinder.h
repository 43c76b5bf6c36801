#pragma once
// The widget-binder mechanism behind every <Name>Ctrl_Base: a binder declares once, per field,
// the node path below the panel's root, the widget type taken from that node and, for
// interactive widgets, the handler to wire. The game's binders are generated from the marks of
// the layout scripts (tools/layouts/make_binders.py); a generated one reads:
//
//   static const auto binder = CtrlBinder<B>("BetPanelCtrl_Base", "Prefabs/UIPanel/BetPanel", {""})
//       .Node(&B::_costText, "Content/CostText")
//       .Click(&B::_playBtn, "Content/PlayBtn", &B::OnPlayBtnClick)
//       .Holder(B::PointItem_IC::Binder(), {"Content/Points/PointItem_Grass", "Content/Points/PointItem_Sun"});
//   void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
//   void InitUIEvent() { Binder().InitUIEvent(*this); }
//
// FindObjs sets every field (null when its node or widget is missing: one log line naming the
// layout and the path). InitUIEvent connects clicks to On<Node>Click(), toggles to
// On<Node>ValueChanged(bool), sliders to On<Node>ValueChanged(float) and input fields to
// On<Node>EndEdit(const std::string&); handlers are bound to the owner's life. Check lists what
// a built copy of the layout lacks, at every place of the layout where the binder's root sits (the
// third argument: paths from the layout's root, "" the root itself) and at every item of its
// nested holders; BinderRegistry keeps every binder for the layout test. A field of type
// GameObject* takes the node itself, RectTransform* its rectangle, any other component type
// the first such component on the node. Nested <Name>_IC holders use a CtrlBinder of their own
// with paths relative to the item's node.
#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace framework {

namespace binder_detail {
// The widget W of a node (the node itself for GameObject, its rectangle for RectTransform).
template <typename W>
W* WidgetOf(const engine::GameObject& node) {
    if constexpr (std::is_same_v<W, engine::GameObject>) return const_cast<engine::GameObject*>(&node);
    else if constexpr (std::is_same_v<W, engine::RectTransform>) return &node.Rect();
    else return node.GetComponent<W>();
}
template <typename W>
std::string WidgetName() {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(W).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(W).name();
    std::free(demangled);
    if (name.rfind("engine::", 0) == 0) name = name.substr(8);
    return name;
}
// The node at a slash path below root (the root itself for an empty path).
inline const engine::GameObject* NodeAt(const engine::GameObject& root, const std::string& path) {
    return path.empty() ? &root : root.Find(path);
}
}  // namespace binder_detail

template <typename Owner>
class CtrlBinder {
public:
    CtrlBinder(std::string name, std::string layoutPath, std::vector<std::string> placesInLayout = {""})
        : name_(std::move(name)), layout_(std::move(layoutPath)), places_(std::move(placesInLayout)) {}

    template <typename W>
    CtrlBinder& Node(W* Owner::*field, std::string path) {
        Add<W>(field, std::move(path), {});
        return *this;
    }
    CtrlBinder& Click(engine::Button* Owner::*field, std::string path, void (Owner::*handler)()) {
        Add<engine::Button>(field, std::move(path), [field, handler](Owner& owner) {
            if (engine::Button* w = owner.*field) w->onClick.Add(engine::Delegate<void()>::Bind(&owner, handler));
        });
        return *this;
    }
    CtrlBinder& Toggled(engine::Toggle* Owner::*field, std::string path, void (Owner::*handler)(bool)) {
        Add<engine::Toggle>(field, std::move(path), [field, handler](Owner& owner) {
            if (engine::Toggle* w = owner.*field) w->onValueChanged.Add(engine::Delegate<void(bool)>::Bind(&owner, handler));
        });
        return *this;
    }
    CtrlBinder& Slid(engine::Slider* Owner::*field, std::string path, void (Owner::*handler)(float)) {
        Add<engine::Slider>(field, std::move(path), [field, handler](Owner& owner) {
            if (engine::Slider* w = owner.*field) w->onValueChanged.Add(engine::Delegate<void(float)>::Bind(&owner, handler));
        });
        return *this;
    }
    CtrlBinder& EndEdit(engine::InputField* Owner::*field, std::string path, void (Owner::*handler)(const std::string&)) {
        Add<engine::InputField>(field, std::move(path), [field, handler](Owner& owner) {
            if (engine::InputField* w = owner.*field)
                w->onEndEdit.Add(engine::Delegate<void(const std::string&)>::Bind(&owner, handler));
        });
        return *this;
    }

    // A nested holder whose items sit at `items` (paths from this binder's root): checked with it.
    template <typename H>
    CtrlBinder& Holder(const CtrlBinder<H>& holder, std::vector<std::string> items) {
        holders_.push_back([&holder, items = std::move(items)](const engine::GameObject& root) {
            std::vector<std::string> problems;
            for (const std::string& path : items) {
                const engine::GameObject* item = binder_detail::NodeAt(root, path);
                if (!item) problems.push_back(holder.Name() + ": no item \"" + path + "\" in " + holder.LayoutPath());
                else for (auto& p : holder.CheckAt(*item)) problems.push_back(std::move(p));
            }
            return problems;
        });
        return *this;
    }

    const std::string& Name() const { return name_; }
    const std::string& LayoutPath() const { return layout_; }
    size_t BindingCount() const { return bindings_.size(); }

    void FindObjs(Owner& owner, const engine::GameObject& root) const {
        for (const auto& b : bindings_) {
            const engine::GameObject* node = binder_detail::NodeAt(root, b.path);
            if (!node) engine::Log::Error(name_ + ": layout " + layout_ + " has no node \"" + b.path + "\"");
            else if (!b.bind(owner, *node))
                engine::Log::Error(name_ + ": node \"" + b.path + "\" of layout " + layout_ + " has no " + b.widget);
            if (!node) b.clear(owner);
        }
    }
    void InitUIEvent(Owner& owner) const {
        for (const auto& b : bindings_)
            if (b.wire) b.wire(owner);
    }
    // What a built copy of the layout (`layoutRoot`, its root object) lacks, one text per problem.
    std::vector<std::string> Check(const engine::GameObject& layoutRoot) const {
        std::vector<std::string> problems;
        for (const std::string& place : places_) {
            const engine::GameObject* root = binder_detail::NodeAt(layoutRoot, place);
            if (!root) problems.push_back(name_ + ": no node \"" + place + "\" in " + layout_);
            else for (auto& p : CheckAt(*root)) problems.push_back(std::move(p));
        }
        return problems;
    }
    // What is missing below `root`, the node this binder binds from.
    std::vector<std::string> CheckAt(const engine::GameObject& root) const {
        std::vector<std::string> problems;
        for (const auto& b : bindings_) {
            const engine::GameObject* node = binder_detail::NodeAt(root, b.path);
            if (!node) problems.push_back(name_ + ": no node \"" + b.path + "\" in " + layout_);
            else if (!b.probe(*node)) problems.push_back(name_ + ": node \"" + b.path + "\" in " + layout_ + " has no " + b.widget);
        }
        for (const auto& check : holders_)
            for (auto& p : check(root)) problems.push_back(std::move(p));
        return problems;
    }

private:
    struct Binding {
        std::string path;
        std::string widget;
        std::function<bool(Owner&, const engine::GameObject&)> bind;
        std::function<void(Owner&)> clear;
        std::function<bool(const engine::GameObject&)> probe;
        std::function<void(Owner&)> wire;
    };
    template <typename W>
    void Add(W* Owner::*field, std::string path, std::function<void(Owner&)> wire) {
        Binding b;
        b.path = std::move(path);
        b.widget = binder_detail::WidgetName<W>();
        b.bind = [field](Owner& owner, const engine::GameObject& node) {
            owner.*field = binder_detail::WidgetOf<W>(node);
            return owner.*field != nullptr;
        };
        b.clear = [field](Owner& owner) { owner.*field = nullptr; };
        b.probe = [](const engine::GameObject& node) { return binder_detail::WidgetOf<W>(node) != nullptr; };
        b.wire = std::move(wire);
        bindings_.push_back(std::move(b));
    }

    std::string name_;
    std::string layout_;
    std::vector<std::string> places_;
    std::vector<Binding> bindings_;
    std::vector<std::function<std::vector<std::string>(const engine::GameObject&)>> holders_;
};

}  // namespace framework
