/*
 * Gives the rules factory a creator that makes a new shared GameCoreClassic per call, then
 * registers the views and development scenes.
 */
#include "core/RegisterCore.h"

#include <memory>

#include "core/devscenes/RegisterDevScenes.h"
#include "core/rules/GameCoreClassic.h"
#include "core/rules/GameCoreFactory.h"
#include "core/views/RegisterCoreViews.h"

namespace core {

void RegisterCore() {
    GameCoreFactory::Register("GameCoreClassic", [] { return std::make_shared<GameCoreClassic>(); });
    RegisterCoreViews();
    RegisterDevScenes();
}

}  // namespace core
