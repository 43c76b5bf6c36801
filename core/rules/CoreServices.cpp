/*
 * Keeps the installed providers in one record per engine and answers each question by calling the
 * matching provider, or with a fixed default while none is set. A setter replaces its provider,
 * and the getters look it up anew on every call and store no answer.
 */
#include "core/rules/CoreServices.h"

#include <utility>

#include "engine/Engine.h"

namespace core {

using data::ObjectType;

namespace {
struct Providers {
    CoreServices::FodderTypeProvider fodder;
    CoreServices::GuideStepProvider guide;
    CoreServices::GuideIndexProvider guideIndex;
    CoreServices::GooseMayProvider gooseMay;
    CoreServices::PlayScreenProvider playScreen;
    CoreServices::GooseItemSink gooseSink;
};
Providers& P() { return engine::Engine::Local<Providers>(); }
CoreServices::FodderTypeProvider& Fodder() { return P().fodder; }
CoreServices::GuideStepProvider& Guide() { return P().guide; }
CoreServices::GuideIndexProvider& GuideStep() { return P().guideIndex; }
CoreServices::GooseMayProvider& GooseMay() { return P().gooseMay; }
CoreServices::PlayScreenProvider& Screen() { return P().playScreen; }
CoreServices::GooseItemSink& GooseSink() { return P().gooseSink; }
}  // namespace

void CoreServices::SetFodderTypeProvider(FodderTypeProvider provider) { Fodder() = std::move(provider); }
void CoreServices::SetGuideInGameProvider(GuideStepProvider provider) { Guide() = std::move(provider); }

void CoreServices::SetGuideIndexProvider(GuideIndexProvider provider) { GuideStep() = std::move(provider); }
void CoreServices::SetGooseMayProvider(GooseMayProvider provider) { GooseMay() = std::move(provider); }
void CoreServices::SetPlayScreenProvider(PlayScreenProvider provider) { Screen() = std::move(provider); }
void CoreServices::SetGooseItemSink(GooseItemSink sink) { GooseSink() = std::move(sink); }

// Calling an empty std::function throws std::bad_function_call, so each getter tests it first.
// Setting an empty provider therefore brings the default back.
ObjectType CoreServices::GetFodderType() { return Fodder() ? Fodder()() : ObjectType::None; }
bool CoreServices::CanGuideInGamePanle() { return Guide() ? Guide()() : false; }
int CoreServices::GuideIndex() { return GuideStep() ? GuideStep()() : 0; }
ObjectType CoreServices::GooseGetMay() { return GooseMay() ? GooseMay()() : ObjectType::None; }
const engine::Component* CoreServices::PlayScreen() { return Screen() ? Screen()() : nullptr; }
void CoreServices::GetItemForGoose(engine::Component* cellView, ObjectType kind) {
    // Needs both a sink and a play screen that is open at this moment; otherwise the item is
    // dropped, not kept for later.
    if (GooseSink() && PlayScreen()) GooseSink()(cellView, kind);
}

}  // namespace core
