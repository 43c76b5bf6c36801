#pragma once
// The desktop store's confirmation dialog, drawn above everything: the product's picture, name
// and price, and Buy / Cancel. It answers once, bought (Buy) or not (Cancel), then removes
// itself; a dialog destroyed unanswered (the game shutting down) answers nothing.
#include <functional>
#include <string>

#include "engine/Component.h"

namespace host {

class BillingDialog : public engine::Component {
public:
    struct Product {
        std::string title;
        std::string price;
        std::string icon;
    };
    static constexpr const char* kLayout = "Host/BillingDialog";

    // Opens the dialog; null (after a log line) when its layout is missing.
    static BillingDialog* Open(const Product& product, std::function<void(bool bought)> answer);

    void OnBuy() { Answer(true); }
    void OnCancel() { Answer(false); }

private:
    void Answer(bool bought);
    std::function<void(bool)> answer_;
};

}  // namespace host
