#include "core/rules/CoreServices.h"

#include <utility>

namespace core {

using data::ObjectType;

namespace {
CoreServices::FodderTypeProvider& Fodder() {
    static CoreServices::FodderTypeProvider provider;
    return provider;
}
CoreServices::GuideStepProvider& Guide() {
    static CoreServices::GuideStepProvider provider;
    return provider;
}
CoreServices::GuideIndexProvider& GuideStep() {
    static CoreServices::GuideIndexProvider provider;
    return provider;
}
CoreServices::GooseMayProvider& GooseMay() {
    static CoreServices::GooseMayProvider provider;
    return provider;
}
CoreServices::PlayScreenProvider& Screen() {
    static CoreServices::PlayScreenProvider provider;
    return provider;
}
CoreServices::GooseItemSink& GooseSink() {
    static CoreServices::GooseItemSink sink;
    return sink;
}
}  // namespace

void CoreServices::SetFodderTypeProvider(FodderTypeProvider provider) { Fodder() = std::move(provider); }
void CoreServices::SetGuideInGameProvider(GuideStepProvider provider) { Guide() = std::move(provider); }

void CoreServices::SetGuideIndexProvider(GuideIndexProvider provider) { GuideStep() = std::move(provider); }
void CoreServices::SetGooseMayProvider(GooseMayProvider provider) { GooseMay() = std::move(provider); }
void CoreServices::SetPlayScreenProvider(PlayScreenProvider provider) { Screen() = std::move(provider); }
void CoreServices::SetGooseItemSink(GooseItemSink sink) { GooseSink() = std::move(sink); }

ObjectType CoreServices::GetFodderType() { return Fodder() ? Fodder()() : ObjectType::None; }
bool CoreServices::CanGuideInGamePanle() { return Guide() ? Guide()() : false; }
int CoreServices::GuideIndex() { return GuideStep() ? GuideStep()() : 0; }
ObjectType CoreServices::GooseGetMay() { return GooseMay() ? GooseMay()() : ObjectType::None; }
const engine::Component* CoreServices::PlayScreen() { return Screen() ? Screen()() : nullptr; }
void CoreServices::GetItemForGoose(engine::Component* cellView, ObjectType kind) {
    if (GooseSink() && PlayScreen()) GooseSink()(cellView, kind);
}

}  // namespace core
