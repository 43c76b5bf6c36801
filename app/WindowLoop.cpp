/*
 * Connects the frame pacer to the real window. Open decides whether there is one, RunFrame passes
 * this object to the pacer, and the pacer reaches the window and the clock through the private
 * overrides. Several of those overrides read engine_, which RunFrame sets before each step, so
 * they must not be called earlier. After Open succeeds, a null window_ is what marks a headless
 * run. Finish belongs after the last frame, while the UI whose draw list it saves still exists.
 */
#include "app/WindowLoop.h"

#include <chrono>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderServices.h"
#include "engine/render/WindowEvents.h"
#include "engine/render/WindowRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

namespace app {
namespace {
// The list of the last frame run, built when first asked for (an empty canvas before there is
// a UI). Only a window or a screenshot asks, so a plain headless run builds none.
const engine::DrawList& LastFrame() {
    // Static because the function returns a reference, which must outlive the call.
    static const engine::DrawList empty;
    engine::UiSystem* ui = engine::UiSystem::Current();
    return ui ? ui->FrameDrawList() : empty;
}
}  // namespace

// Defined here, like the destructor, because the header only forward-declares WindowRenderer and
// unique_ptr needs the complete type to delete it.
WindowLoop::WindowLoop() = default;

WindowLoop::~WindowLoop() {
    // Runs before the members are destroyed, so the waker is gone before the window is.
    if (window_) engine::FrameDemand::SetWaker(nullptr);
}

bool WindowLoop::Open(const CommandLine& commandLine, std::string& error) {
    screenshot_ = commandLine.screenshot.string();
    if (commandLine.seconds) stopAt_ = *commandLine.seconds;
    engine::RenderServices::Install();
    if (commandLine.headless) return true;
    window_ = engine::WindowRenderer::Open("Quindle", engine::CanvasScaler::kReferenceResolution, error);
    if (window_) engine::FrameDemand::SetWaker(&engine::WindowEvents::Wake);
    return window_ != nullptr;
}

bool WindowLoop::RunFrame(engine::Engine& engine) {
    engine_ = &engine;
    return pacer_.Step(engine, *this, stopAt_);
}

void WindowLoop::PumpEvents() {
    if (window_) engine::WindowEvents::Pump(*engine_, window_->CanvasSize());
}

bool WindowLoop::WaitForEvent(double until) {
    // The deadline is absolute engine time: until 12.5 at time 12.3 leaves 0.2 seconds.
    const double seconds = until - engine_->RealtimeNow();
    if (!window_) {
        SleepUntil(until);
        return false;
    }
    return engine::WindowEvents::WaitForEvent(seconds);
}

void WindowLoop::SleepUntil(double until) {
    const double seconds = until - engine_->RealtimeNow();
    // A deadline already passed gives a negative span and returns at once.
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

bool WindowLoop::Visible() const { return window_ && window_->Visible(); }

bool WindowLoop::Present() {
    // Needs an open window; Visible reports false without one.
    window_->Render(LastFrame());
    return window_->VSync();
}

bool WindowLoop::Finish() {
    if (window_)
        engine::Log::Info("Window: " + std::to_string(pacer_.FramesRun()) + " frames run, " +
                          std::to_string(pacer_.FramesPainted()) + " painted");
    if (screenshot_.empty()) return true;
    const engine::DrawList& list = LastFrame();
    const engine::Vector2 size = engine::CanvasScaler::kReferenceResolution;
    engine::OffscreenRenderer offscreen(static_cast<int>(size.x), static_cast<int>(size.y));
    if (!offscreen.Ready()) return false;
    offscreen.Render(list);
    if (!offscreen.SavePng(screenshot_)) return false;
    engine::Log::Info("Screenshot written to " + screenshot_);
    return true;
}

}  // namespace app
