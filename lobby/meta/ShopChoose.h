#pragma once
// The row chooser of the older shops: the active buttons under `allButton` are the rows; the
// chosen row's image fades in and the highlight (`choose_Hook`) jumps to it with a little pop.
// Row 2 is chosen when it starts.
//
// Layout properties: "allButton" and "choose_Hook" (node paths).
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace lobby {

class ShopChoose : public engine::Component {
public:
    static constexpr int kFirstChoice = 2;

    engine::Ref<engine::GameObject> allButton;
    engine::Ref<engine::GameObject> choose_Hook;
    std::vector<engine::Ref<engine::Button>> allChild;
    int currIndex = 0;
    engine::Ref<engine::Image> lastOpenImg;

    void Init();
    void SetImage(int x);
    void OnButtonClick(int x);
    int GetIndex() const { return currIndex; }
    void FadeA(engine::Image* image);

    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Start() override { Init(); }

private:
    engine::Button* ButtonAt(int x) const;
};

}  // namespace lobby
