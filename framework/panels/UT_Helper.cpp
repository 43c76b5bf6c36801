/*
 * Collects static helpers for the panels: stage and level queries, resource paths, image changes,
 * tween sequences, rising and flying items, delayed calls and small string functions. The queries
 * read game data through the replaceable functions in Facts(), so this code needs no direct link
 * to the game's tables. The item helpers load a prefab through ResourcesManager, then place and
 * fill it, and return null when the load fails. Delayed work runs as a coroutine on a host
 * component, so it needs a host that is not null.
 */
#include "framework/panels/UT_Helper.h"

#include <stdexcept>

#include "engine/Coroutine.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/tween/Tweens.h"
#include "framework/managers/Debuger.h"
#include "framework/assets/ResourcesManager.h"
#include "framework/helpers/SomeExtend.h"

namespace framework {
namespace {
UT_Helper::GameFacts DefaultFacts() {
    UT_Helper::GameFacts facts;
    facts.Stage = [](int) { return std::optional<UT_Helper::StageFacts>(); };
    facts.PlayerLevel = [] { return 0; };
    facts.LevelConditions = [] { return std::vector<std::pair<float, float>>(); };
    facts.GetKeyValue = [](const std::string& key) { return engine::PlayerPrefs::GetInt(key, 0); };
    return facts;
}
}  // namespace

// Returned by reference, so that assigning to a member replaces the default for later queries.
UT_Helper::GameFacts& UT_Helper::Facts() {
    struct PerEngine {
        GameFacts facts = DefaultFacts();
    };
    return engine::Engine::Local<PerEngine>().facts;
}

bool UT_Helper::IsStageBeenUnlock(int stageIndex) {
    // Each function is tested before the call, so one that was set to empty counts as having no
    // data.
    const auto stage = Facts().Stage ? Facts().Stage(stageIndex) : std::nullopt;
    const int level = Facts().PlayerLevel ? Facts().PlayerLevel() : 0;
    if (stage && level >= stage->unlocklevel) return true;
    // A second way in for stage 1 alone, which works even when the stage is unknown or the level
    // too low.
    return stageIndex == 1 && Facts().GetKeyValue && Facts().GetKeyValue("iskeyforguideindex") == 1;
}

std::pair<float, float> UT_Helper::GetUpgradeNeedProcess(int aimLevel) {
    const auto rows = Facts().LevelConditions ? Facts().LevelConditions() : std::vector<std::pair<float, float>>();
    // The negative check must precede the cast below: -1 as size_t is huge and would select the
    // last row. The empty check keeps size() - 1 from wrapping around.
    if (rows.empty() || aimLevel < 0) return {0.0f, 0.0f};
    // Levels past the table use its last row: with 10 rows, level 12 reads index 9.
    const size_t index = std::min(static_cast<size_t>(aimLevel), rows.size() - 1);
    return rows[index];
}

// An unknown id gives the bare prefix ending in "bg_", not an empty string.
std::string UT_Helper::GetStageBackgroudPathHead(int id) {
    const auto stage = Facts().Stage ? Facts().Stage(id) : std::nullopt;
    const std::string path = "Dynamic/backgroundNew/bg_" + (stage ? stage->spriteName : std::string());
    Debuger::Log("GetStageBackgroudPathHead: " + path);
    return path;
}

// For example, 3 gives "Dynamic/Skin/map3_specialIcon". A negative number gives an empty path,
// which the ChangeSprite helpers ignore, leaving the current picture in place.
std::string UT_Helper::GetPathOfSkin(int n) {
    if (n < 0) return "";
    return "Dynamic/Skin/map" + std::to_string(n) + "_specialIcon";
}

std::string UT_Helper::GetSprite(const std::string& path) { return path; }

void UT_Helper::ChangeSpriteOfImage(engine::Image* img, const std::string& path, bool setNativeSize) {
    if (!img || path.empty()) return;
    img->SetSprite(GetSprite(path));
    // Done after the sprite is set, because the native size comes from the new sprite.
    if (setNativeSize) img->SetNativeSize();
}

void UT_Helper::ChangeSpriteOfRawImage(engine::RawImage* img, const std::string& path, bool setNativeSize) {
    if (!img || path.empty()) return;
    img->SetTexture(path);
    if (setNativeSize) img->SetNativeSize();
}

void UT_Helper::SetGrayShader(engine::Image* img) {
    if (img && !img->Grey()) img->SetGrey(true);
}

void UT_Helper::SetGrayShaderToDefault(engine::Image* img) {
    if (img && img->Grey()) img->SetGrey(false);
}

// Skips the call when the object already has the wanted state; force makes the call anyway.
void UT_Helper::SetActive(engine::GameObject* go, bool value, bool force) {
    if (!go) return;
    if (force || go->ActiveSelf() != value) go->SetActive(value);
}

// Appended steps run one after another, 0.29 s in total (0.05 + 0.04 + 0.05 + 0.1 + 0.05). The
// last fade and scale end at 1, so the graphic finishes at full opacity and normal size.
void UT_Helper::BounceSequence(engine::Sequence& sequence, engine::RectTransform* rect, engine::Graphic* graphic) {
    sequence.Append(engine::Tweens::Scale(rect, engine::Vector2{0.6f, 0.6f}, 0.05f));
    sequence.Append(engine::Tweens::Fade(graphic, 0.8f, 0.04f));
    sequence.Append(engine::Tweens::Fade(graphic, 1.0f, 0.05f));
    sequence.Append(engine::Tweens::Scale(rect, engine::Vector2{1.0f, 1.4f}, 0.1f));
    sequence.Append(engine::Tweens::Scale(rect, engine::Vector2{1.0f, 1.0f}, 0.05f));
}

engine::Sequence UT_Helper::Sequence_Click(engine::Text* text, std::function<void()> action) {
    if (!text) return {};
    engine::Sequence sequence = engine::Tweens::NewSequence(text);
    BounceSequence(sequence, &text->transform(), text);
    if (action) sequence.OnComplete(std::move(action));
    return sequence;
}

void UT_Helper::Sequence_Drop(engine::Image* image, std::function<void()> action) {
    if (!image) return;
    engine::Sequence sequence = engine::Tweens::NewSequence(image);
    BounceSequence(sequence, &image->transform(), image);
    if (action) sequence.OnComplete(std::move(action));
}

void UT_Helper::Sequence_NumberChange(engine::Text* text, std::function<void()> action) {
    if (!text) return;
    Sequence_NumberChange(&text->transform(), 0.05f, 0.1f, std::move(action));
}

// Despite their names, big and small are the durations in seconds of growing to 1.3 and shrinking
// back to 1.0. The Text overload passes 0.05 and 0.1, so its pulse takes 0.15 s.
void UT_Helper::Sequence_NumberChange(engine::RectTransform* aim, float big, float small, std::function<void()> action) {
    if (!aim) return;
    engine::Sequence sequence = engine::Tweens::NewSequence(aim->gameObject());
    sequence.Append(engine::Tweens::Scale(aim, engine::Vector2{1.3f, 1.3f}, big));
    sequence.Append(engine::Tweens::Scale(aim, engine::Vector2{1.0f, 1.0f}, small));
    if (action) sequence.OnComplete(std::move(action));
}

engine::GameObject* UT_Helper::AddRiseText(engine::GameObject* parent, const std::string& content, engine::Vector2 startWorldPos) {
    engine::GameObject* rise = ResourcesManager::GetInstance()->LoadAsset("Prefabs/RiseText", false, nullptr);
    if (!rise) return nullptr;
    rise->SetParent(parent, true);
    // Position and scale are set after the reparenting, so they hold whatever SetParent did to
    // them.
    rise->Rect().SetPosition(startWorldPos);
    rise->Rect().SetLocalScale({1.0f, 1.0f});
    if (rise->ChildCount() > 0)
        if (auto* text = rise->Child(0)->GetComponent<engine::Text>()) text->SetText(content);
    return rise;
}

engine::GameObject* UT_Helper::AddRiseObjectItemType(engine::GameObject* parent, const std::string& itemSprite,
                                                     engine::Vector2 startWorldPos) {
    engine::GameObject* rise = ResourcesManager::GetInstance()->LoadAsset("Prefabs/RiseWithItemObject", false, parent);
    if (!rise) return nullptr;
    rise->Rect().SetPosition(startWorldPos);
    rise->Rect().SetLocalScale({1.0f, 1.0f});
    // A first child without an Image is harmless, as ChangeSpriteOfImage returns on null.
    if (rise->ChildCount() > 0) ChangeSpriteOfImage(rise->Child(0)->GetComponent<engine::Image>(), itemSprite, true);
    return rise;
}

engine::GameObject* UT_Helper::AddRiseKeyWithNum(engine::GameObject* parent, const std::string& content) {
    engine::GameObject* rise = ResourcesManager::GetInstance()->LoadAsset("Prefabs/RiseKeyWithNum", false, nullptr);
    if (!rise) return nullptr;
    rise->SetParent(parent, true);
    rise->Rect().SetLocalPosition({0.0f, 0.0f});
    rise->Rect().SetLocalScale({1.0f, 1.0f});
    if (auto* text = rise->GetComponentInChildren<engine::Text>(true)) text->SetText(content);
    return rise;
}

engine::RectTransform* UT_Helper::MakeFlyItem(engine::GameObject* parent, const std::string& typeName, const std::string& iconPath) {
    engine::GameObject* icon = ResourcesManager::GetInstance()->LoadAsset("Prefabs/FlyAwardIcon", true, nullptr);
    if (!icon) return nullptr;
    icon->SetParent(parent, true);
    icon->SetName("FlyAwardIcon_" + typeName);
    icon->Rect().SetLocalPosition({0.0f, 0.0f});
    icon->Rect().SetLocalScale({0.8f, 0.8f});
    ChangeSpriteOfImage(icon->GetComponent<engine::Image>(), iconPath, true);
    return &icon->Rect();
}

// Strings are taken by value and moved into the coroutine, which outlives this call. With a delay
// of 0.5 the icon appears after 0.5 s and is destroyed at about 1.3 s, when its 0.8 s flight ends.
void UT_Helper::StartFlyNamed(engine::Component* host, engine::GameObject* parent, std::string typeName, std::string iconPath,
                              engine::Vector2 aimPos, float delay) {
    if (!host) return;
    // A raw pointer could dangle by the time the delay is over.
    engine::Ref<engine::GameObject> parentRef = parent;
    host->StartCoroutine(std::function<engine::Coroutine()>(
        [parentRef, typeName = std::move(typeName), iconPath = std::move(iconPath), aimPos, delay]() -> engine::Coroutine {
            co_await engine::WaitForSeconds{delay};
            engine::RectTransform* icon = MakeFlyItem(parentRef.Get(), typeName, iconPath);
            if (!icon) co_return;
            engine::Ref<engine::GameObject> iconRef = icon->gameObject();
            // The icon may be destroyed by other means during its flight, so the completion step
            // checks the reference first.
            engine::Tweens::Move(icon, aimPos, 0.8f).OnComplete([iconRef] {
                if (engine::GameObject* go = iconRef.Get()) engine::Object::Destroy(go);
            });
        }));
}

// With a null host the action is dropped, not run at once.
void UT_Helper::DelayToInvokeDo(engine::Component* host, std::function<void()> action, float delaySeconds) {
    if (!host) return;
    host->StartCoroutine(std::function<engine::Coroutine()>([action = std::move(action), delaySeconds]() -> engine::Coroutine {
        co_await engine::WaitForSeconds{delaySeconds};
        SomeExtend::MyInvoke(action);
    }));
}

void UT_Helper::ClearMemory() { engine::Resources::UnloadUnusedAssets(); }

// Removes one comma at most: "1,2,," becomes "1,2,".
std::string UT_Helper::DelLastComma(const std::string& str) {
    if (!str.empty() && str.back() == ',') return str.substr(0, str.size() - 1);
    return str;
}

std::string UT_Helper::StringTruncat(const std::string& oldStr, int maxLength, const std::string& endWith) {
    // Comes before the length check, so an empty string returns just endWith and does not throw,
    // whatever maxLength is.
    if (oldStr.empty()) return oldStr + endWith;
    if (maxLength <= 0) throw std::invalid_argument("返回的字符串长度必须大于[0] ");
    if (static_cast<int>(oldStr.size()) <= maxLength) return oldStr;
    // The suffix is added on top of maxLength: "abcdef" with 3 and "..." gives "abc...", six
    // characters long.
    return oldStr.substr(0, static_cast<size_t>(maxLength)) + endWith;
}

std::string UT_Helper::GetAudioNameOfHatchBall(int number) {
    if (number > 75) return "";
    // The numbers 1 to 75 fall into blocks of fifteen, and each test relies on the earlier ones
    // having failed: 15 gives "b15", 16 gives "i16" and 75 gives "o75".
    const char* column = number >= 1 && number <= 15 ? "b" : number <= 30 ? "i" : number <= 45 ? "n" : number <= 60 ? "g" : "o";
    return column + std::to_string(number);
}

}  // namespace framework
