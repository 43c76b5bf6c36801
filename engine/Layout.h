#pragma once
// Layout files: one JSON object tree per layout resource. A node is
//   {"name": "PlayBtn", "active": true,
//    "rect": {"anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y],
//             "pos": [x, y], "size": [w, h]},           (all optional; "anchor" sets both)
//    "scale": [x, y], "rotation": degrees,
//    "components": [{"type": "Image", ...properties...}],
//    "children": [ ...nodes... ]}
// The format is described in docs/layout-format.md. Parsing checks the whole tree first: a
// malformed file logs one line naming the file and the node and yields nothing.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class GameObject;

struct LayoutNode;  // engine/LayoutNode.h

class LayoutAsset {
public:
    LayoutAsset(std::string path, std::shared_ptr<const LayoutNode> root)
        : path_(std::move(path)), root_(std::move(root)) {}
    const std::string& Path() const { return path_; }
    const LayoutNode& Root() const { return *root_; }
    const std::shared_ptr<const LayoutNode>& RootPtr() const { return root_; }
    size_t NodeCount() const;
    // True the first time an unknown component type is met while building this layout, so that
    // each unknown type is logged once per loaded layout.
    bool FirstReportOfUnknownType(const std::string& type) const;

private:
    std::string path_;
    std::shared_ptr<const LayoutNode> root_;
    mutable std::set<std::string> reportedUnknown_;
};

class Layout {
public:
    // Layout files whose JSON arrays and objects nest deeper than this are refused (a node
    // takes two levels: itself and its "children" array, so nodes nest about 120 deep).
    static constexpr size_t kMaxNesting = 256;

    // Parses layout JSON; logs and returns null when malformed. `path` names it in messages.
    static std::shared_ptr<const LayoutAsset> Parse(const std::string& text, const std::string& path);

    // Builds the layout under `parent` (null: the active scene's root). With
    // worldPositionStays the root keeps the world position its layout values give it at the
    // scene root; otherwise its local layout values are kept. Components of unknown types are
    // logged once per layout and left out. Awake/OnEnable run after the whole tree exists.
    static GameObject* Instantiate(const LayoutAsset& layout, GameObject* parent, bool worldPositionStays = false);
    static GameObject* Instantiate(std::string_view resourcePath, GameObject* parent, bool worldPositionStays = false);

    // Copies a live object: rebuilt from its layout source where it has one (names, activation
    // and placement copied from the live objects), plain objects otherwise.
    static GameObject* Clone(const GameObject& original, GameObject* parent, bool worldPositionStays);
};

}  // namespace engine
