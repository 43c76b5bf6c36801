/*
 * Turns JSON documents into sprite definitions held in a map that belongs to the engine. Raw
 * entries are first gathered with their origin, from one document or a whole folder, and parsed
 * afterwards, because an entry may copy another that stands later or in another file. Parsing
 * recurses into such a base first, then stores the result under its exact and its lower-case name.
 * Lookups load nothing by themselves, so a caller has to check the loaded flag and load
 * beforehand.
 */
#include "engine/render/SpriteCatalogue.h"
#include "engine/TextUtil.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;  // document order, so "like" sees earlier entries

// The two maps change together: a value in lowered is always a key of defs, which Find() relies
// on.
struct CatalogueState {
    std::map<std::string, SpriteDef> defs;        // exact name
    std::map<std::string, std::string> lowered;   // lower-case name -> exact name
    bool loaded = false;
};
// Held per engine: each engine reads the catalogue of its own resource folder.
CatalogueState& TheCatalogue() { return Engine::Local<CatalogueState>(); }


// A number a float can hold (a larger double would not convert).
bool FitsFloat(const Json& value) {
    // The range is checked as a double before the conversion: 1e39 is a finite double but lies
    // beyond the float maximum of about 3.4e38.
    if (!value.is_number()) return false;
    const double d = value.get<double>();
    return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max();
}

// Every reader below takes the value it wants or keeps the default, logging what it could not use.
struct Reader {
    std::string where;

    void Bad(const std::string& what) const { Log::Warning("Sprite catalogue " + where + ": " + what); }

    // A missing key is normal and gives the fallback silently; a value of the wrong type or size
    // is logged first.
    float Number(const Json& obj, const char* key, float fallback) const {
        auto it = obj.find(key);
        if (it == obj.end()) return fallback;
        if (!FitsFloat(*it)) {
            Bad(std::string(key) + " is not a number that fits a float");
            return fallback;
        }
        return it->get<float>();
    }
    Color ColorValue(const Json& value, Color fallback) const {
        if (!value.is_string()) {
            Bad("a colour is not a \"#RRGGBB\" text");
            return fallback;
        }
        const std::string text = value.get<std::string>();
        // Components of -1 lie outside the colour range, so this value marks a text that failed to
        // parse and cannot be mistaken for a colour the catalogue asked for.
        const Color none{-1, -1, -1, -1};
        const Color c = Color::FromHex(text.c_str(), none);
        if (c == none) {
            Bad("bad colour " + text);
            return fallback;
        }
        return c;
    }
    // Fails on a wrong length or on one bad element and logs nothing itself; the callers know the
    // key and write the message.
    bool Floats(const Json& value, float* out, size_t count) const {
        if (!value.is_array() || value.size() != count) return false;
        for (size_t i = 0; i < count; ++i) {
            if (!FitsFloat(value[i])) return false;
            out[i] = value[i].get<float>();
        }
        return true;
    }

    // Reads a fill as a colour text or as an object with a direction key holding two colours. A
    // value of the wrong type comes back with kind None, which Layer() treats as no fill given.
    SpritePaint Paint(const Json& value) const {
        SpritePaint paint;
        if (value.is_string()) {
            paint.kind = SpritePaint::Kind::Solid;
            // Both ends get the colour, so from and to agree for a solid paint and Recolor()
            // changes them alike.
            paint.from = paint.to = ColorValue(value, Color::White());
            return paint;
        }
        if (!value.is_object()) {
            Bad("a fill is neither a colour nor a gradient");
            return paint;
        }
        static const std::pair<const char*, SpritePaint::Kind> kinds[] = {
            {"vertical", SpritePaint::Kind::Vertical},
            {"horizontal", SpritePaint::Kind::Horizontal},
            {"radial", SpritePaint::Kind::Radial},
        };
        // The loop does not stop at the first hit: when an object names several directions, the
        // last one in table order wins, so radial beats vertical.
        for (const auto& [key, kind] : kinds) {
            auto it = value.find(key);
            if (it == value.end()) continue;
            if (!it->is_array() || it->size() != 2) {
                Bad(std::string(key) + " needs two colours");
                return paint;
            }
            paint.kind = kind;
            paint.from = ColorValue((*it)[0], Color::White());
            paint.to = ColorValue((*it)[1], Color::White());
        }
        if (paint.kind == SpritePaint::Kind::None) Bad("a gradient names no direction");
        if (auto it = value.find("center"); it != value.end()) {
            float c[2];
            if (Floats(*it, c, 2)) paint.center = {c[0], c[1]};
            else Bad("center needs [x, y]");
        }
        paint.radius = Number(value, "radius", paint.radius);
        return paint;
    }

    // Names match exactly, including case; shape is left untouched when the result is false.
    bool ShapeOf(const std::string& name, SpriteLayer::Shape& shape) const {
        static const std::pair<const char*, SpriteLayer::Shape> shapes[] = {
            {"rect", SpriteLayer::Shape::Rect},         {"roundrect", SpriteLayer::Shape::RoundRect},
            {"pill", SpriteLayer::Shape::Pill},         {"circle", SpriteLayer::Shape::Circle},
            {"ring", SpriteLayer::Shape::Ring},         {"star", SpriteLayer::Shape::Star},
            {"badge", SpriteLayer::Shape::Badge},       {"polygon", SpriteLayer::Shape::Polygon},
            {"triangle", SpriteLayer::Shape::Triangle}, {"diamond", SpriteLayer::Shape::Diamond},
            {"path", SpriteLayer::Shape::Path},         {"text", SpriteLayer::Shape::Text},
        };
        for (const auto& [key, value] : shapes)
            if (name == key) {
                shape = value;
                return true;
            }
        return false;
    }

    // The layer's box: "rect" [x, y, w, h], else the sprite shrunk by "inset" (one number or
    // [left, top, right, bottom]); then moved by "offset" [dx, dy].
    Rect Box(const Json& layer, int width, int height) const {
        Rect box{0, 0, static_cast<float>(width), static_cast<float>(height)};
        // A "rect" key hides "inset" even when it is malformed; the box is then the whole sprite.
        if (auto it = layer.find("rect"); it != layer.end()) {
            float r[4];
            if (Floats(*it, r, 4)) box = {r[0], r[1], r[2], r[3]};
            else Bad("rect needs [x, y, w, h]");
        } else if (auto in = layer.find("inset"); in != layer.end()) {
            float i[4];
            if (in->is_number()) i[0] = i[1] = i[2] = i[3] = in->get<float>();
            else if (!Floats(*in, i, 4)) {
                Bad("inset needs a number or [left, top, right, bottom]");
                i[0] = i[1] = i[2] = i[3] = 0;
            }
            // Left and right both come off the width, top and bottom off the height: a 64 x 64
            // sprite with inset 4 gives the box 4, 4, 56, 56.
            box = {i[0], i[1], width - i[0] - i[2], height - i[1] - i[3]};
        }
        if (auto it = layer.find("offset"); it != layer.end()) {
            float o[2];
            if (Floats(*it, o, 2)) {
                box.x += o[0];
                box.y += o[1];
            } else {
                Bad("offset needs [dx, dy]");
            }
        }
        return box;
    }

    // Builds one layer, or nothing when it could not be drawn sensibly: not an object, an unknown
    // shape, a path without an area, a text layer without text. Other bad values are logged and
    // replaced, so the layer survives. The box is worked out early because the default thickness
    // depends on it.
    std::optional<SpriteLayer> Layer(const Json& value, int width, int height) const {
        if (!value.is_object()) {
            Bad("a layer is not an object");
            return std::nullopt;
        }
        SpriteLayer layer;
        const std::string shape = value.value("shape", std::string("rect"));
        if (!ShapeOf(shape, layer.shape)) {
            Bad("unknown shape " + shape);
            return std::nullopt;
        }
        layer.box = Box(value, width, height);
        layer.radius = Number(value, "radius", 0);
        // The default is 12% of the shorter side but at least one pixel: a 50 x 80 box gives 6, a
        // 5 x 5 box gives 1 instead of 0.6.
        layer.thickness = Number(value, "thickness", std::max(1.0f, std::min(layer.box.width, layer.box.height) * 0.12f));
        // Clamped while still a float, so a huge number is cut to 64 before the conversion to int.
        layer.points = static_cast<int>(std::clamp(Number(value, "points", 5), 2.0f, 64.0f));
        // The field has a different meaning for a badge than for a star, hence the two defaults.
        layer.inner = Number(value, "inner", layer.shape == SpriteLayer::Shape::Badge ? 0.08f : 0.45f);
        layer.sides = std::clamp(static_cast<int>(Number(value, "sides", 6)), 3, 64);
        layer.rotation = Number(value, "rotation", 0);
        layer.soft = std::max(0.0f, Number(value, "soft", 0));
        layer.opacity = std::clamp(Number(value, "opacity", 1), 0.0f, 1.0f);
        if (auto it = value.find("vertices"); it != value.end()) {
            if (it->is_array())
                for (const Json& v : *it) {
                    float p[2];
                    // A bad vertex is skipped and the others keep their order, so the count is
                    // checked after this loop.
                    if (Floats(v, p, 2)) layer.vertices.push_back({p[0], p[1]});
                    else Bad("a vertex needs [x, y]");
                }
        }
        if (layer.shape == SpriteLayer::Shape::Path && layer.vertices.size() < 3) {
            Bad("a path needs at least three vertices");
            return std::nullopt;
        }
        if (auto it = value.find("fill"); it != value.end()) layer.fill = Paint(*it);
        // "color" is a second spelling of "fill"; it counts when "fill" is absent or left the kind
        // at None.
        if (auto it = value.find("color"); it != value.end() && layer.fill.kind == SpritePaint::Kind::None)
            layer.fill = Paint(*it);
        if (auto it = value.find("border"); it != value.end()) {
            if (it->is_object()) {
                layer.borderWidth = std::max(0.0f, Number(*it, "width", 0));
                if (auto c = it->find("color"); c != it->end()) layer.borderColor = ColorValue(*c, Color::Black());
            } else {
                Bad("border needs {\"width\", \"color\"}");
            }
        }
        if (layer.shape == SpriteLayer::Shape::Text) {
            auto text = value.find("text");
            if (text == value.end() || !text->is_string()) {
                Bad("a text layer needs \"text\"");
                return std::nullopt;
            }
            layer.text = text->get<std::string>();
            layer.textSize = Number(value, "size", 0);
            if (auto b = value.find("bold"); b != value.end() && b->is_boolean()) layer.bold = b->get<bool>();
            // Text without a usable fill becomes solid white instead of keeping kind None.
            if (layer.fill.kind == SpritePaint::Kind::None) layer.fill = Paint(Json("#FFFFFF"));
        }
        return layer;
    }
};

// Replaces colours in the layers according to a map from old to new. Fills and borders are
// covered, and for a gradient both ends are looked up separately. The layers' shapes and sizes are
// not touched.
void Recolor(SpriteDef& def, const Json& map, const Reader& reader) {
    if (!map.is_object()) {
        reader.Bad("recolor needs {\"#old\": \"#new\"}");
        return;
    }
    std::vector<std::pair<Color, Color>> pairs;
    for (auto it = map.begin(); it != map.end(); ++it)
        pairs.push_back({reader.ColorValue(Json(it.key()), Color::Clear()), reader.ColorValue(it.value(), Color::Clear())});
    auto same = [](Color a, Color b) {
        // Half a step of an 8-bit channel: colours that round to the same byte match despite float
        // error, while neighbours such as 127 and 128 stay apart. Alpha is not compared.
        const float e = 0.5f / 255.0f;
        return std::fabs(a.r - b.r) < e && std::fabs(a.g - b.g) < e && std::fabs(a.b - b.b) < e;
    };
    auto swap = [&](Color& c) {
        for (const auto& [from, to] : pairs)
            if (same(c, from)) {
                // The layer's own alpha is multiplied by the new one, so a half-transparent shadow
                // stays half-transparent under an opaque replacement.
                c = {to.r, to.g, to.b, c.a * to.a};
                // Stopping at the first match means a replaced colour is not replaced again, so a
                // map of red to blue and blue to red exchanges the two.
                return;
            }
    };
    for (SpriteLayer& layer : def.layers) {
        swap(layer.fill.from);
        swap(layer.fill.to);
        swap(layer.borderColor);
    }
}

// A copy made at another size keeps its picture: every layer scales with it.
void ScaleLayers(SpriteDef& def, float sx, float sy) {
    // Lengths without a direction use the smaller factor, so corners keep their form: from 64 x 64
    // to 128 x 64, boxes double in width while k is 1 and radii stay. Vertices, inner and the
    // paint centre are fractions and need no scaling.
    const float k = std::min(sx, sy);
    for (SpriteLayer& layer : def.layers) {
        layer.box = {layer.box.x * sx, layer.box.y * sy, layer.box.width * sx, layer.box.height * sy};
        layer.radius *= k;
        layer.thickness *= k;
        layer.soft *= k;
        layer.borderWidth *= k;
        layer.textSize *= k;
    }
    for (float& s : def.slice) s *= k;
}

// Builds one definition in a fixed order: copy the base, set the size, scale what was inherited,
// then apply the entry's own slice, layers and colours. A later step overrides an earlier one.
// findBase may parse the base on the spot and returns null when there is none; the entry then
// starts from the defaults.
std::optional<SpriteDef> ParseEntry(const std::string& name, const Json& entry, const Reader& reader,
                                    const std::function<const SpriteDef*(const std::string&)>& findBase) {
    if (!entry.is_object()) {
        reader.Bad(name + " is not an object");
        return std::nullopt;
    }
    SpriteDef def;
    const SpriteDef* base = nullptr;
    // "like": start from a copy of another entry (in any catalogue file).
    if (auto like = entry.find("like"); like != entry.end()) {
        base = like->is_string() ? findBase(like->get<std::string>()) : nullptr;
        if (!base) reader.Bad(name + " is like an unknown sprite");
        else def = *base;
    }
    // Set after the copy, which brought the base's name along.
    def.name = name;
    if (auto size = entry.find("size"); size != entry.end()) {
        float s[2];
        // Fractions are cut off when converted, and the lower limit of 1 keeps the width and
        // height usable as divisors when another entry copies this one.
        if (reader.Floats(*size, s, 2) && s[0] >= 1 && s[1] >= 1 && s[0] <= 4096 && s[1] <= 4096) {
            def.width = static_cast<int>(s[0]);
            def.height = static_cast<int>(s[1]);
        } else {
            reader.Bad(name + ": size needs [width, height] between 1 and 4096");
        }
    }
    // Layers listed in the entry are already meant for the new size, so scaling happens only when
    // the base's layers are kept.
    if (base && !entry.contains("layers") && (def.width != base->width || def.height != base->height))
        ScaleLayers(def, static_cast<float>(def.width) / base->width, static_cast<float>(def.height) / base->height);
    // Read after the scaling, so a number given here is in pixels of the new size.
    if (auto slice = entry.find("slice"); slice != entry.end()) {
        if (slice->is_number()) std::fill(std::begin(def.slice), std::end(def.slice), slice->get<float>());
        else if (!reader.Floats(*slice, def.slice, 4)) reader.Bad(name + ": slice needs [left, bottom, right, top]");
    }
    if (auto layers = entry.find("layers"); layers != entry.end()) {
        if (layers->is_array()) {
            // The entry's own list replaces the inherited layers rather than adding to them; a
            // layer that fails to parse is left out.
            def.layers.clear();
            for (const Json& value : *layers)
                if (auto layer = reader.Layer(value, def.width, def.height)) def.layers.push_back(std::move(*layer));
        } else {
            reader.Bad(name + ": layers is not a list");
        }
    }
    // Comes last so that it reaches inherited layers as well as the entry's own.
    if (auto recolor = entry.find("recolor"); recolor != entry.end()) Recolor(def, *recolor, reader);
    return def;
}

void AddDef(SpriteDef def) {
    auto& s = TheCatalogue();
    // Names that differ only in case keep separate definitions, but the one added last answers a
    // lookup that matches neither exactly.
    s.lowered[ToLowerAscii(def.name)] = def.name;
    s.defs[def.name] = std::move(def);
}
}  // namespace

namespace {
struct PendingEntry {
    Json entry;
    std::string origin;
};
using PendingEntries = std::vector<std::pair<std::string, PendingEntry>>;

// Collects the entries of one document; false when it is not a catalogue.
bool CollectEntries(std::string_view json, std::string_view origin, PendingEntries& out) {
    const Reader reader{std::string(origin)};
    // With exceptions turned off, a syntax error comes back as a discarded value, tested on the
    // next line.
    Json doc = Json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        reader.Bad("not a JSON object");
        return false;
    }
    auto sprites = doc.find("sprites");
    if (sprites == doc.end() || !sprites->is_object()) {
        reader.Bad("no \"sprites\" object");
        return false;
    }
    for (auto it = sprites->begin(); it != sprites->end(); ++it)
        out.push_back({it.key(), PendingEntry{it.value(), std::string(origin)}});
    return true;
}

// Parses the entries, each base of a "like" before the entries made from it (a cycle is
// reported and broken).
int ParseEntries(const PendingEntries& entries) {
    std::map<std::string, const PendingEntry*> byName;
    // When several files define the same name, the last one collected wins; the name is parsed and
    // counted once.
    for (const auto& [name, entry] : entries) byName[name] = &entry;
    std::set<std::string> done, inProgress;
    int added = 0;
    // Returns the finished definition of a name, parsing it first if needed. It is handed to
    // ParseEntry() as findBase, which makes the recursion. A name outside this batch is looked up
    // among the definitions added earlier.
    std::function<const SpriteDef*(const std::string&)> build = [&](const std::string& name) -> const SpriteDef* {
        auto it = byName.find(name);
        if (it == byName.end() || done.count(name)) return SpriteCatalogue::Find(name);
        // Example: A is like B and B is like A. Building A starts B, which asks for A again and
        // gets null here; B is then made from the defaults, and A copies B.
        if (!inProgress.insert(name).second) {
            Log::Warning("Sprite catalogue: " + name + " is like itself through a cycle");
            return nullptr;
        }
        const Reader reader{it->second->origin + " " + name};
        if (auto def = ParseEntry(name, it->second->entry, reader, build)) {
            AddDef(std::move(*def));
            ++added;
        }
        inProgress.erase(name);
        // Marked even when parsing failed, so a broken entry is not parsed and logged again for
        // each entry that refers to it.
        done.insert(name);
        return SpriteCatalogue::Find(name);
    };
    for (const auto& [name, entry] : entries) build(name);
    return added;
}
}  // namespace

int SpriteCatalogue::AddDocument(std::string_view json, std::string_view origin) {
    TheCatalogue().loaded = true;  // what was added is the catalogue now; no lazy Load() replaces it
    PendingEntries entries;
    if (!CollectEntries(json, origin, entries)) return 0;
    return ParseEntries(entries);
}

// Collects from all files before parsing, so the order of the files does not limit which entry can
// be like which.
void SpriteCatalogue::Load() {
    Clear();
    // Has to follow Clear(), which resets the flag. An empty folder also counts as loaded and is
    // not searched again on every lookup.
    TheCatalogue().loaded = true;
    PendingEntries entries;
    for (const std::string& path : Resources::List("Sprites", ".json"))
        if (auto text = Resources::LoadText(path)) CollectEntries(text->Text(), path, entries);
    ParseEntries(entries);
}

void SpriteCatalogue::Clear() {
    TheCatalogue().defs.clear();
    TheCatalogue().lowered.clear();
    TheCatalogue().loaded = false;
}

bool SpriteCatalogue::Loaded() { return TheCatalogue().loaded; }

// The pointer refers into the map: adding other names leaves it valid, adding the same name
// overwrites what it shows, and Clear() or Load() ends its life.
const SpriteDef* SpriteCatalogue::Find(std::string_view name) {
    auto& s = TheCatalogue();
    if (auto it = s.defs.find(std::string(name)); it != s.defs.end()) return &it->second;
    if (auto it = s.lowered.find(ToLowerAscii(name)); it != s.lowered.end()) return &s.defs.at(it->second);
    return nullptr;
}

// The names come out sorted, following the map's key order.
std::vector<std::string> SpriteCatalogue::Names() {
    std::vector<std::string> out;
    for (const auto& [name, def] : TheCatalogue().defs) out.push_back(name);
    return out;
}

}  // namespace engine
