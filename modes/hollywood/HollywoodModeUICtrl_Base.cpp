/*
 * Maps the view's widget members to node paths in the Hollywood layout. The outer binder finds the
 * lamps, the bar, its text, the flying template and the PlayerItem node; the inner one finds the
 * model's pictures below that node. The outer search has to run first, since Bind is given the
 * _playerItem that it fills.
 */
#include "modes/hollywood/HollywoodModeUICtrl_Base.h"

namespace modes {

namespace {
const std::string kLayout = "Prefabs/CardPageBoard/CardPage_Hollywood";
}

const framework::CtrlBinder<HollywoodModeUICtrl_Base::PlayerItem_IC>& HollywoodModeUICtrl_Base::PlayerItem_IC::Binder() {
    using B = PlayerItem_IC;
    // Built once, on the first call, and shared by later calls, so the returned reference stays
    // valid while the program runs.
    static const auto binder = framework::CtrlBinder<B>("HollywoodModeUICtrl_Base.PlayerItem_IC", kLayout)
                                   .Node(&B::model, "Model")
                                   .Node(&B::modelHair, "ModelHair")
                                   .Node(&B::modelGlasses, "ModelGlasses")
                                   .Node(&B::modelShorts, "ModelShorts")
                                   .Node(&B::modelJacket, "ModelJacket")
                                   .Node(&B::modelPurse, "ModelPurse")
                                   .Node(&B::modelShoes, "ModelShoes");
    return binder;
}

// Starts from a blank struct, so that a second Bind keeps no pointer from the earlier node; self
// has to be set after that reset. With a null node the members stay null, and GetAimImage then
// returns nullptr.
void HollywoodModeUICtrl_Base::PlayerItem_IC::Bind(engine::GameObject* node) {
    *this = PlayerItem_IC{};
    self = node;
    if (node) Binder().FindObjs(*this, *node);
}

const framework::CtrlBinder<HollywoodModeUICtrl_Base>& HollywoodModeUICtrl_Base::Binder() {
    using B = HollywoodModeUICtrl_Base;
    // Widgets are matched by member pointer and not by place in the list, so the lamps may stand
    // here in another order than in ModeType.
    static const auto binder = framework::CtrlBinder<B>("HollywoodModeUICtrl_Base", kLayout)
                                   .Node(&B::_playerItem, "ProgessItem/PlayerItem")
                                   .Toggled(&B::_hairToggle, "ProgessItem/HairToggle", &B::OnHairToggleValueChanged)
                                   .Toggled(&B::_glassesToggle, "ProgessItem/GlassesToggle", &B::OnGlassesToggleValueChanged)
                                   .Toggled(&B::_jacketToggle, "ProgessItem/JacketToggle", &B::OnJacketToggleValueChanged)
                                   .Toggled(&B::_shortsToggle, "ProgessItem/ShortsToggle", &B::OnShortsToggleValueChanged)
                                   .Toggled(&B::_shoesToggle, "ProgessItem/ShoesToggle", &B::OnShoesToggleValueChanged)
                                   .Toggled(&B::_purseToggle, "ProgessItem/PurseToggle", &B::OnPurseToggleValueChanged)
                                   .Node(&B::_barFill, "ProgessItem/BarBackground/BarFill")
                                   .Node(&B::_text, "ProgessItem/BarBackground/Text")
                                   .Node(&B::_dressItemImage, "DressItemImage");
    return binder;
}

}  // namespace modes
