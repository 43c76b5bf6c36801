#pragma once
// Saves the engine's round settings (GameCore::Settings(): the rules object and every value the
// lobby and the bet screen set) when it is made and puts them back when it goes, so that a
// developer scene or command can play rounds of its own inside a running game without leaving
// its settings to the game. It starts from the settings' initial values: no rules object, stage
// 0 of Classic, no cards, no bet, no lists. (A new engine starts from those values anyway.)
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
