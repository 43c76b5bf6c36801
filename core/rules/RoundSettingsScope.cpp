/*
 * Swaps the whole settings struct out and back; the saved copy shares ownership of the rules
 * object, which therefore outlives the scope.
 */
#include "core/rules/RoundSettingsScope.h"

#include "core/rules/GameCore.h"

namespace core {

struct RoundSettingsScope::Settings {
    GameCore::RoundSettings values;
};

RoundSettingsScope::RoundSettingsScope() : saved_(std::make_unique<Settings>(Settings{GameCore::Settings()})) {
    GameCore::Settings() = GameCore::RoundSettings{};
}

RoundSettingsScope::~RoundSettingsScope() { GameCore::Settings() = std::move(saved_->values); }

}  // namespace core
