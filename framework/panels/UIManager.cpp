/*
 * Keeps one registry entry per panel key in m_allUIItem and sends opens and closes through it. A
 * registered open goes from OpenUI to Present when the entry's object is alive, and otherwise to
 * Build, which loads and instantiates the layout; both normally end in Show. openOrder_ holds the
 * registered keys in order of opening, and PopPanel walks it backwards. A close destroys the
 * object, hides it, or starts a coroutine that removes it after a wait. pendingClose marks that
 * wait, so reopening, hiding or destroying a panel has to cancel it first.
 */
#include "framework/panels/UIManager.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/Resources.h"
#include "framework/managers/Debuger.h"
#include "framework/helpers/SomeExtend.h"

namespace framework {
namespace {
// The one path whose layout LoadLayout holds on to in keepGO; other paths go to Resources on each
// call.
constexpr const char* kKeptLayout = "prefabs/common/dating";

// Starts the "Close" state on the first child's animator, when it has one; returns the state it
// showed before (empty without an animator).
std::string PlayCloseState(engine::GameObject* child) {
    auto* animator = child->GetComponent<engine::Animator>();
    if (!animator) return {};
    // Read before Play, because afterwards the animator could already report the closing state.
    std::string before = animator->CurrentStateName();
    animator->Play("Close");
    return before;
}

// A cancelled close shows the panel as it was before: the earlier state at its end.
void RestoreOpenState(engine::GameObject* panel, const std::string& stateBeforeClose) {
    // An empty state means the close found no animator, so there is nothing to put back.
    if (!panel || stateBeforeClose.empty() || panel->ChildCount() == 0) return;
    if (auto* animator = panel->Child(0)->GetComponent<engine::Animator>())
        if (animator->HasState(stateBeforeClose)) animator->Play(stateBeforeClose, 1.0f);
}
}  // namespace

engine::GameObject* UIManager::UIRoot() {
    // The cached reference gives null once its object is destroyed, and the lookup then runs
    // again.
    if (engine::GameObject* cached = m_UIRoot.Get()) return cached;
    engine::GameObject* canvas = engine::GameObject::FindInScenes("Canvas");
    m_UIRoot = canvas ? canvas->Find("UIRoot") : nullptr;
    return m_UIRoot.Get();
}

std::shared_ptr<const engine::LayoutAsset> UIManager::LoadLayout(const std::string& path) {
    if (path == kKeptLayout) {
        if (auto it = keepGO.find(path); it != keepGO.end()) return it->second;
        auto layout = engine::Resources::LoadLayout(path);
        // Only a successful load is kept, so a missing layout is looked up again on the next call.
        if (layout) keepGO[path] = layout;
        return layout;
    }
    return engine::Resources::LoadLayout(path);
}

void UIManager::LoadPrefab(const std::string& abName, const std::string& assetName,
                           const std::function<void(const std::vector<std::shared_ptr<const engine::LayoutAsset>>&)>& func) {
    (void)abName;
    auto layout = LoadLayout(assetName);
    std::vector<std::shared_ptr<const engine::LayoutAsset>> loaded;
    if (layout) loaded.push_back(std::move(layout));
    SomeExtend::MyInvoke(func, loaded);
}

engine::GameObject* UIManager::OpenUI(const GameAsset& asset, TypeEnsurer type, PanelCallback callback,
                                      engine::GameObject* parent) {
    Debuger::Log("OpenUI: " + asset.assetName + " " + asset.prefabName);
    const std::string key = asset.Key();
    if (auto it = m_allUIItem.find(key); it != m_allUIItem.end()) {
        UIItem& item = it->second;
        // Tested before uiObj, which stays empty until the build ends: a panel under construction
        // would otherwise look like a destroyed one and be built a second time.
        if (item.building) {
            engine::Log::Warning("OpenUI: " + key + " is already being built; this open is refused");
            return nullptr;
        }
        if (item.uiObj) return Present(key, item, std::move(type), std::move(callback), parent);
        // Destroyed by other means: forgotten, and built again below.
        DestroyAndForget(key);
    }
    return Build(asset, std::move(type), std::move(callback), parent);
}

engine::GameObject* UIManager::Present(const std::string& key, UIItem& item, TypeEnsurer type, PanelCallback callback,
                                       engine::GameObject* parent) {
    // Comes first, since the running wait would otherwise destroy the panel just after it was
    // reopened.
    CancelPendingClose(item);
    item.uiObj.Get()->SetActive(true);
    // The new ensurer and callback replace the earlier ones even when empty, so reopening without
    // a callback does not run the old one.
    item.type = std::move(type);
    item.callBack = std::move(callback);
    item.parent = parent;
    NoteOpened(key);
    Show(item);
    return item.uiObj.Get();
}

engine::GameObject* UIManager::Build(const GameAsset& asset, TypeEnsurer type, PanelCallback callback,
                                     engine::GameObject* parent) {
    std::shared_ptr<const engine::LayoutAsset> layout;
    // The lambda writes to a local by reference and the result is read right below, so this relies
    // on LoadPrefab calling it before returning.
    LoadPrefab("", asset.prefabName, [&](const auto& loaded) {
        if (!loaded.empty()) layout = loaded.front();
    });
    // Leaves before the entry is made, so a missing layout does not touch the registry.
    if (!layout) return nullptr;
    const std::string key = asset.Key();
    // The entry exists, marked as building, while the layout is instantiated: code run by the
    // build (Awake, OnEnable) sees the key as taken. Entries of a std::map stay put while others
    // are added or removed, and this one is not removed during its build (closes are deferred).
    UIItem& item = m_allUIItem[key];
    item.budleName = asset.assetName;
    item.prefabName = asset.prefabName;
    item.type = std::move(type);
    item.callBack = std::move(callback);
    item.parent = parent;
    item.building = true;
    engine::GameObject* under = parent ? parent : UIRoot();
    engine::GameObject* instance = engine::Layout::Instantiate(*layout, under, false);
    // Cleared before CarryOut runs; with the flag still set, DestroyAndForget would only defer the
    // close again.
    item.building = false;
    item.uiObj = instance;
    const UIItem::DeferredClose close = std::exchange(item.closeAfterBuild, UIItem::DeferredClose::None);
    // The key is not in openOrder_ yet, so erasing the map entry is the whole cleanup. A close
    // deferred during the failed build is dropped with it.
    if (!instance) {
        m_allUIItem.erase(key);
        return nullptr;
    }
    // Recorded even when a close is waiting: a hidden panel stays registered and needs its place
    // in the order, and the destroying paths remove the key again.
    NoteOpened(key);
    if (close != UIItem::DeferredClose::None) {
        CarryOut(key, close);
        // Looked up afresh because CarryOut may have erased the entry. The result is null after
        // Destroy, the inactive object after Hide, and the still closing panel while an animated
        // close runs.
        return Find(asset);
    }
    Show(item);
    return item.uiObj.Get();
}

// A true result tells the caller to stop. The last request wins: Hide followed by Destroy during
// one build ends in Destroy.
bool UIManager::DeferIfBuilding(UIItem& item, UIItem::DeferredClose close) {
    if (!item.building) return false;
    item.closeAfterBuild = close;
    return true;
}

void UIManager::CarryOut(const std::string& key, UIItem::DeferredClose close) {
    auto it = m_allUIItem.find(key);
    if (it == m_allUIItem.end()) return;
    switch (close) {
        case UIItem::DeferredClose::None: break;
        case UIItem::DeferredClose::Animated: StartAnimatedClose(key, it->second); break;
        case UIItem::DeferredClose::Destroy: DestroyAndForget(key); break;
        case UIItem::DeferredClose::Hide:
            if (engine::GameObject* go = it->second.uiObj.Get()) go->SetActive(false);
            break;
    }
}

// The ensurer runs before the callback, so the callback can already fetch the component. Both run
// on each presented open, not just the first.
void UIManager::Show(UIItem& item) {
    engine::GameObject* go = item.uiObj.Get();
    if (!go) return;
    go->SetAsLastSibling();
    if (item.type) item.type(go);
    SomeExtend::MyInvoke(item.callBack, go);
}

// Unlike Build, passes a null parent on as it is instead of using UIRoot(). Find, Close, CloseAll
// and PopPanel do not see the copy, so the caller has to keep the pointer and destroy it.
engine::GameObject* UIManager::OpenUI(const GameAsset& asset, engine::GameObject* parent) {
    auto layout = LoadLayout(asset.prefabName);
    if (!layout) return nullptr;
    engine::GameObject* instance = engine::Layout::Instantiate(*layout, parent, false);
    if (instance) instance->SetAsLastSibling();
    return instance;
}

// Moves the key to the end and keeps it there once: with A, B, C, reopening A gives B, C, A, and
// PopPanel tries A first.
void UIManager::NoteOpened(const std::string& key) {
    std::erase(openOrder_, key);
    openOrder_.push_back(key);
}

void UIManager::CancelPendingClose(UIItem& item) {
    if (!item.pendingClose) return;
    StopCoroutine(item.pendingClose);
    // IsClosing and Close read this handle, so it must be emptied for a later animated close to
    // start.
    item.pendingClose = {};
    RestoreOpenState(item.uiObj.Get(), item.stateBeforeClose);
}

// The key must not refer to a string inside m_allUIItem or openOrder_, because it is still used
// after the map entry is erased. Callers pass a copy of their own.
void UIManager::DestroyAndForget(const std::string& key) {
    auto it = m_allUIItem.find(key);
    if (it == m_allUIItem.end() || DeferIfBuilding(it->second, UIItem::DeferredClose::Destroy)) return;
    CancelPendingClose(it->second);
    if (engine::GameObject* go = it->second.uiObj.Get()) engine::Object::Destroy(go);
    m_allUIItem.erase(it);
    std::erase(openOrder_, key);
}

void UIManager::Close(const GameAsset& asset, bool hanAnim) {
    const std::string key = asset.Key();
    auto it = m_allUIItem.find(key);
    if (it == m_allUIItem.end()) return;
    // Also cuts a running animated close short, since DestroyAndForget cancels the wait.
    if (!hanAnim) {
        DestroyAndForget(key);
        return;
    }
    UIItem& item = it->second;
    if (DeferIfBuilding(item, UIItem::DeferredClose::Animated)) return;
    if (item.pendingClose) return;  // already closing: the running wait ends it
    StartAnimatedClose(key, item);
}

void UIManager::StartAnimatedClose(const std::string& key, UIItem& item) {
    engine::GameObject* panel = item.uiObj.Get();
    engine::GameObject* child = panel && panel->ChildCount() > 0 ? panel->Child(0) : nullptr;
    // A dead panel or one without children has nothing to animate and goes at once. A child
    // without an animator still gets the full wait.
    if (!child) {
        DestroyAndForget(key);
        return;
    }
    item.stateBeforeClose = PlayCloseState(child);
    engine::Ref<engine::GameObject> captured = panel;
    // The coroutine captures the key and a reference to the panel, not the item, because the entry
    // may be erased or replaced during the wait.
    item.pendingClose = StartCoroutine(std::function<engine::Coroutine()>([this, key, captured]() -> engine::Coroutine {
        co_await engine::WaitForSeconds{kCloseAnimSeconds};
        auto it = m_allUIItem.find(key);
        // Only the captured panel is closed; a panel registered later under the key stays.
        if (it != m_allUIItem.end() && it->second.uiObj == captured) {
            it->second.pendingClose = {};
            m_allUIItem.erase(it);
            std::erase(openOrder_, key);
        }
        if (engine::GameObject* go = captured.Get()) engine::Object::Destroy(go);
    }));
}

// With isDestroy false the panel is only hidden and its entry stays, so the next OpenUI presents
// the same object instead of building it.
void UIManager::CloseQuick(const GameAsset& asset, bool isDestroy, bool isDestroyAb) {
    (void)isDestroyAb;
    const std::string key = asset.Key();
    auto it = m_allUIItem.find(key);
    if (it == m_allUIItem.end()) return;
    if (isDestroy) {
        DestroyAndForget(key);
        return;
    }
    if (DeferIfBuilding(it->second, UIItem::DeferredClose::Hide)) return;
    // Without this the wait would go on and destroy the panel that was meant to stay hidden.
    CancelPendingClose(it->second);
    if (engine::GameObject* go = it->second.uiObj.Get()) go->SetActive(false);
}

void UIManager::CloseAll(bool isDestroy, bool isDestroyAb) {
    if (!isDestroy) {
        for (auto& [key, item] : m_allUIItem) {
            if (DeferIfBuilding(item, UIItem::DeferredClose::Hide)) continue;
            CancelPendingClose(item);
            if (engine::GameObject* go = item.uiObj.Get()) go->SetActive(false);
        }
        return;
    }
    // Keys are copied first because DestroyAndForget erases from the map. A panel still being
    // built survives this loop and is destroyed when its build ends.
    std::vector<std::string> keys;
    for (const auto& [key, item] : m_allUIItem) keys.push_back(key);
    for (const auto& key : keys) DestroyAndForget(key);
    if (isDestroyAb) engine::Resources::UnloadUnusedAssets();
}

// Skips entries that are closing, being built, destroyed or hidden. With A, B, C opened in that
// order, C closing and B hidden, the call closes A.
void UIManager::PopPanel() {
    for (auto it = openOrder_.rbegin(); it != openOrder_.rend(); ++it) {
        auto found = m_allUIItem.find(*it);
        if (found == m_allUIItem.end() || found->second.pendingClose || found->second.building) continue;
        engine::GameObject* go = found->second.uiObj.Get();
        if (!go || !go->ActiveSelf()) continue;
        // A copy, because StartAnimatedClose can reach DestroyAndForget, which erases the string
        // the iterator points to. The loop must not continue after that call.
        const std::string key = *it;
        StartAnimatedClose(key, found->second);
        return;
    }
}

// Hidden and closing panels are still returned; a panel being built gives null until its build
// ends.
engine::GameObject* UIManager::Find(const GameAsset& asset) const {
    auto it = m_allUIItem.find(asset.Key());
    return it == m_allUIItem.end() ? nullptr : it->second.uiObj.Get();
}

bool UIManager::IsClosing(const GameAsset& asset) const {
    auto it = m_allUIItem.find(asset.Key());
    return it != m_allUIItem.end() && static_cast<bool>(it->second.pendingClose);
}

}  // namespace framework
