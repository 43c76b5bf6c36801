#pragma once
// UI helper library shared by the screens: card payouts, the stage-open test, resource paths of
// items, stages and skins, sprites through the resource cache, grey images, bounce tweens,
// rising texts and icons, and award icons that fly to a target. Stateless.
//
// The framework does not know the game data: what these helpers read of the tables, the record
// and the preferences comes through Facts(), held per engine, which the game data subsystem fills in its registration
// (a missing fact reads as "no row", level 0, an empty level table). Item kinds are the game's
// ObjectType values; their names come from the ObjectTypeName function next to that type.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/TextUtil.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/startup/SysDefine.h"

namespace framework {

class UT_Helper {
public:
    struct StageFacts {
        int unlocklevel = 0;
        std::string spriteName;
    };
    struct GameFacts {
        std::function<std::optional<StageFacts>(int stageId)> Stage;
        std::function<int()> PlayerLevel;
        // (condition_Round, condition_xp) of each level row, in table order.
        std::function<std::vector<std::pair<float, float>>()> LevelConditions;
        // A stored preference value (RecordManager.GetKeyValue); default 0.
        std::function<int(const std::string& key)> GetKeyValue;
    };
    static GameFacts& Facts();

    // Game rules.
    // In 64 bits: four bingos at the largest bet pass the 32-bit range.
    static int64_t GetBingoAwardChips(int bingoNum, int betNum) {
        if (bingoNum <= 0) return 0;
        return static_cast<int64_t>(bingoNum >= 4 ? 4 : bingoNum) * betNum;
    }
    static bool IsStageBeenUnlock(int stageIndex);
    static std::pair<float, float> GetUpgradeNeedProcess(int aimLevel);
    // The skins that can be bought: the ids after the default one up to the last shop skin.
    static bool IsValidSkinId(int skinId) {
        return skinId > SysDefine::ShopSkinIndexStart && skinId <= SysDefine::ShopSkinIndexEnd;
    }

    // Paths.
    template <typename ObjectTypeT>
    static std::string GetPathOfObject(ObjectTypeT t) { return "Dynamic/Object/" + Lower(ObjectTypeName(t)); }
    template <typename ObjectTypeT>
    static std::string GetPathOfPowerupsPaper(ObjectTypeT t) { return Lower(ObjectTypeName(t)); }
    static inline const std::string GetStageIconPathHead = "Dynamic/StagesIcon/lobby_";
    static std::string GetStageBackgroudPathHead(int id);
    static std::string GetPathOfSkin(int n);
    static std::string GetCustomHeadImgName(int i) { return "avater_" + std::to_string(i) + ".png"; }

    // Sprites and images. A sprite is named by its resource path; the sprite catalogue (or a
    // picture file) draws it.
    static std::string GetSprite(const std::string& path);
    static void ChangeSpriteOfImage(engine::Image* img, const std::string& path, bool setNativeSize);
    static void ChangeSpriteOfRawImage(engine::RawImage* img, const std::string& path, bool setNativeSize);
    static void SetGrayShader(engine::Image* img);
    static void SetGrayShaderToDefault(engine::Image* img);
    static void SetActive(engine::GameObject* go, bool value, bool force = false);

    // Bounce tweens, each one sequence; `action` runs when it completes.
    static engine::Sequence Sequence_Click(engine::Text* text, std::function<void()> action = {});
    static void Sequence_Drop(engine::Image* image, std::function<void()> action = {});
    static void Sequence_NumberChange(engine::Text* text, std::function<void()> action = {});
    static void Sequence_NumberChange(engine::RectTransform* aim, float big, float small, std::function<void()> action = {});

    // Rising texts and icons (the rise is the layout's own animation).
    static engine::GameObject* AddRiseText(engine::GameObject* parent, const std::string& content, engine::Vector2 startWorldPos);
    static engine::GameObject* AddRiseObjectItemType(engine::GameObject* parent, const std::string& itemSprite,
                                                     engine::Vector2 startWorldPos);
    static engine::GameObject* AddRiseKeyWithNum(engine::GameObject* parent, const std::string& content);

    // Award icons: a copy of "Prefabs/FlyAwardIcon" named "FlyAwardIcon_" + the kind's name.
    template <typename ObjectTypeT>
    static engine::RectTransform* GetObjectTypeFlyItem(engine::GameObject* parent, ObjectTypeT type) {
        return MakeFlyItem(parent, ObjectTypeName(type), GetPathOfObject(type));
    }
    // After `delay` seconds (scaled) under `host`, makes the icon, moves it to aimPos in 0.8 s
    // and destroys it when it arrives (the move no longer depends on host).
    template <typename ObjectTypeT>
    static void StartFly(engine::Component* host, engine::GameObject* parent, ObjectTypeT type, engine::Vector2 aimPos,
                         float delay) {
        StartFlyNamed(host, parent, ObjectTypeName(type), GetPathOfObject(type), aimPos, delay);
    }
    // The same icon showing `iconPath` instead of the kind's item picture (empty: the kind's).
    template <typename ObjectTypeT>
    static void StartFly(engine::Component* host, engine::GameObject* parent, ObjectTypeT type, const std::string& iconPath,
                         engine::Vector2 aimPos, float delay) {
        StartFlyNamed(host, parent, ObjectTypeName(type), iconPath.empty() ? GetPathOfObject(type) : iconPath, aimPos, delay);
    }
    static void DelayToInvokeDo(engine::Component* host, std::function<void()> action, float delaySeconds);

    // Small operations.
    static int SafeDivision(int num1, int num2) { return num2 == 0 ? 0 : num1 / num2; }
    static int64_t SafeRemainder(int64_t dividend, int64_t divisor) { return divisor == 0 ? 0 : dividend % divisor; }
    static void ClearMemory();
    static std::string DelLastComma(const std::string& str);
    // Throws std::invalid_argument for a non-empty text and maxLength <= 0.
    static std::string StringTruncat(const std::string& oldStr, int maxLength, const std::string& endWith);
    static std::string GetAudioNameOfHatchBall(int number);

private:
    static std::string Lower(const std::string& text) { return engine::ToLowerAscii(text); }
    static engine::RectTransform* MakeFlyItem(engine::GameObject* parent, const std::string& typeName, const std::string& iconPath);
    static void StartFlyNamed(engine::Component* host, engine::GameObject* parent, std::string typeName, std::string iconPath,
                              engine::Vector2 aimPos, float delay);
    static void BounceSequence(engine::Sequence& sequence, engine::RectTransform* rect, engine::Graphic* graphic);
};

}  // namespace framework
