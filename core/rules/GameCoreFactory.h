#pragma once
// The registry of rules classes by name: "GameCore" followed by a data::GameMode name. Each layer
// registers its classes in its registration function (the round core Classic, the modes theirs). A name without an entry
// is logged as "CreatFaild: <name>  ThemeType:<mode>" and gives nothing.
#include <functional>
#include <memory>
#include <string>

#include "core/rules/GameCore.h"

namespace core {

class GameCoreFactory {
public:
    using Factory = std::function<std::shared_ptr<GameCore>()>;

    // Adds or replaces the factory of a class name.
    static void Register(const std::string& className, Factory factory);
    static bool IsRegistered(const std::string& className);
    // "GameCore" + the mode's name.
    static std::string ClassNameOf(data::GameMode mode);
    // A new rules object of the named class, or nothing when the name is unknown (not logged).
    static std::shared_ptr<GameCore> Create(const std::string& className);
    // A new rules object for the mode, or nothing with the "CreatFaild" error line.
    static std::shared_ptr<GameCore> CreateForMode(data::GameMode mode);
};

}  // namespace core
