/*
 * Drains the SDL queue on the caller's thread and passes each event on to the static Input state,
 * the engine's focus, pause and quit calls, or the frame's dirty mark. Mouse positions are flipped
 * into the y-up canvas on the way. Waiting is separate from handling: a wait leaves the event
 * queued, so a Pump must follow to consume it. Wake lets another thread cut such a wait short.
 */
#include "engine/render/WindowEvents.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/FrameDemand.h"
#include "engine/input/Input.h"

namespace engine {
namespace {
// Takes the centre of the pixel and flips y: on a canvas 1080 high, row 0 becomes 1079.5 and row
// 1079 becomes 0.5.
Vector2 ToCanvas(int x, int y, Vector2 canvasSize) {
    return {static_cast<float>(x) + 0.5f, canvasSize.y - (static_cast<float>(y) + 0.5f)};
}

// Named keys return early; what remains is tested for letters and digits. Return and keypad Enter
// are merged, as are Escape and the Android back key.
void HandleKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    // Held keys repeat only where repeating means something (deleting, moving the caret).
    const bool repeatable = code == SDLK_BACKSPACE || code == SDLK_LEFT || code == SDLK_RIGHT;
    if (key.repeat && !repeatable) return;
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            Input::PressKey({Key::Escape});
            return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            Input::PressKey({Key::Return});
            return;
        case SDLK_SPACE:
            Input::PressKey({Key::Space});
            return;
        case SDLK_BACKSPACE:
            Input::PressKey({Key::Backspace});
            return;
        case SDLK_LEFT:
            Input::PressKey({Key::Left});
            return;
        case SDLK_RIGHT:
            Input::PressKey({Key::Right});
            return;
        case SDLK_UP:
            Input::PressKey({Key::Up});
            return;
        case SDLK_DOWN:
            Input::PressKey({Key::Down});
            return;
        default:
            break;
    }
    // SDL's key codes for letters and digits are their ASCII values, so the ranges are contiguous.
    // Digits are also sent as Key::Letter and are told apart by the character.
    if (code >= SDLK_a && code <= SDLK_z) Input::PressKey({Key::Letter, static_cast<char>('a' + (code - SDLK_a))});
    else if (code >= SDLK_0 && code <= SDLK_9) Input::PressKey({Key::Letter, static_cast<char>('0' + (code - SDLK_0))});
}

void HandleWindow(const SDL_WindowEvent& window, Engine& engine) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine.SetFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine.SetFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            engine.SetPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            engine.SetPause(false);
            // A restored window needs a fresh picture even if nothing in the scene has changed.
            FrameDemand::MarkDirty();
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            FrameDemand::MarkDirty();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            engine.RequestQuit();
            break;
        default:
            break;
    }
}
}  // namespace

void WindowEvents::Pump(Engine& engine, Vector2 canvasSize) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, engine, canvasSize);
}

bool WindowEvents::WaitForEvent(double seconds) {
    // Whole milliseconds, rounded up: waking a little late is fine, a little early costs a wait.
    const int ms = seconds <= 0 ? 0 : static_cast<int>(std::min(std::ceil(seconds * 1000.0), 1e6));
    // Passing no event structure makes SDL leave the event in the queue for Pump.
    return SDL_WaitEventTimeout(nullptr, ms) == 1;
}

// SDL_PushEvent may be called from any thread. The user event has no case in Handle, so it ends
// the wait and has no other effect.
void WindowEvents::Wake() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

void WindowEvents::Handle(const SDL_Event& event, Engine& engine, Vector2 canvasSize) {
    switch (event.type) {
        case SDL_QUIT:
            engine.RequestQuit();
            break;
        case SDL_MOUSEMOTION:
            Input::SetPointerPosition(ToCanvas(event.motion.x, event.motion.y, canvasSize));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The right button sets its own flag and then leaves at the next line, so it does not
            // move or press the pointer.
            if (event.button.button == SDL_BUTTON_RIGHT) Input::SetSecondaryDown(event.type == SDL_MOUSEBUTTONDOWN);
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // The position is set before the button state, so a press or release is seen where it
            // happened even if no motion event came first.
            Input::SetPointerPosition(ToCanvas(event.button.x, event.button.y, canvasSize));
            Input::SetPointerDown(event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: {
            // The precise value keeps the fractions of a notch that smooth wheels and touchpads
            // report. SDL marks reversed scrolling as flipped; negating it gives one sign
            // convention.
            float amount = event.wheel.preciseY;
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
            Input::AddScroll(amount);
            break;
        }
        case SDL_KEYDOWN:
            HandleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            // Typed text arrives apart from key presses, with layout and shift already applied, so
            // one keystroke can produce both a key and text.
            Input::AddText(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window, engine);
            break;
        default:
            break;
    }
}

}  // namespace engine
