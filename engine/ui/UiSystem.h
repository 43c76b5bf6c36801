#pragma once
// Owns the frame's UI work. Once per frame, at FrameStage::Render (before the renderer draws),
// it sizes every root canvas for the screen (through its CanvasScaler), lays out the layout
// groups and content size fitters, and builds one DrawList from all canvases (CanvasWalker).
// The renderer reads FrameDrawList(), which builds the list first when this frame's has not been
// built yet, so the order of the Render stage systems does not matter.
// Install() makes the persistent object "EventSystem" carrying this system and the
// EventSystem (pointer and keys at FrameStage::Input); both die with the engine.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class UiSystem : public Component {
public:
    // Creates the "EventSystem" object once per engine and returns its UI system.
    static UiSystem* Install();
    static UiSystem* Current();

    // The screen (window) size in pixels; root canvases are sized from it. Default 1334 x 750.
    static void SetScreenSize(Vector2 pixels);
    static Vector2 ScreenSize();

    // Scalers and layout of every canvas, now.
    static void UpdateCanvases();
    // Builds a fresh draw list of every canvas into `list` (clears it first).
    static void BuildDrawList(DrawList& list);

    // Updates the canvases and builds this frame's list (the Render stage calls it).
    const DrawList& BuildFrame();
    // This frame's list, built on first use in the frame.
    const DrawList& FrameDrawList();
    // The last list built, whatever the frame.
    const DrawList& LastDrawList() const { return list_; }

protected:
    void Awake() override;

private:
    DrawList list_;
    uint64_t builtFrame_ = UINT64_MAX;
    uint64_t stageId_ = 0;
};

}  // namespace engine
