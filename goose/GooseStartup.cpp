#include "goose/GooseStartup.h"

#include "core/rules/CoreServices.h"
#include "framework/startup/AppStart.h"
#include "goose/GooseryManager.h"

namespace goose {

void GooseStartup::RegisterStartSteps() {
    framework::AppStart::SetInitStep("GooseryManager.Init", [] { GooseryManager::Instance()->Init(); });
    core::CoreServices::SetFodderTypeProvider([] {
        const GooseryManager* manager = GooseryManager::Existing();
        return manager ? manager->GetFodderType() : data::ObjectType::None;
    });
}

void GooseStartup::RegisterComponents() {}

}  // namespace goose
