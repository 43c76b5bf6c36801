#pragma once
// A line of text across the top of the screen, drawn above every panel and dialog, that stays
// until it is taken down: for a problem the player must know of while playing on (a save that
// cannot be written). It takes no taps, so the screens beneath it work as before. One bar per
// engine, on a persistent object built from the layout "CommonTools/NoticeBar".
#include <string>

#include "engine/Component.h"

namespace framework {

class NoticeBar : public engine::Component {
public:
    static constexpr const char* kLayout = "CommonTools/NoticeBar";
    static constexpr const char* kTextPath = "Bar/Text";

    // Shows `text` on the bar, made when first needed; a missing layout is logged once and
    // nothing shows. Nothing outside a running engine.
    static void Show(const std::string& text);
    // Takes the bar down; nothing when none is shown.
    static void Hide();
    // The text shown, or empty when the bar is down.
    static std::string Shown();
};

}  // namespace framework
