/*
 * Ties the view's widget fields to named child nodes of its prefab. The binder is one shared table
 * of field and path pairs, which FindObjs applies to a given instance, while the rocket's inner
 * points are looked up separately by Rocket_IC from the rocket's node.
 */
#include "modes/fireworkscity/FireworksCityOptionCtrl_Base.h"

namespace modes {

namespace {
// A missing parent or child gives nullptr, so an incomplete rocket leaves single points empty and
// users must test them.
engine::RectTransform* ChildRect(engine::RectTransform* parent, const char* path) {
    engine::GameObject* node = parent ? parent->gameObject()->Find(path) : nullptr;
    return node ? &node->Rect() : nullptr;
}
}  // namespace

FireworksCityOptionCtrl_Base::Rocket_IC::Rocket_IC(engine::RectTransform* rocket)
    : self(rocket),
      fusePos1(ChildRect(rocket, "fusePos1")),
      fusePos2(ChildRect(rocket, "fusePos2")),
      fusePos3(ChildRect(rocket, "fusePos3")),
      fusePos4(ChildRect(rocket, "fusePos4")),
      fusePos5(ChildRect(rocket, "fusePos5")) {}

const framework::CtrlBinder<FireworksCityOptionCtrl_Base>& FireworksCityOptionCtrl_Base::Binder() {
    using B = FireworksCityOptionCtrl_Base;
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const auto binder =
        framework::CtrlBinder<B>("FireworksCityOptionCtrl_Base", "Prefabs/CardPageBoard/CardPage_FireworksCity")
            .Node(&B::_rocket, "Rocket")
            .Node(&B::_fireworksEffect_0, "FireworksEffect_0")
            .Node(&B::_fireworksEffect_1, "FireworksEffect_1")
            .Node(&B::_fireworksEffect_2, "FireworksEffect_2")
            .Node(&B::_fireworksEffect_3, "FireworksEffect_3")
            .Node(&B::_fireworksEffect_4, "FireworksEffect_4")
            .Node(&B::_fireworksArmature, "FireworksArmature")
            .Node(&B::_cellExplosion, "CellExplosion");
    return binder;
}

}  // namespace modes
