#pragma once
// Registers the animation, particle, physics and audio components with the ComponentRegistry
// under their class names ("Animator", "Animation", "ArmatureComponent", "ParticleEmitter",
// "Rigidbody2D", "BoxCollider2D", "CircleCollider2D", "AudioSource") and the audio clip loader.
// Safe to call more than once.
namespace engine {

void RegisterAnimationComponents();

}  // namespace engine
