#pragma once
// A five-star rating: button i and image i below the widget belong together; tapping star i
// lights the stars before it, darkens those after it and toggles star i itself. GetStartIdx
// gives the rating, 1 to 5 after a tap, 0 before.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace screens {

class ShowStartUI : public engine::Component {
public:
    std::vector<engine::Ref<engine::Button>> allButton;
    std::vector<engine::Ref<engine::Image>> allImage;
    int currIdx = 0;

    void OnStartButtonClick(int idx);
    int GetStartIdx() const { return currIdx; }

protected:
    void Awake() override;
};

}  // namespace screens
