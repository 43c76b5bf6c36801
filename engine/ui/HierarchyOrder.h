#pragma once
// Where an object stands in the hierarchy walk of the loaded scenes (the active scene, then the
// persistent one, each depth first, parents before children): keys compare in that order.
#include <vector>

namespace engine {

class GameObject;

class HierarchyOrder {
public:
    // Its scene's rank (0 active, 1 persistent, 2 any other), then the sibling indices from its
    // root down to the object.
    static std::vector<int> Key(const GameObject& go);
};

}  // namespace engine
