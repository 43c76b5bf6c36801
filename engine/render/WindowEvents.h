#pragma once
// Turns the window's SDL events into the engine's input and application events: the left mouse
// button is the touch (positions in canvas units, y up), the wheel scrolls, Escape is the back
// key, letters and digits are developer keys, typed text goes to input fields; closing the
// window asks the engine to quit; focus and minimising become focus and pause. Showing,
// exposing and resizing the window mark the frame dirty, so that it is painted again.
#include "engine/Engine.h"

// SDL stays inside the engine: its event type is only named here.
union SDL_Event;

namespace engine {

class WindowEvents {
public:
    // Handles every pending event.
    static void Pump(Engine& engine, Vector2 canvasSize);
    // Handles one event; positions are in the renderer's logical (canvas) pixels, y down.
    static void Handle(const SDL_Event& event, Engine& engine, Vector2 canvasSize);
    // Waits up to `seconds` for an event, leaving it queued; true when one is pending.
    static bool WaitForEvent(double seconds);
    // From any thread: ends a WaitForEvent at once (an empty event is queued).
    static void Wake();
};

}  // namespace engine
