/*
 * Lends other screens the lobby's top bar in its back form through a hook, handing back the bar's
 * node, or null when none loads.
 */
#include "lobby/main/InGameTopBars.h"

#include "lobby/main/TopBar.h"
#include "screens/widgets/TopBarHooks.h"

namespace lobby {

void RegisterInGameTopBars() {
    screens::TopBarHooks::Get().LoadBackTopBar = [](engine::GameObject* parent, std::function<void()> onBack) -> engine::GameObject* {
        TopBar* bar = TopBar::LoadTopBar(parent, TopBar::TopBarType::Back, std::move(onBack));
        return bar ? bar->gameObject() : nullptr;
    };
}

}  // namespace lobby
