/*
 * Turns layout text into a validated tree of constant nodes, and builds live objects from those
 * nodes or from other live objects. Parse limits the nesting first and then reads the whole
 * document, so building starts from a complete tree. Building keeps a fixed order: create the
 * objects detached, add components while queueing their properties, apply the queue, then hand the
 * root to its parent or to the active scene. Instantiate and Clone share that order and the queue;
 * they differ in whether structure and placement come from the nodes or from the live objects.
 */
#include "engine/Layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LayoutNode.h"
#include "engine/Log.h"
#include "engine/TreeChanges.h"
#include "engine/Resources.h"
#include "engine/TextUtil.h"

namespace engine {
namespace {
using nlohmann::json;

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A number that fits a float; anything else is a parse error.
bool IsFloat(const json& v) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // The bound lies far below the largest float, about 3.4e38, so the later casts to float stay
    // finite.
    return std::isfinite(d) && std::fabs(d) <= 1e30;
}

// A missing key yields the fallback, but a key that is present with the wrong shape throws, so a
// malformed value is not silently replaced by a default.
Vector2 ReadVector(const json& node, const char* key, Vector2 fallback) {
    if (!node.contains(key)) return fallback;
    const json& v = node.at(key);
    if (!v.is_array() || v.size() != 2 || !IsFloat(v[0]) || !IsFloat(v[1]))
        throw ParseError(std::string("\"") + key + "\" must be an array of two numbers");
    return {static_cast<float>(v[0].get<double>()), static_cast<float>(v[1].get<double>())};
}

// Recurses once per tree level; the nesting check in Parse bounds that depth. An empty parentPath
// makes the path the bare name, so a root Canvas with a child Panel reports Canvas and
// Canvas/Panel.
std::shared_ptr<const LayoutNode> ParseNode(const json& j, const std::string& parentPath) {
    if (!j.is_object()) throw ParseError("node under \"" + parentPath + "\" is not an object");
    auto node = std::make_shared<LayoutNode>();
    if (!j.contains("name") || !j["name"].is_string())
        throw ParseError("node under \"" + parentPath + "\" has no name");
    node->name = j["name"].get<std::string>();
    const std::string path = parentPath.empty() ? node->name : parentPath + "/" + node->name;
    try {
        if (j.contains("active")) {
            if (!j["active"].is_boolean()) throw ParseError("\"active\" must be true or false");
            node->active = j["active"].get<bool>();
        }
        if (j.contains("rect")) {
            const json& r = j["rect"];
            if (!r.is_object()) throw ParseError("\"rect\" must be an object");
            // Read first because it is the fallback for both corners, and a specific key still
            // wins: anchor [0, 1] with anchorMax [1, 1] gives a minimum of (0, 1) and a maximum of
            // (1, 1).
            const Vector2 anchor = ReadVector(r, "anchor", {0.5f, 0.5f});
            node->anchorMin = ReadVector(r, "anchorMin", anchor);
            node->anchorMax = ReadVector(r, "anchorMax", anchor);
            node->pivot = ReadVector(r, "pivot", node->pivot);
            node->position = ReadVector(r, "pos", node->position);
            node->size = ReadVector(r, "size", node->size);
        }
        node->scale = ReadVector(j, "scale", node->scale);
        if (j.contains("rotation")) {
            if (!IsFloat(j["rotation"])) throw ParseError("\"rotation\" must be a number");
            node->rotation = static_cast<float>(j["rotation"].get<double>());
        }
        if (j.contains("components")) {
            const json& list = j["components"];
            if (!list.is_array()) throw ParseError("\"components\" must be an array");
            for (const json& c : list) {
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                    throw ParseError("a component has no \"type\"");
                node->components.push_back({c["type"].get<std::string>(), c});
            }
        }
    } catch (const ParseError& e) {
        // Adds the path once, at the node where the error arose. The children are parsed after
        // this block because their errors already carry their own full path and would otherwise
        // collect a prefix at each level.
        throw ParseError("node \"" + path + "\": " + e.what());
    }
    if (j.contains("children")) {
        const json& list = j["children"];
        if (!list.is_array()) throw ParseError("node \"" + path + "\": \"children\" must be an array");
        for (const json& child : list) node->children.push_back(ParseNode(child, path));
    }
    return node;
}

// The name of the last node that starts before `offset` in the layout text, so that a syntax
// error can be placed in the tree ("" when none is found).
std::string NodeNameBefore(const std::string& text, size_t offset) {
    // Searches backwards for a key that starts at or before the error. The 6 added below is the
    // length of the key with its quotes, so the search for the colon starts right behind it.
    const size_t at = text.rfind("\"name\"", std::min(offset, text.size()));
    if (at == std::string::npos) return {};
    const size_t open = text.find('"', text.find(':', at + 6) + 1);
    // A value that opens only after the error position was not reached by the parser, so it names
    // nothing useful.
    if (open == std::string::npos || open > offset) return {};
    std::string name;
    for (size_t i = open + 1; i < text.size() && text[i] != '"' && name.size() < 200; ++i) {
        // Drops the backslash and keeps the next character, so an escaped quote does not end the
        // name. The result is only for a message, so other escapes are not decoded.
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        name += text[i];
    }
    return name;
}

size_t CountNodes(const LayoutNode& node) {
    size_t n = 1;
    for (const auto& c : node.children) n += CountNodes(*c);
    return n;
}

void ApplyRect(GameObject& go, const LayoutNode& node) {
    RectTransform& r = go.Rect();
    r.SetAnchors(node.anchorMin, node.anchorMax);
    r.SetPivot(node.pivot);
    r.SetAnchoredPosition(node.position);
    r.SetSizeDelta(node.size);
    r.SetLocalScale(node.scale);
    r.SetLocalRotation(node.rotation);
}

void CopyRect(RectTransform& to, const RectTransform& from) {
    to.SetAnchors(from.AnchorMin(), from.AnchorMax());
    to.SetPivot(from.Pivot());
    to.SetAnchoredPosition(from.AnchoredPosition());
    to.SetSizeDelta(from.SizeDelta());
    to.SetLocalScale(from.LocalScale());
    to.SetLocalRotation(from.LocalRotation());
}

// Both pointers are borrowed. The component belongs to the tree being built, and the properties
// belong to a layout node which that tree holds through source_, so the queue must be applied
// while the tree exists.
struct PendingProperties {
    Component* component;
    const json* properties;
};

// The path of the node being built, as a chain of names up to the root: the text is made only
// for a report.
struct NodePath {
    // The links live on the stack of the recursive build calls and refer to names owned elsewhere,
    // so a path must not be kept after its call returns.
    const NodePath* parent;
    const std::string& name;

    std::string Text() const { return parent ? parent->Text() + "/" + name : name; }
};

// Where unknown component types are reported: once per type and loaded layout; copies of live
// objects report nothing (their layout reported when it was built).
struct UnknownTypeReport {
    const LayoutAsset* layout = nullptr;
    std::string layoutPath;

    void Report(const NodePath& nodePath, const std::string& type) const {
        // The null test comes first, so a copy made without a layout neither logs nor touches a
        // report set.
        if (layout && layout->FirstReportOfUnknownType(type))
            Log::Warning("Layout " + layoutPath + ": node \"" + nodePath.Text() + "\": unknown component type " + type);
    }
};

void AddComponents(GameObject& go, const LayoutNode& node, const UnknownTypeReport& report, const NodePath& nodePath,
                   std::vector<PendingProperties>& pending) {
    for (const LayoutComponent& lc : node.components) {
        auto component = ComponentRegistry::Create(lc.type);
        if (!component) {
            report.Report(nodePath, lc.type);
            continue;
        }
        Component* raw = go.AddComponent(std::move(component));
        // Only queued here: when the properties are applied, the components of the whole tree
        // already exist, whatever their order in the layout.
        pending.push_back({raw, &lc.properties});
    }
}

void ApplyAll(const std::vector<PendingProperties>& pending) {
    for (const auto& p : pending) {
        // The try sits inside the loop so that one component with invalid properties is logged and
        // the remaining ones still get theirs.
        try {
            p.component->ApplyProperties(*p.properties);
        } catch (const std::exception& e) {
            Log::Error("Layout properties of " + p.component->TypeName() + " on " + p.component->gameObject()->Path() +
                       " are invalid: " + e.what());
        }
    }
}
}  // namespace

size_t LayoutAsset::NodeCount() const { return CountNodes(*root_); }

// insert reports whether the type was new, so the test and the record are one step. The set is
// mutable because layouts are shared as const.
bool LayoutAsset::FirstReportOfUnknownType(const std::string& type) const { return reportedUnknown_.insert(type).second; }

std::shared_ptr<const LayoutAsset> Layout::Parse(const std::string& text, const std::string& path) {
    // Must precede parsing, since ParseNode and the later build recurse along the same nesting and
    // would use stack in proportion to it.
    if (JsonNestingDepth(text) > kMaxNesting) {
        Log::Error("Layout " + path + ": nested more than " + std::to_string(kMaxNesting) + " levels deep");
        return nullptr;
    }
    json doc;
    try {
        // parse_error derives from json::exception, so its handler has to come first; only it
        // carries the byte offset that NodeNameBefore needs.
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        Log::Error("Layout " + path + ": node \"" + NodeNameBefore(text, e.byte) + "\": not valid JSON (" + e.what() + ")");
        return nullptr;
    } catch (const json::exception& e) {
        // A number too large for a double, ...: the parser names no position.
        Log::Error("Layout " + path + ": not valid JSON (" + e.what() + ")");
        return nullptr;
    }
    try {
        return std::make_shared<const LayoutAsset>(path, ParseNode(doc, ""));
    } catch (const ParseError& e) {
        Log::Error("Layout " + path + ": " + e.what());
    } catch (const json::exception& e) {
        Log::Error("Layout " + path + ": " + e.what());
    }
    return nullptr;
}

// Builds the tree detached (inactive in hierarchy), so that no Awake runs before every node,
// component and property of the layout exists.
class LayoutBuilder {
public:
    explicit LayoutBuilder(UnknownTypeReport report) : report_(std::move(report)) {}

    std::unique_ptr<GameObject> Build(const std::shared_ptr<const LayoutNode>& node, const NodePath* parentPath) {
        auto go = GameObject::CreateDetached(node->name);
        go->source_ = node;
        // Set directly, without SetActive, as the object is still detached and its activation is
        // settled in Place.
        go->activeSelf_ = node->active;
        ApplyRect(*go, *node);
        const NodePath path{parentPath, node->name};
        AddComponents(*go, *node, report_, path, pending_);
        go->children_.reserve(node->children.size());
        // Each child is finished before it is linked, and children are appended in node order,
        // which becomes the sibling order.
        for (const auto& child : node->children) AdoptDetached(*go, Build(child, &path));
        return go;
    }

    // Name, own active flag, placement and children come from the live object, but components are
    // created anew from its source node. Changes made to live components are therefore not carried
    // over, while children added at run time are copied and destroyed ones are skipped.
    std::unique_ptr<GameObject> Copy(const GameObject& original, const NodePath* parentPath) {
        auto go = GameObject::CreateDetached(original.Name());
        go->source_ = original.SourceNode();
        go->activeSelf_ = original.ActiveSelf();
        CopyRect(go->Rect(), original.Rect());
        const NodePath path{parentPath, original.Name()};
        if (original.SourceNode()) AddComponents(*go, *original.SourceNode(), report_, path, pending_);
        go->children_.reserve(original.ChildCount());
        for (size_t i = 0; i < original.ChildCount(); ++i) {
            const GameObject* child = original.Child(i);
            if (!child->IsDestroyed()) AdoptDetached(*go, Copy(*child, &path));
        }
        return go;
    }

    void Finish() { ApplyAll(pending_); }

    // Takes over the finished tree, so Finish must have run before. The position is read before
    // adoption, because afterwards the same local values are relative to the parent.
    static void Place(std::unique_ptr<GameObject> root, GameObject* parent, bool worldPositionStays) {
        GameObject* raw = root.get();
        const Vector2 worldAtRoot = raw->Rect().LocalPosition();  // no parent: local is world
        if (parent) {
            parent->AdoptChild(std::move(root));
        } else {
            Scene& scene = Engine::Current().ActiveScene();
            // The scene is set on the whole tree and owns the root before activation is refreshed,
            // so callbacks run then find the object in its final place.
            raw->SetSceneRecursive(&scene);
            scene.roots_.push_back(std::move(root));
            TreeChanges::NoteStructureChanged();
            raw->RefreshActivation();
        }
        // Activation can run game code that destroys the new object, hence the check. Without a
        // parent nothing needs restoring.
        if (worldPositionStays && parent && !raw->IsDestroyed()) raw->Rect().SetPosition(worldAtRoot);
    }

private:
    // Ownership moves into the children list, while parent_ is a plain back pointer.
    static void AdoptDetached(GameObject& parent, std::unique_ptr<GameObject> child) {
        child->parent_ = &parent;
        child->Rect().InvalidateGeometry();  // anything read while it had no parent is stale
        parent.children_.push_back(std::move(child));
    }

    UnknownTypeReport report_;
    std::vector<PendingProperties> pending_;
};


GameObject* Layout::Instantiate(const LayoutAsset& layout, GameObject* parent, bool worldPositionStays) {
    LayoutBuilder builder(UnknownTypeReport{&layout, layout.Path()});
    auto root = builder.Build(layout.RootPtr(), nullptr);
    builder.Finish();
    // Taken before the move; the object itself stays where it is when its ownership passes to the
    // parent or scene.
    GameObject* raw = root.get();
    LayoutBuilder::Place(std::move(root), parent, worldPositionStays);
    return raw;
}

GameObject* Layout::Instantiate(std::string_view resourcePath, GameObject* parent, bool worldPositionStays) {
    auto layout = Resources::LoadLayout(resourcePath);
    if (!layout) return nullptr;
    return Instantiate(*layout, parent, worldPositionStays);
}

GameObject* Layout::Clone(const GameObject& original, GameObject* parent, bool worldPositionStays) {
    LayoutBuilder builder(UnknownTypeReport{});
    // Place cannot work this out: it treats the local position as the world one. An original at
    // local (10, 0) under an unscaled, unrotated parent at (100, 0) is at world (110, 0), not (10,
    // 0). So the position is read here, Place is told not to keep any, and it is set afterwards.
    const Vector2 world = original.Rect().Position();
    auto root = builder.Copy(original, nullptr);
    builder.Finish();
    GameObject* raw = root.get();
    LayoutBuilder::Place(std::move(root), parent, false);
    if (worldPositionStays && !raw->IsDestroyed()) raw->Rect().SetPosition(world);
    return raw;
}

}  // namespace engine
