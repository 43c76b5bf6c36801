#pragma once
// The found-item popup: the picture of an item just got (a goose egg found on a card, the chips
// of a gold-egg exchange) with a text. A tap on the picture or on the close button plays
// "egg_close", runs the opener's callback once and then closes the popup with its animation.
#include <functional>
#include <string>

#include "data/ObjectType.h"
#include "goose/GooseEggPanelCtrl_Base.h"

namespace goose {

class GooseEggPanel : public GooseEggPanelCtrl_Base {
public:
    // Opens the popup for `objectType`; `overPanel` (may be empty) runs when it is dismissed.
    // Returns the popup, or null when its layout is missing.
    static GooseEggPanel* OpenPanel(data::ObjectType objectType, std::function<void()> overPanel);
    // The same with `desInfo` as the description (otherwise the layout's own text stays).
    static GooseEggPanel* OpenPanel(data::ObjectType objectType, const std::string& desInfo,
                                    std::function<void()> overPanel);

    std::function<void()> overPanel;
    data::ObjectType objectType = data::ObjectType::None;

    // Plays "egg_open", binds the widgets and wires the two buttons (once).
    void Init();
    void OnBgClick() override;
    void OnCloseBtnClick() override;

protected:
    void Start() override;

private:
    // Shows the picture child "Bg/<item name>" below "Content" and hides the other ones.
    void ShowItemPicture();
    bool wired_ = false;
    bool started_ = false;
};

}  // namespace goose
