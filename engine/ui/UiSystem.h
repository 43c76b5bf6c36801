#pragma once
// Owns the frame's UI work. Once per frame, at FrameStage::Render (before the renderer draws),
// it sizes every root canvas for the screen (through its CanvasScaler) and lays out the layout
// groups and content size fitters. The DrawList of all canvases (CanvasWalker) is built only
// when someone asks for it: the renderer (or a screenshot, or a test) reads FrameDrawList(),
// which lays out and builds this frame's list on first use, so the order of the Render stage
// systems does not matter and a headless run without a renderer builds no list at all.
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

    // The screen (window) size in pixels; root canvases are sized from it. Held per engine: a
    // new engine starts at 1334 x 750.
    static void SetScreenSize(Vector2 pixels);
    static Vector2 ScreenSize();

    // Scalers and layout of every canvas, now.
    static void UpdateCanvases();
    // Builds a fresh draw list of every canvas into `list` (clears it first).
    static void BuildDrawList(DrawList& list);

    // Updates the canvases and builds this frame's list.
    const DrawList& BuildFrame();
    // This frame's list, built on first use in the frame.
    const DrawList& FrameDrawList();
    // The last list built, whatever the frame (empty when nobody asked for one yet).
    const DrawList& LastDrawList() const { return list_; }

protected:
    void Awake() override;

private:
    // Scalers and layout, once per frame (the Render stage calls it).
    void LayOutFrame();

    DrawList list_;
    uint64_t builtFrame_ = UINT64_MAX;
    uint64_t laidOutFrame_ = UINT64_MAX;
    uint64_t stageId_ = 0;
};

}  // namespace engine
