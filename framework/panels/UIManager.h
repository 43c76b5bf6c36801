#pragma once
// The panel manager. OpenUI opens a catalogue panel under the UI root ("Canvas/UIRoot"), or
// under a given parent, keeping at most one registered instance per GameAsset key: opening
// it again re-uses the live object, makes it active and brings it to the top of its siblings.
// Close destroys it, at once or after the 0.5 s closing animation ("Close" state on the first
// child's animator). Reopening during that wait cancels the pending close; a pending close only
// ever destroys the object it captured. PopPanel closes the most recently opened registered
// panel that is still open. A missing layout opens nothing (null).
//
// The registry entry of a key is the only state of its panel: a live entry is presented, a dead
// one (its object destroyed by other means) is forgotten and built again, and a key that is
// being built (OpenUI reached again from the panel's own Awake) refuses the nested open with a
// log line and gives null. A close asked for while the panel is built is carried out when the
// build ends, in place of presenting it (its callback does not run).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Object.h"
#include "framework/panels/GameAsset.h"
#include "framework/managers/SingleObject.h"

namespace framework {

class UIManager : public SingleObject<UIManager> {
public:
    using PanelCallback = std::function<void(engine::GameObject*)>;
    // Ensures a component type on a panel (see EnsureComponent).
    using TypeEnsurer = std::function<void(engine::GameObject*)>;
    template <typename T>
    static TypeEnsurer EnsureComponent() {
        return [](engine::GameObject* go) { go->GetOrAddComponent<T>(); };
    }

    class UIItem {
    public:
        std::string budleName;
        std::string prefabName;
        PanelCallback callBack;
        TypeEnsurer type;
        engine::Ref<engine::GameObject> uiObj;
        engine::Ref<engine::GameObject> parent;
        engine::CoroutineHandle pendingClose;  // a running animated close, if any
        std::string stateBeforeClose;          // the animator state shown before that close
        bool building = false;                 // its layout is being instantiated
        // A close asked for during the build, carried out when it ends.
        enum class DeferredClose { None, Animated, Destroy, Hide } closeAfterBuild = DeferredClose::None;
    };

    static constexpr float kCloseAnimSeconds = 0.5f;

    engine::GameObject* OpenUI(const GameAsset& asset, TypeEnsurer type = {}, PanelCallback callback = {},
                               engine::GameObject* parent = nullptr);
    engine::GameObject* PushPanel(const GameAsset& asset, TypeEnsurer type = {}, PanelCallback callback = {},
                                  engine::GameObject* parent = nullptr) {
        return OpenUI(asset, std::move(type), std::move(callback), parent);
    }
    // An unregistered copy of the layout under parent.
    engine::GameObject* OpenUI(const GameAsset& asset, engine::GameObject* parent);
    void Close(const GameAsset& asset, bool hanAnim);
    void CloseQuick(const GameAsset& asset, bool isDestroy = true, bool isDestroyAb = false);
    void CloseAll(bool isDestroy = true, bool isDestroyAb = false);
    void PopPanel();

    // The live registered panel object of an asset, or null.
    engine::GameObject* Find(const GameAsset& asset) const;
    bool IsClosing(const GameAsset& asset) const;

    static engine::GameObject* UIRoot();
    // Loads the layout at assetName and hands it to func as a one-element list (empty when
    // missing); abName is ignored.
    void LoadPrefab(const std::string& abName, const std::string& assetName,
                    const std::function<void(const std::vector<std::shared_ptr<const engine::LayoutAsset>>&)>& func);

private:
    void Show(UIItem& item);
    engine::GameObject* Present(const std::string& key, UIItem& item, TypeEnsurer type, PanelCallback callback,
                                engine::GameObject* parent);
    engine::GameObject* Build(const GameAsset& asset, TypeEnsurer type, PanelCallback callback, engine::GameObject* parent);
    void CarryOut(const std::string& key, UIItem::DeferredClose close);
    // Records a close of a panel being built; false when the panel is not being built.
    static bool DeferIfBuilding(UIItem& item, UIItem::DeferredClose close);
    std::shared_ptr<const engine::LayoutAsset> LoadLayout(const std::string& path);
    void CancelPendingClose(UIItem& item);
    void DestroyAndForget(const std::string& key);
    void StartAnimatedClose(const std::string& key, UIItem& item);
    void NoteOpened(const std::string& key);

    std::map<std::string, UIItem> m_allUIItem;
    std::map<std::string, std::shared_ptr<const engine::LayoutAsset>> keepGO;
    std::vector<std::string> openOrder_;  // registered keys, least recently opened first
    static inline engine::Ref<engine::GameObject> m_UIRoot;
};

}  // namespace framework
