/*
 * Collects the goose's stage and the three stocks into one JSON object.
 */
#include "goose/GooseReport.h"

#include "goose/GooseryManager.h"

namespace goose {

nlohmann::ordered_json GooseReport::ToJson() {
    nlohmann::ordered_json report;
    // Existing may give null, which is reported like having no goose; the stocks are read through
    // static calls and need no manager.
    const GooseryManager* manager = GooseryManager::Existing();
    const Goose* goose = manager ? manager->Goose_ReadOnly() : nullptr;
    report["goose"] = goose ? nlohmann::ordered_json(GooseLifeTypeName(goose->gooseLifeType)) : nlohmann::ordered_json();
    report["sun"] = GooseryManager::SunAmount();
    report["grass"] = GooseryManager::GrassAmount();
    report["goldEggs"] = GooseryManager::GoldEggAmount();
    return report;
}

}  // namespace goose
