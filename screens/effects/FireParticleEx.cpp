/*
 * Sets the start speed and start size of three particle emitters from stored base values,
 * multiplied by a rate for the current grow step and by a reduction for small cards.
 * ApplyProperties supplies the emitters, the step and the base values. SetGrow and the card-size
 * message both lead to RefrenParticalSize, which passes each emitter through AddData and
 * GetValueSet. Awake only registers the listener, so the emitters keep their own values until one
 * of these calls comes.
 */
#include "screens/effects/FireParticleEx.h"

#include <nlohmann/json.hpp>

#include "core/rules/GameCore.h"
#include "data/RecordManager.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/PropertyReader.h"
#include "framework/helpers/TextOf.h"
#include "framework/managers/Debuger.h"
#include "framework/managers/MessageCenter.h"

namespace screens {

namespace {
using Delivery = engine::Delegate<void(const framework::KeyValuesUpdate*)>;

// A missing key leaves the defaults in place. The shape is checked in full before anything is
// written, so a bad entry never leaves the vector half replaced.
void ReadInfo(const nlohmann::json& properties, const char* key, FireParticleEx::StartInfo& info) {
    const auto it = properties.find(key);
    if (it == properties.end()) return;
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() || !(*it)[2].is_number()) {
        framework::Debuger::LogError(std::string("FireParticleEx: ") + key + " is not three numbers");
        return;
    }
    for (size_t i = 0; i < 3; ++i) info[i] = (*it)[i].get<float>();
}
}  // namespace

void FireParticleEx::ApplyProperties(const nlohmann::json& properties) {
    engine::PropertyReader p(properties, *this);
    auto emitter = [&p](const char* key, engine::Ref<engine::ParticleEmitter>& out) {
        if (p.Has(key))
            if (engine::GameObject* node = p.Node(key)) out = node->GetComponent<engine::ParticleEmitter>();
    };
    emitter("mainParticle", mainParticle);
    emitter("smallflamesParticle", smallflamesParticle);
    emitter("innerFlameParticle", innerFlameParticle);
    // The current value serves as the fallback. The number is taken without a range check;
    // GetValueSet copes with steps outside its table.
    growIndex = p.Int("growIndex", growIndex);
    ReadInfo(properties, "mainParticleStartInfo", mainParticleStartInfo);
    ReadInfo(properties, "smallflamesParticleInfo", smallflamesParticleInfo);
    ReadInfo(properties, "innerFlameParticleInfo", innerFlameParticleInfo);
}

void FireParticleEx::Awake() {
    framework::MessageCenter::AddMsgListener(framework::MessageType::MsgType_CardSizeChange,
                                             Delivery::Bind(this, &FireParticleEx::OnCardSizeChange));
}

void FireParticleEx::OnDestroy() {
    // Binds the same object and method as Awake, so that the registration made there is the one
    // removed and no message reaches a destroyed flame.
    framework::MessageCenter::RemoveMsgListener(framework::MessageType::MsgType_CardSizeChange,
                                                Delivery::Bind(this, &FireParticleEx::OnCardSizeChange));
}

void FireParticleEx::SetGrow() {
    // Step 5 is the last one reached by growing; it reads table entry 6, a rate of 1.6.
    if (growIndex >= 5) return;
    ++growIndex;
    RefrenParticalSize();
}

// Starts from the stored base values and not from what the emitters hold now, so repeated calls
// give the same result and do not add up.
void FireParticleEx::RefrenParticalSize() {
    AddData(mainParticle.Get(), mainParticleStartInfo);
    AddData(smallflamesParticle.Get(), smallflamesParticleInfo);
    AddData(innerFlameParticle.Get(), innerFlameParticleInfo);
}

void FireParticleEx::OnCardSizeChange(const framework::KeyValuesUpdate*) { RefrenParticalSize(); }

void FireParticleEx::CloseRig() {
    if (auto* collider = gameObject()->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody2D>()) body->SetIsKinematic(true);
}

void FireParticleEx::AddData(engine::ParticleEmitter* particleSystem, const StartInfo& startInfo) {
    if (!particleSystem) return;
    particleSystem->SetStartSpeed(GetValueSet(startInfo[0]));
    particleSystem->SetStartSize({GetValueSet(startInfo[1]), GetValueSet(startInfo[2])});
}

// Unlike the overload with a StartInfo, this one reads back what the emitter holds, so calls
// compound: at a rate of 1.1 a size of 1 becomes 1.1, then 1.21.
void FireParticleEx::AddData(engine::ParticleEmitter* particleSystem) {
    if (!particleSystem) return;
    const auto speed = particleSystem->StartSpeed();
    const auto size = particleSystem->StartSize();
    framework::Debuger::Log("startSpeed: " + framework::TextOf(speed.min) + " startSize:" + " Min:" +
                            framework::TextOf(size.min) + " Max: " + framework::TextOf(size.max));
    particleSystem->SetStartSpeed(engine::ParticleEmitter::Range{GetValueSet(speed.min), GetValueSet(speed.max)});
    particleSystem->SetStartSize({GetValueSet(size.min), GetValueSet(size.max)});
}

// The table is shifted by one so that step -1 has an entry. Step 2 reads entry 3, a rate of 1.2,
// so a base speed of 0.5 gives 0.6, or 0.288 when the small-card factor applies as well.
float FireParticleEx::GetValueSet(float startValue) const {
    const int entry = growIndex + 1;
    // A layout step outside -1..6 reads no table entry: the flame keeps its own size.
    const float rate = entry >= 0 && entry < static_cast<int>(growIndexRate.size()) ? growIndexRate[static_cast<size_t>(entry)] : 1.0f;
    float value = rate * startValue;
    if (!data::RecordManager::Instance().CardSizeMode() && core::GameCore::PlayCardNum() > 2) value *= 0.48f;
    return value;
}

}  // namespace screens
