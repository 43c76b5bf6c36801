#pragma once
// Saves the round's static settings (GameCore::Instance and every static of GameCore) when it is
// made and puts them back when it goes, so that a test, a benchmark or a developer command can
// set up rounds of its own without leaving its settings to whatever runs next. It starts from
// the settings' initial values: no rules object, stage 0 of Classic, no cards, no bet, no lists.
#include <memory>

namespace core {

class RoundSettingsScope {
public:
    RoundSettingsScope();
    ~RoundSettingsScope();
    RoundSettingsScope(const RoundSettingsScope&) = delete;
    RoundSettingsScope& operator=(const RoundSettingsScope&) = delete;

    struct Settings;

private:
    std::unique_ptr<Settings> saved_;
};

}  // namespace core
