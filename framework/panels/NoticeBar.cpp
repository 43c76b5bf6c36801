/*
 * Show gets the bar from LiveBar, which reuses the stored one or builds it; Hide and Shown only
 * inspect what is stored and never build. All three return early without a current engine, before
 * reaching State(), whose data is held per engine.
 */
#include "framework/panels/NoticeBar.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace framework {
namespace {
// The engine's bar: its root object (owned by the engine's persistent scene) and its text.
struct BarState {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> text;
    bool reportedMissing = false;
};
BarState& State() { return engine::Engine::Local<BarState>(); }

// The live bar, built from its layout when there is none; null when the layout is missing.
BarState* LiveBar() {
    BarState& state = State();
    // Both references must be live for reuse, since Show writes through each of them.
    if (state.root && state.text) return &state;
    engine::UiSystem::Install();
    engine::GameObject* root = engine::Layout::Instantiate(NoticeBar::kLayout, nullptr);
    engine::GameObject* label = root ? root->Find(NoticeBar::kTextPath) : nullptr;
    engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr;
    // Null here covers three failures: no layout, no text node, or a node without a Text. Only the
    // last two leave a root to destroy.
    if (!text) {
        if (root) engine::Object::Destroy(root);
        // The flag limits the error to one per engine, but each later Show still tries to build
        // again.
        if (!state.reportedMissing)
            engine::Log::Error(std::string("The notice bar's layout ") + NoticeBar::kLayout + " is missing or has no " +
                               NoticeBar::kTextPath);
        state.reportedMissing = true;
        return nullptr;
    }
    engine::Engine::Current().DontDestroyOnLoad(root);
    root->AddComponent<NoticeBar>();
    // Stored only once the text is known to exist, so a failed build never replaces the stored
    // references.
    state.root = root;
    state.text = text;
    return &state;
}
}  // namespace

void NoticeBar::Show(const std::string& text) {
    if (!engine::Engine::TryCurrent()) return;
    BarState* bar = LiveBar();
    if (!bar) return;
    bar->text->SetText(text);
    bar->root->SetActive(true);
}

void NoticeBar::Hide() {
    if (!engine::Engine::TryCurrent()) return;
    // Hiding deactivates the object and keeps it, so the next Show can reuse it.
    if (BarState& state = State(); state.root) state.root->SetActive(false);
}

std::string NoticeBar::Shown() {
    if (!engine::Engine::TryCurrent()) return {};
    const BarState& state = State();
    // The widget keeps its old text after Hide, so the root's active flag decides whether that
    // text counts as shown.
    return state.root && state.text && state.root->ActiveSelf() ? state.text->GetText() : std::string();
}

}  // namespace framework
