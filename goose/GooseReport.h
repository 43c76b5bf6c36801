#pragma once
// The goose as the round bot reports it after each round: "goose" (the stage name, or null
// without a goose) and the stocks "sun", "grass" and "goldEggs".
#include <nlohmann/json.hpp>

namespace goose {

class GooseReport {
public:
    static nlohmann::ordered_json ToJson();
};

}  // namespace goose
