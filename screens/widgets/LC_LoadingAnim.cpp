/*
 * Turns the text argument of an animation message into a number and passes it to the callback.
 */
#include "screens/widgets/LC_LoadingAnim.h"

#include <charconv>

namespace screens {

void LC_LoadingAnim::Awake() {
    AddMessageHandler("OnAnimComplete", [this](const std::string& argument) {
        int step = 0;
        // Text that does not begin with a number leaves step at 0; "3" gives 3.
        std::from_chars(argument.data(), argument.data() + argument.size(), step);
        OnAnimComplete(step);
    });
}

void LC_LoadingAnim::OnAnimComplete(int step) {
    if (delegateAnimComplete) delegateAnimComplete(step);
}

}  // namespace screens
