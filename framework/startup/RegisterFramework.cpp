/*
 * Gives the engine the framework's component types and gives AppStart the work for five of its
 * steps. Nothing is initialised here: the managers are reached inside the lambdas, when
 * InitManager runs them. The order of the SetInitStep calls has no effect, since StartStep fixes
 * the running order.
 */
#include "framework/startup/RegisterFramework.h"

#include "engine/ComponentRegistry.h"
#include "framework/devscenes/RegisterDevScenes.h"
#include "framework/startup/AppStart.h"
#include "framework/startup/CanvasTool.h"
#include "framework/managers/DataContaner.h"
#include "framework/panels/MyUITools.h"
#include "framework/assets/ObjectPool.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/sound/SoundManager.h"
#include "framework/scheduling/TimeManager.h"
#include "framework/scheduling/Timer.h"
#include "framework/panels/UIEventTriggerListener.h"
#include "framework/panels/UIManager.h"

namespace framework {

namespace {
void RegisterComponents() {
    using engine::ComponentRegistry;
    // The text is the name a layout uses for the type, so changing it breaks the layouts that
    // mention it.
    ComponentRegistry::Register<AppStart>("AppStart");
    ComponentRegistry::Register<CanvasTool>("CanvasTool");
    // Registered without its namespace, as UITypeSign is without its enclosing scope, so layouts
    // use the short name.
    ComponentRegistry::Register<CFramework::DataContaner>("DataContaner");
    ComponentRegistry::Register<MyUITools::UITypeSign>("UITypeSign");
    ComponentRegistry::Register<UIEventTriggerListener>("UIEventTriggerListener");
    ComponentRegistry::Register<ObjectPool>("ObjectPool");
    ComponentRegistry::Register<SchudleManger>("SchudleManger");
    ComponentRegistry::Register<SoundManager>("SoundManager");
    ComponentRegistry::Register<TimeManager>("TimeManager");
    ComponentRegistry::Register<Timer>("Timer");
    ComponentRegistry::Register<UIManager>("UIManager");
}

void RegisterStartSteps() {
    AppStart::SetInitStep(StartStep::ObjectPool_Init, [] { ObjectPool::Instance()->Init(); });
    AppStart::SetInitStep(StartStep::SoundManager_Init, [] { SoundManager::Instance()->Init(); });
    AppStart::SetInitStep(StartStep::TimeManager_Init, [] { TimeManager::Instance()->Init(); });
    // The music and sound settings are read when the step runs, not at registration. Both steps
    // come after RecordManager_Init and SoundManager_Init in StartStep, and moving them earlier
    // would apply the settings before those steps had run.
    AppStart::SetInitStep(StartStep::SoundManager_SetBgOpenOrClose,
                          [] { SoundManager::Instance()->SetBgOpenOrClose(SoundManager::Settings().OpenMusic()); });
    AppStart::SetInitStep(StartStep::SoundManager_SetEffectOpenOrClose,
                          [] { SoundManager::Instance()->SetEffectOpenOrClose(SoundManager::Settings().OpenSound()); });
}
}  // namespace

void RegisterFramework() {
    RegisterComponents();
    RegisterStartSteps();
    RegisterDevScenes();
}

}  // namespace framework
