#pragma once
// A holder that layouts place around pooled collect effects; it has no behaviour of its own.
#include "engine/Component.h"

namespace screens {

class CollectPoolUI : public engine::Component {};

}  // namespace screens
