/*
 * Shows the tree's stage by switching nodes on and off. Init sets the starting picture and
 * ShowGrowTree advances it; Start plays the sapling's animation, binding the sapling itself if
 * Init has not run yet.
 */
#include "modes/worldtree/WorldTreeModeUI.h"

#include "framework/panels/UT_Helper.h"

namespace modes {

using framework::UT_Helper;

void WorldTreeModeUI::Init() {
    FindObjs();
    treeSmallArmature = _treeSmallArmature;
    if (treeSmallArmature) UT_Helper::SetActive(treeSmallArmature->gameObject(), true);
    // The index is the growth number: 0 is Tree_2 and 4 is Tree_6.
    trees = {_tree_2, _tree_3, _tree_4, _tree_5, _tree_6};
    for (engine::RectTransform* tree : trees)
        if (tree) UT_Helper::SetActive(tree->gameObject(), false);
}

void WorldTreeModeUI::Start() {
    if (!treeSmallArmature) {  // the view can become active before its card is filled
        FindObjs();
        treeSmallArmature = _treeSmallArmature;
    }
    if (treeSmallArmature) treeSmallArmature->Play(kSaplingAnimation, -1);
}

void WorldTreeModeUI::ShowGrowTree(int id) {
    if (treeSmallArmature) UT_Helper::SetActive(treeSmallArmature->gameObject(), false);
    // Before Init the list is empty, so no stage is shown.
    if (id >= 0 && id < static_cast<int>(trees.size()) && trees[static_cast<size_t>(id)])
        UT_Helper::SetActive(trees[static_cast<size_t>(id)]->gameObject(), true);
}

}  // namespace modes
