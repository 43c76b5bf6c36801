#pragma once
// Self-destroyers. AutoDestroy removes its object `time` seconds of scaled game time after it is
// first shown (never with a time of 0 or less). AutoDestroyWhenAnimEnd removes its object when
// DestroySelf is called, typically by an event of the object's animation clip ("DestroySelf").
#include "engine/Component.h"

namespace screens {

class AutoDestroy : public engine::Component {
public:
    float time = 3.0f;
    void OnDestroySelf();
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Start() override;
};

class AutoDestroyWhenAnimEnd : public engine::Component {
public:
    void DestroySelf();

protected:
    void Awake() override;
};

}  // namespace screens
