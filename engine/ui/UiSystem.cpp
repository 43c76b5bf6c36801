/*
 * Takes the UI from screen size to draw list: root canvases are sized, layouts are rebuilt, then
 * draw items are collected. Two frame stamps, laidOutFrame_ and builtFrame_, let several callers
 * in one frame share that work. The screen size is kept per engine and can be set without a
 * UiSystem.
 */
#include "engine/ui/UiSystem.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {
namespace {
// The screen size of the running engine: a new engine starts at the reference size.
struct ScreenState {
    Vector2 pixels = CanvasScaler::kReferenceResolution;
};
Vector2& Screen() { return Engine::Local<ScreenState>().pixels; }
}  // namespace

UiSystem* UiSystem::Install() {
    if (UiSystem* existing = Current()) return existing;
    GameObject* go = GameObject::Create("EventSystem");
    Engine::Current().DontDestroyOnLoad(go);
    go->AddComponent<EventSystem>();
    return go->AddComponent<UiSystem>();
}

UiSystem* UiSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindObjectOfType<UiSystem>() : nullptr;
}

void UiSystem::SetScreenSize(Vector2 pixels) {
    // Both sides must be positive, so a size such as 800 x 0 keeps the previous one.
    if (pixels.x > 0 && pixels.y > 0) Screen() = pixels;
}

Vector2 UiSystem::ScreenSize() { return Screen(); }

void UiSystem::UpdateCanvases() {
    const Vector2 screen = Screen();
    for (Canvas* canvas : CanvasWalker::DrawOrder()) {
        if (!canvas->IsRootCanvas()) continue;
        GameObject* go = canvas->gameObject();
        if (auto* scaler = go->GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
            scaler->Apply(screen);
        else if (!go->Parent())
            CanvasScaler::SpanCanvas(go->Rect(), screen);  // screen pixels are canvas units
    }
    // Comes after the loop because layouts depend on the canvas sizes set there.
    LayoutRebuilder::RebuildAll();
}

void UiSystem::BuildDrawList(DrawList& list) {
    list.Clear();
    bool sized = false;
    for (Canvas* canvas : CanvasWalker::DrawOrder()) {
        if (canvas->IsRootCanvas()) {
            // The first root canvas in draw order sets the size for the whole list; without one
            // the screen size is used.
            list.canvasSize = canvas->transform().Size();
            sized = true;
            break;
        }
    }
    if (!sized) list.canvasSize = Screen();
    CanvasWalker::AppendDrawItems(list);
}

void UiSystem::LayOutFrame() {
    if (laidOutFrame_ == Time::FrameCount()) return;
    UpdateCanvases();
    laidOutFrame_ = Time::FrameCount();
}

const DrawList& UiSystem::BuildFrame() {
    // Skips the stamp checks, so changes made after this frame's layout are picked up;
    // FrameDrawList then returns this result for the rest of the frame.
    UpdateCanvases();
    laidOutFrame_ = Time::FrameCount();
    BuildDrawList(list_);
    builtFrame_ = Time::FrameCount();
    return list_;
}

const DrawList& UiSystem::FrameDrawList() {
    if (builtFrame_ != Time::FrameCount()) {
        LayOutFrame();
        BuildDrawList(list_);
        builtFrame_ = Time::FrameCount();
    }
    return list_;
}

void UiSystem::Awake() {
    // Lays out in the Render stage even if nobody asks for a draw list, and does nothing when the
    // frame is already laid out.
    stageId_ = Engine::Current().AddStage(FrameStage::Render, [this] { LayOutFrame(); }, this);
}

}  // namespace engine
