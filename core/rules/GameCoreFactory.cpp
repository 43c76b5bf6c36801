/*
 * Maps class names to factories so that a rules object can be made from a mode alone.
 * CreateForMode builds the name, Create looks it up and runs the factory, and a failure comes back
 * as a null pointer that the caller must handle.
 */
#include "core/rules/GameCoreFactory.h"

#include <map>

#include "engine/Log.h"

namespace core {

using data::GameMode;
using data::GameModeName;

namespace {
std::map<std::string, GameCoreFactory::Factory>& Registry() {
    // Built on first use, so registration works however early it is called.
    static std::map<std::string, GameCoreFactory::Factory> registry;
    return registry;
}
}  // namespace

void GameCoreFactory::Register(const std::string& className, Factory factory) {
    Registry()[className] = std::move(factory);
}

bool GameCoreFactory::IsRegistered(const std::string& className) { return Registry().count(className) > 0; }

std::string GameCoreFactory::ClassNameOf(GameMode mode) { return "GameCore" + GameModeName(mode); }

std::shared_ptr<GameCore> GameCoreFactory::Create(const std::string& className) {
    auto it = Registry().find(className);
    // An entry holding an empty function is treated like an unknown name, since calling it would
    // throw.
    if (it == Registry().end() || !it->second) return nullptr;
    return it->second();
}

std::shared_ptr<GameCore> GameCoreFactory::CreateForMode(GameMode mode) {
    const std::string className = ClassNameOf(mode);
    auto core = Create(className);
    if (!core) engine::Log::Error("CreatFaild: " + className + "  ThemeType:" + GameModeName(mode));
    return core;
}

}  // namespace core
