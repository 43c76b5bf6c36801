/*
 * Connects the component names used in layout data to the C++ types that stand for them, one
 * registration per type. It is a plain list with no state of its own, and the registry does the
 * rest.
 */
#include "engine/ui/RegisterUiComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// A new UI component needs its header above and a line here before it can be looked up by name.
// The string is independent of the C++ type: renaming a class leaves existing layouts working as
// long as its string stays, while changing a string breaks the layouts that use it. LayoutGroup
// has no line because it is abstract and cannot be created; its concrete groups are listed
// instead.
void RegisterUiComponents() {
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<RawImage>("RawImage");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Shadow>("Shadow");
    ComponentRegistry::Register<Outline>("Outline");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<Scrollbar>("Scrollbar");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<Dropdown>("Dropdown");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<EventTrigger>("EventTrigger");
    ComponentRegistry::Register<Mask>("Mask");
    // A type of its own, not a kind of Mask, although both come from one header. It adds no
    // settings, so "showMaskGraphic" is not read for it.
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
}

}  // namespace engine
