/*
 * Binds the view's widgets and hides those that appear later; binding comes first because both
 * loops read the pointers it fills and skip null ones.
 */
#include "modes/viralcollapse/ViralCollapseModeUI.h"

#include "framework/panels/UT_Helper.h"

namespace modes {

void ViralCollapseModeUI::Init() {
    FindObjs();
    for (engine::RectTransform* rect : {_serumIcon, _virusIcon})
        if (rect) framework::UT_Helper::SetActive(rect->gameObject(), false);
    for (engine::ArmatureComponent* armature : {_serumGetAnim, _virusSourcesAnim})
        if (armature) framework::UT_Helper::SetActive(armature->gameObject(), false);
}

}  // namespace modes
