#include "core/RegisterCore.h"

#include <memory>

#include "core/rules/GameCoreClassic.h"
#include "core/rules/GameCoreFactory.h"

namespace core {

void RegisterCore() {
    GameCoreFactory::Register("GameCoreClassic", [] { return std::make_shared<GameCoreClassic>(); });
}

}  // namespace core
