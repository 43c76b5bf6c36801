/*
 * Fills two lookup registries for the round: eleven component types go in by name first, then two
 * binders for widget controllers. No object is created here and no state is kept outside the
 * registries.
 */
#include "core/views/RegisterCoreViews.h"

#include "core/devtools/CameraTest.h"
#include "core/devtools/CardBingoTest.h"
#include "core/views/BingoAnim.h"
#include "core/views/BingoCardCtrl_Base.h"
#include "core/views/CanvasOrderEffect.h"
#include "core/views/CardPageBuildPos.h"
#include "core/views/CellNumber.h"
#include "core/views/DestroyAfterSeconds.h"
#include "core/views/LC_Ball.h"
#include "core/views/LC_CardBase.h"
#include "core/views/LC_CardClassic.h"
#include "core/views/LC_Cell.h"
#include "engine/ComponentRegistry.h"
#include "framework/panels/BinderRegistry.h"

namespace core {

void RegisterCoreViews() {
    using engine::ComponentRegistry;
    // Each string has to match its class name by hand, since nothing here derives it from the
    // type. A new view component needs its own line.
    ComponentRegistry::Register<LC_CardBase>("LC_CardBase");
    ComponentRegistry::Register<LC_CardClassic>("LC_CardClassic");
    ComponentRegistry::Register<LC_Cell>("LC_Cell");
    ComponentRegistry::Register<LC_Ball>("LC_Ball");
    ComponentRegistry::Register<CellNumber>("CellNumber");
    ComponentRegistry::Register<CardPageBuildPos>("CardPageBuildPos");
    ComponentRegistry::Register<BingoAnim>("BingoAnim");
    ComponentRegistry::Register<CanvasOrderEffect>("CanvasOrderEffect");
    ComponentRegistry::Register<DestroyAfterSeconds>("DestroyAfterSeconds");
    ComponentRegistry::Register<CardBingoTest>("CardBingoTest");
    ComponentRegistry::Register<CameraTest>("CameraTest");
    // Binders go to a separate registry from the components, so a controller class needs an entry
    // here even when its view is registered above.
    framework::BinderRegistry::Add(CardBingoTestCtrl_Base::Binder());
    framework::BinderRegistry::Add(BingoCardCtrl_Base::Binder());
}

}  // namespace core
