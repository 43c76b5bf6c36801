#pragma once
// Base of pooled components. The pool sends the notices "OnSpawn" and "OnUnspawn" to every
// component of a copy; this base turns them into the two calls.
#include <string_view>

#include "engine/Component.h"
#include "framework/assets/IReusable.h"

namespace framework {

class ReusbleObject : public engine::Component, public IReusable {
public:
    void OnSpawn() override = 0;
    void OnUnspawn() override = 0;

protected:
    void OnNotice(std::string_view notice) override {
        if (notice == "OnSpawn") OnSpawn();
        else if (notice == "OnUnspawn") OnUnspawn();
    }
};

}  // namespace framework
