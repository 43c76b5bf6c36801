#include "screens/dev/PlayEntry.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"
#include "framework/startup/AppStart.h"
#include "framework/startup/CanvasTool.h"
#include "screens/play/PlayScreenHooks.h"
#include "screens/summary/SummaryHooks.h"

namespace screens {
namespace {
struct EntryRun {
    bool failed = false;
};
}  // namespace

bool& PlayEntry::FailedFlag() { return engine::Engine::Local<EntryRun>().failed; }

bool PlayEntry::Failed() { return FailedFlag(); }

engine::GameObject* PlayEntry::BuildUiRoot() {
    engine::UiSystem::Install();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1334, 750});
    canvas->AddComponent<framework::CanvasTool>();
    engine::GameObject* root = engine::GameObject::Create("UIRoot", canvas);
    root->Rect().SetAnchors({0, 0}, {1, 1});
    root->Rect().SetSizeDelta({0, 0});
    return root;
}

void PlayEntry::BuildScene(const DevRoundStarter::Choice& choice, std::optional<AutoPlayBot::Options> bot) {
    BuildUiRoot();
    // The command line opened the round: a round that cannot start ends the run as failed.
    PlayScreenHooks::Get().ReturnToOpener = [] {
        FailedFlag() = true;
        engine::Application::Quit();
    };
    // Until the bet screen ships, the summary's Continue plays the same choice again.
    SummaryHooks::Get().StartNextRoundWithoutBetScreen = [] { return DevRoundStarter::StartNextRound(); };
    auto* entry = engine::GameObject::Create("PlayEntry")->AddComponent<PlayEntry>();
    entry->choice = choice;
    entry->bot = std::move(bot);
}

void PlayEntry::Update() {
    // The entry component of the scene has run the start-up steps in its first frame.
    const bool ready = !framework::AppStart::StartUpStopped();
    if (ready && (!bot || AutoPlayBot::Install(*bot)) && DevRoundStarter::Start(choice)) {
        engine::Object::Destroy(gameObject());
        return;
    }
    FailedFlag() = true;
    engine::Application::Quit();
    engine::Object::Destroy(gameObject());
}

}  // namespace screens
