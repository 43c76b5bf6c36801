// Window events become the engine's input and application events.
#include "engine/render/WindowEvents.h"

#include <SDL.h>

#include <cstring>

#include "engine/FrameDemand.h"
#include "engine/input/Input.h"
#include "tests/support/TestEngine.h"

namespace {
using engine::Input;
using engine::Key;

// Hands hand-made SDL events straight to WindowEvents::Handle and reads back what they changed in
// Input, the engine and FrameDemand, so no window or event queue is involved. The helpers fill in
// the event fields a test needs and pass them on through Send. Input is static state, which is why
// it is reset both before and after each test. No frame is stepped between events, so presses,
// releases, scrolling and text add up within a single frame.
class WindowEventsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        EngineTest::TearDown();
    }
    // The size given here is the basis of the expected positions: y is flipped against a height of
    // 750.
    void Send(const SDL_Event& e) { engine::WindowEvents::Handle(e, Engine(), {1334, 750}); }
    void Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        // Zeroed first, so the fields a test does not set have a defined value.
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        Send(e);
    }
    void KeyDown(SDL_Keycode code, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        e.key.repeat = repeat ? 1 : 0;
        Send(e);
    }
};

TEST_F(WindowEventsTest, LeftMouseIsTheTouchInCanvasUnitsWithYUp) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 100;
    move.motion.y = 50;
    Send(move);
    // The position is the middle of the pixel, hence the halves: 100 + 0.5, and 750 - 50 - 0.5 =
    // 699.5 with y up.
    EXPECT_EQ(Input::PointerPosition(), (engine::Vector2{100.5f, 699.5f}));

    // Sent while nothing is held, so a right button taken for a touch would show at once.
    Button(SDL_MOUSEBUTTONDOWN, 10, 740, SDL_BUTTON_RIGHT);
    EXPECT_FALSE(Input::PointerHeld()) << "only the left button touches";
    Button(SDL_MOUSEBUTTONDOWN, 10, 740);
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_TRUE(Input::PointerPressedThisFrame());
    EXPECT_EQ(Input::PointerPosition(), (engine::Vector2{10.5f, 9.5f}));
    Button(SDL_MOUSEBUTTONUP, 10, 740);
    EXPECT_FALSE(Input::PointerHeld());
    // The press and the release fall in the same frame, and the release is still reported for it.
    EXPECT_TRUE(Input::PointerReleasedThisFrame());

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2;
    Send(wheel);
    // A flipped wheel reports its values with the opposite sign, so 0.5 counts as -0.5 and the
    // frame's total is 2 - 0.5 = 1.5.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    wheel.wheel.preciseY = 0.5f;
    Send(wheel);
    EXPECT_FLOAT_EQ(Input::ScrollDelta(), 1.5f);
}

TEST_F(WindowEventsTest, KeysAndTypedText) {
    KeyDown(SDLK_ESCAPE);
    KeyDown(SDLK_ESCAPE, true);  // a held back key does not repeat
    KeyDown(SDLK_q);
    KeyDown(SDLK_7);
    KeyDown(SDLK_BACKSPACE);
    // Unlike Escape, a held Backspace does repeat, so holding it can go on deleting.
    KeyDown(SDLK_BACKSPACE, true);
    KeyDown(SDLK_F5);  // not a key the game knows
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The second character is two bytes of UTF-8. They have to come out unchanged and in order.
    std::strcpy(text.text.text, "h\xC3\xA9");
    Send(text);

    const auto& keys = Input::KeysThisFrame();
    // Seven key events leave five entries: the repeated Escape and F5 are dropped. The order is
    // kept as Escape, q, 7 and two Backspaces, which the indices below rely on.
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_EQ(keys[0].key, Key::Escape);
    EXPECT_TRUE(Input::LetterPressedThisFrame('q'));
    EXPECT_TRUE(Input::LetterPressedThisFrame('7'));
    EXPECT_EQ(keys[3].key, Key::Backspace);
    EXPECT_EQ(keys[4].key, Key::Backspace);
    EXPECT_EQ(Input::TextThisFrame(), "h\xC3\xA9");
}

TEST_F(WindowEventsTest, FocusPauseAndClosingReachTheEngine) {
    // One event is reused, with only its window event code changed between the two sends.
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    window.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(window);
    EXPECT_FALSE(Engine().HasFocus());
    window.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Send(window);
    EXPECT_TRUE(Engine().HasFocus());
    // Checked before SDL_QUIT is sent, so the request seen afterwards can only come from that
    // event.
    EXPECT_FALSE(Engine().QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Send(quit);
    EXPECT_TRUE(Engine().QuitRequested());
}

// What the window showed may be gone: the next frame is painted again.
TEST_F(WindowEventsTest, ShowingExposingRestoringAndResizingMarkTheFrameDirty) {
    for (const auto event : {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESTORED,
                             SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_MAXIMIZED}) {
        // Clears the mark before each event. Otherwise the first event would leave the frame dirty
        // and the rest would pass without doing anything.
        engine::FrameDemand::PaintTaken();
        SDL_Event window{};
        window.type = SDL_WINDOWEVENT;
        window.window.event = static_cast<Uint8>(event);
        Send(window);
        EXPECT_TRUE(engine::FrameDemand::Unpainted()) << int(event);
    }
    // The counterpart: a hidden window has nothing to show, so this event must leave the cleared
    // mark alone.
    engine::FrameDemand::PaintTaken();
    SDL_Event hidden{};
    hidden.type = SDL_WINDOWEVENT;
    hidden.window.event = SDL_WINDOWEVENT_HIDDEN;
    Send(hidden);
    EXPECT_FALSE(engine::FrameDemand::Unpainted());
}

}  // namespace
