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
}  // namespace

void CoreServices::SetFodderTypeProvider(FodderTypeProvider provider) { Fodder() = std::move(provider); }
void CoreServices::SetGuideInGameProvider(GuideStepProvider provider) { Guide() = std::move(provider); }

ObjectType CoreServices::GetFodderType() { return Fodder() ? Fodder()() : ObjectType::None; }
bool CoreServices::CanGuideInGamePanle() { return Guide() ? Guide()() : false; }

}  // namespace core
