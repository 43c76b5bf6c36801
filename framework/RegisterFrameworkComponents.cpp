/*
 * Binds text names to the framework's component classes in the engine's registry, one call per
 * class. The strings are written out by hand and do not follow the class names, so renaming a
 * class leaves its key as it was, and changing a key affects whoever looks it up.
 */
#include "framework/RegisterFrameworkComponents.h"

#include "engine/ComponentRegistry.h"
#include "framework/AppStart.h"
#include "framework/CanvasTool.h"
#include "framework/DataContaner.h"
#include "framework/MyUITools.h"
#include "framework/ObjectPool.h"
#include "framework/SchudleManger.h"
#include "framework/SoundManager.h"
#include "framework/TimeManager.h"
#include "framework/Timer.h"
#include "framework/UIEventTriggerListener.h"
#include "framework/UIManager.h"

namespace framework {

void RegisterFrameworkComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<AppStart>("AppStart");
    ComponentRegistry::Register<CanvasTool>("CanvasTool");
    // Keys carry no namespace or outer class: CFramework::DataContaner is plain "DataContaner",
    // and MyUITools::UITypeSign below is plain "UITypeSign".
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
