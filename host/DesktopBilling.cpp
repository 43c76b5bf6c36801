/*
 * Takes a purchase from the game's call through the dialog to a saved order and its settlement.
 * Pay opens the dialog, Confirm writes the order to the book and reports it, and FinishPurchase
 * removes it once the game has answered. InitGoogleIAP must come first: it sets the products that
 * can be paid for and reports the orders left in the book. Results leave through Reply as JSON
 * texts, never as return values.
 */
#include "host/DesktopBilling.h"

#include <nlohmann/json.hpp>

#include "engine/CrashPoint.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "host/HostInbox.h"

namespace host {
namespace {
constexpr const char* kDesktopBillingTag = "googleIap";
constexpr size_t kMaxProducts = 64;
constexpr size_t kMaxText = 200;

// Gives an empty text for a missing, non-text or overlong member, so one bad entry does not spoil
// the catalogue. A title of 201 bytes counts as absent, and Pay then shows the product id instead.
std::string TextMember(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string() || it->get_ref<const std::string&>().size() > kMaxText) return {};
    return it->get<std::string>();
}
}  // namespace

DesktopBilling::DesktopBilling(std::filesystem::path ordersFile) : orders_(std::move(ordersFile)) {
    On("InitGoogleIAP", [this](const HostArgs& args) {
        InitGoogleIAP(args);
        return HostValue{};
    });
    On("Pay", [this](const HostArgs& args) {
        Pay(args);
        return HostValue{};
    });
    On("FinishPurchase", [this](const HostArgs& args) {
        FinishPurchase(args);
        return HostValue{};
    });
}

void DesktopBilling::LoadCatalogue() {
    catalogue_.clear();
    const auto text = engine::Resources::LoadText(kCatalogue);
    // Parsing is told not to throw: malformed text gives a discarded value and a missing resource
    // gives null, and neither is an object, so both end in the warning below.
    const auto json = text ? nlohmann::json::parse(text->Text(), nullptr, false) : nlohmann::json();
    const auto list = json.is_object() ? json.find("products") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_object()) {
        engine::Log::Warning(std::string("Desktop store: the catalogue ") + kCatalogue +
                             " is missing or malformed; products show their ids");
        return;
    }
    for (const auto& [id, entry] : list->items()) {
        if (catalogue_.size() >= kMaxProducts || !entry.is_object()) continue;
        catalogue_[id] = {TextMember(entry, "title"), TextMember(entry, "price"), TextMember(entry, "icon")};
    }
}

void DesktopBilling::InitGoogleIAP(const HostArgs& args) {
    const auto ids = nlohmann::json::parse(TextArg(args, 1), nullptr, false);
    products_.clear();
    if (ids.is_array())
        for (const auto& id : ids)
            if (id.is_string() && products_.size() < kMaxProducts) products_.insert(id.get<std::string>());
    if (products_.empty()) engine::Log::Warning("Desktop store: started without products");
    if (TextArg(args, 0).empty()) engine::Log::Warning("Desktop store: started without a public key");
    LoadCatalogue();
    started_ = true;
    orders_.Load();
    for (const auto& order : orders_.Orders())
        if (!order.reportedThisRun) Report(order);
}

void DesktopBilling::Reply(int code, const std::string& product, const std::string& token) {
    nlohmann::json message{{"tag", kDesktopBillingTag}, {"code", code}, {"data", product}};
    if (!token.empty()) message["token"] = token;
    HostInbox::PostInbox(message.dump());
}

// Marks the order before telling the game, because FinishPurchase finds only reported orders and
// the game's answer must not come too early for it.
void DesktopBilling::Report(const BillingOrders::Order& order) {
    orders_.MarkReported(order.token);
    Reply(kConfirmed, order.product, order.token);
}

void DesktopBilling::Pay(const HostArgs& args) {
    const std::string product = TextArg(args, 0);
    // An open dialog blocks further payments, so at most one purchase is waiting for the user's
    // choice.
    if (!started_ || !products_.count(product) || dialog_) {
        Reply(kFailed, product);
        return;
    }
    BillingDialog::Product shown{product, "", ""};
    if (const auto it = catalogue_.find(product); it != catalogue_.end()) {
        if (!it->second.title.empty()) shown.title = it->second.title;
        shown.price = it->second.price;
        shown.icon = it->second.icon;
    }
    // The dialog holds the store weakly; if the store has gone by the time of the choice, nothing
    // is recorded or sent.
    dialog_ = BillingDialog::Open(shown, [weak = weak_from_this(), product](bool bought) {
        const auto self = weak.lock();
        if (!self) return;
        // Cleared before the result is handled, so that the next Pay is not refused because of a
        // dialog that has already been answered.
        self->dialog_ = nullptr;
        if (bought) self->Confirm(product);
        else Reply(kCancelled, product);
    });
    if (!dialog_) {
        Reply(kFailed, product);
        return;
    }
    engine::CrashPoint::Reach("purchase-dialog-open");
}

void DesktopBilling::Confirm(const std::string& product) {
    engine::CrashPoint::Reach("purchase-confirmed");
    // The order is saved before it is reported: if the game stops between the two steps, the next
    // InitGoogleIAP finds it in the book and reports it.
    const auto token = orders_.Add(product);
    if (!token) {
        engine::Log::Error("Desktop store: too many unsettled orders; the payment was not taken");
        Reply(kFailed, product);
        return;
    }
    engine::CrashPoint::Reach("purchase-order-saved");
    for (const auto& order : orders_.Orders())
        if (order.token == *token) Report(order);
}

void DesktopBilling::FinishPurchase(const HostArgs& args) {
    const std::string product = TextArg(args, 0);
    // A missing second argument counts as not granted. The order is still removed below, so it
    // will not be reported again.
    const bool granted = args.size() > 1 && FlagOf(args[1]);
    const std::string token = TextArg(args, 2);
    const auto order = token.empty() ? orders_.OldestReported(product) : orders_.Reported(token);
    // A token must also belong to the named product: the token of an order for product A sent with
    // product B settles nothing.
    if (!order || order->product != product) {
        if (!token.empty())
            engine::Log::Warning("Desktop store: no reported order " + token + " of " + product + " to settle");
        return;
    }
    if (!granted)
        engine::Log::Warning("Desktop store: order " + order->token + " (" + product +
                             ") was refunded: the game did not grant it");
    orders_.Settle(order->token);
    engine::CrashPoint::Reach("purchase-settled");
}

}  // namespace host
