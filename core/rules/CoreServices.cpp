#include "core/rules/CoreServices.h"

#include <utility>

#include "engine/Engine.h"

namespace core {

using data::ObjectType;

namespace {
struct Providers {
    CoreServices::FodderTypeProvider fodder;
    CoreServices::GuideStepProvider guide;
};
CoreServices::FodderTypeProvider& Fodder() { return engine::Engine::Local<Providers>().fodder; }
CoreServices::GuideStepProvider& Guide() { return engine::Engine::Local<Providers>().guide; }
}  // namespace

void CoreServices::SetFodderTypeProvider(FodderTypeProvider provider) { Fodder() = std::move(provider); }
void CoreServices::SetGuideInGameProvider(GuideStepProvider provider) { Guide() = std::move(provider); }

ObjectType CoreServices::GetFodderType() { return Fodder() ? Fodder()() : ObjectType::None; }
bool CoreServices::CanGuideInGamePanle() { return Guide() ? Guide()() : false; }

}  // namespace core
