#pragma once
// Cross-fades a picture from one sprite to another (the object's default clip does the fade,
// between the images of the children "Start" and "End") and sparkles the stars under "Star"
// one after another.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"

namespace screens {

class FadeChangeAnim : public engine::Component {
public:
    engine::Ref<engine::Image> startImage;
    engine::Ref<engine::Image> endImage;
    engine::Ref<engine::Animation> anim;
    std::vector<engine::Ref<engine::GameObject>> stars;

    void Init();
    void ShowStartSp(const std::string& start);
    void DoFadeChange(const std::string& start, const std::string& endSp);
    // Hides the stars, then shows them one by one in a shuffled order, 0.1 to 0.3 s apart.
    void OpenStar();

protected:
    void Awake() override;

private:
    engine::Coroutine StarSequence();
};

}  // namespace screens
