#pragma once
// The World Tree view of a card: the swaying sapling, then five grown stages of the tree, each
// one shown over the earlier ones as the card's rows clear from the bottom. The card drives it.
#include <string>
#include <vector>

#include "modes/worldtree/WorldTreeModeUICtrl_Base.h"

namespace modes {

class WorldTreeModeUI : public WorldTreeModeUICtrl_Base {
public:
    static inline const std::string kSaplingAnimation = "newAnimation";

    engine::ArmatureComponent* treeSmallArmature = nullptr;
    std::vector<engine::RectTransform*> trees;  // "Tree_2" .. "Tree_6"

    // Binds the children; shows the sapling and hides every grown stage.
    void Init();
    // Growth `id` (0..4): the sapling goes and stage id shows; earlier stages stay.
    void ShowGrowTree(int id);

protected:
    // The sapling starts its own animation (its play count decides whether it loops).
    void Start() override;
};

}  // namespace modes
