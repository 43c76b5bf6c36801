/*
 * Fills the ComponentRegistry by pairing component types with string keys, then adds the loader
 * that audio clips need.
 */
#include "engine/anim/RegisterAnimationComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ArmatureComponent.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void RegisterAnimationComponents() {
    // The key is separate from the C++ class name, so it must stay unchanged when a class is
    // renamed, or layouts naming it as their "type" no longer match.
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<Animation>("Animation");
    ComponentRegistry::Register<ArmatureComponent>("ArmatureComponent");
    ComponentRegistry::Register<ParticleEmitter>("ParticleEmitter");
    ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    // Audio::Load also registers this loader itself, so it does not depend on this call.
    AudioClip::RegisterLoader();
}

}  // namespace engine
