#include "app/WindowLoop.h"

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
    static const engine::DrawList empty;
    engine::UiSystem* ui = engine::UiSystem::Current();
    return ui ? ui->FrameDrawList() : empty;
}
}  // namespace

WindowLoop::WindowLoop() = default;
WindowLoop::~WindowLoop() = default;

bool WindowLoop::Open(const CommandLine& commandLine, std::string& error) {
    screenshot_ = commandLine.screenshot.string();
    nextFrame_ = std::chrono::steady_clock::now();
    engine::RenderServices::Install();
    if (commandLine.headless) return true;
    window_ = engine::WindowRenderer::Open("Quindle", engine::CanvasScaler::kReferenceResolution, error);
    return window_ != nullptr;
}

void WindowLoop::RunFrame(engine::Engine& engine) {
    if (window_) engine::WindowEvents::Pump(engine, window_->CanvasSize());
    engine.RunFrame();
    if (window_) window_->Render(LastFrame());
    if (!window_ || !window_->VSync()) {
        nextFrame_ += std::chrono::microseconds(16667);
        const auto now = std::chrono::steady_clock::now();
        if (nextFrame_ < now - std::chrono::milliseconds(100)) nextFrame_ = now;  // do not race to catch up
        std::this_thread::sleep_until(nextFrame_);
    }
}

bool WindowLoop::Finish() {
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
