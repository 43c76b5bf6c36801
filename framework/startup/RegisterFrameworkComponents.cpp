/*
 * Enters eleven component types in the ComponentRegistry, the same types and names that
 * RegisterComponents in RegisterFramework.cpp enters. It sets no start-up step and registers no
 * developer scene, so by itself it leaves AppStart's steps without work.
 */
#include "framework/startup/RegisterFrameworkComponents.h"

#include "engine/ComponentRegistry.h"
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

// This list is separate from the one in RegisterFramework.cpp, so a new component type has to be
// added to both if either function is to make it known to layouts.
void RegisterFrameworkComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<AppStart>("AppStart");
    ComponentRegistry::Register<CanvasTool>("CanvasTool");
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

}  // namespace framework
