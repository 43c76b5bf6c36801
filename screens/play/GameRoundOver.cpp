/*
 * Opens the round-over panel through the UI manager and hands its closing to the scheduler, so the
 * banner needs no update of its own.
 */
#include "screens/play/GameRoundOver.h"

#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/SysDefine.h"

namespace screens {

using framework::UIManager;
using framework::UIPanelType;

GameRoundOver* GameRoundOver::OpenGameRoundOver(float autoTime) {
    // A panel that can't be opened gives null, and then neither sound nor timer is started.
    engine::GameObject* go = UIManager::Instance()->OpenUI(UIPanelType::GameRoundOver, UIManager::EnsureComponent<GameRoundOver>());
    if (!go) return nullptr;
    auto* banner = go->GetComponent<GameRoundOver>();
    banner->StartOver(autoTime);
    return banner;
}

void GameRoundOver::StartOver(float autoTime) {
    framework::SoundManager::Instance()->TryPlayEffect(framework::SysDefine::Audio_RoundOver);
    // The close goes by panel type, so the task keeps no pointer to the banner.
    framework::SchudleManger::Instance()->Schudle(
        this, [] { UIManager::Instance()->Close(UIPanelType::GameRoundOver, false); }, autoTime);
}

}  // namespace screens
