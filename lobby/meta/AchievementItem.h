#pragma once
// One goal row of the goals panel. On its first frame it takes its goal id: 801 for a daily
// row ("Day"), else 701, plus its place among its siblings. Its fill does nothing.
//
// Layout property: "thisName" ("Day" or "Week").
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace lobby {

class AchievementItem : public engine::Component {
public:
    static constexpr int kFirstDailyGoal = 801;
    static constexpr int kFirstWeeklyGoal = 701;

    std::string thisName;
    engine::Ref<engine::Image> uiImageIcon;
    engine::Ref<engine::Text> uiTextTitle, uiTextInfo;
    engine::Ref<engine::Slider> uiSlider;
    engine::Ref<engine::Text> uiTextProcess;
    engine::Ref<engine::Image> uiImageAwardIcon;
    engine::Ref<engine::Text> uiTextAward;
    engine::Ref<engine::RectTransform> uiTransReward, uiTransFulfil;
    int id = 0;

    void FillWithData() {}

    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Start() override;
};

}  // namespace lobby
