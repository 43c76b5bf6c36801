/*
 * Gives AppStart the callbacks for three named start-up steps and registers a component type under
 * the name layouts use.
 */
#include "data/DataStartup.h"

#include "data/CSVManager.h"
#include "data/JsonToExcleTest.h"
#include "data/RecordManager.h"
#include "engine/ComponentRegistry.h"
#include "framework/AppStart.h"

namespace data {

void DataStartup::RegisterStartSteps() {
    using framework::AppStart;
    AppStart::SetInitStep("RecordManager.Init", [] { RecordManager::Instance().Init(); });
    AppStart::SetInitStep("CSVManager.Init", [] {
        // A false result has to be turned into StopStartUp here, since the callback returns
        // nothing and the failure would otherwise be lost.
        if (!CSVManager::Instance().Init())
            AppStart::StopStartUp("the configuration tables under resources/GameData/ExcleTable could not be loaded "
                                  "(see the lines above); rebuild them with quindle-tables");
    });
    AppStart::SetInitStep("RecordManager.ReadConfig", [] { RecordManager::Instance().ReadConfig(); });
}

void DataStartup::RegisterComponents() { engine::ComponentRegistry::Register<JsonToExcleTest>("JsonToExcleTest"); }

}  // namespace data
