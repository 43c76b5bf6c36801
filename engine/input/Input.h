#pragma once
// Pointer and key state, polled by the game and the event system each frame. The window back
// end (or a test) feeds it; positions are in canvas units (1334 x 750, y upwards). The mouse
// stands in for a single touch.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class Key { Escape, Return, Space, Backspace, Left, Right, Up, Down, Letter };

struct KeyPress {
    Key key = Key::Letter;
    char letter = 0;  // lower-case letter or digit for Key::Letter
};

class Input {
public:
    // Fed by the back end before the frame runs.
    static void SetPointerPosition(Vector2 canvasPosition);
    static void SetPointerDown(bool down);
    // The secondary (right) mouse button: read by developer scenes only, never a touch.
    static void SetSecondaryDown(bool down);
    static void AddScroll(float amount);       // vertical wheel, positive = up
    static void PressKey(KeyPress key);
    static void AddText(const std::string& utf8);  // typed text for input fields

    // Polled by the game during the frame.
    static Vector2 PointerPosition();
    static bool PointerHeld();                 // down now
    static bool PointerPressedThisFrame();     // went down since the last frame
    static bool PointerReleasedThisFrame();    // went up since the last frame
    static bool SecondaryPressedThisFrame();   // the secondary button went down since the last frame
    static float ScrollDelta();                // this frame's wheel amount ("vertical axis")
    static bool KeyPressedThisFrame(Key key);
    static bool LetterPressedThisFrame(char letter);
    static const std::vector<KeyPress>& KeysThisFrame();
    static const std::string& TextThisFrame();

    // Called by the engine at the end of every frame: clears the per-frame edges.
    static void EndFrame();
};

}  // namespace engine
