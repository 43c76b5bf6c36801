#pragma once
// The desktop stand-in of the billing plug-in com.corvask.billing.BillingChannel.
//   "InitGoogleIAP"(public key, product ids as a JSON array): starts the store for those
//     products, then reports once every confirmed order the game has not settled (from an
//     earlier run), as a device's store replays pending purchases.
//   "Pay"(product id): shows the store's confirmation dialog; Buy confirms the order (code 1),
//     Cancel reports code 2; a product outside the started list, a second payment while the
//     dialog is open, or a payment before the start fails (code 3).
//   "FinishPurchase"(product id, granted[, token]): settles the reported order with that token
//     (without one: the oldest reported order of that product); an order the game did not
//     grant is refunded, with a log line.
// Results go to the game as inbox texts {"tag": "googleIap", "code": n, "data": product id};
// a confirmation also carries the order's "token".
// Each confirmed order is reported once per run; orders are kept in the data folder until
// settled, so none is lost when the game stops before settling it.
#include <filesystem>
#include <memory>
#include <map>
#include <set>
#include <string>

#include "engine/Object.h"
#include "host/BillingDialog.h"
#include "host/BillingOrders.h"
#include "host/MethodTable.h"

namespace host {

class DesktopBilling final : public MethodTable, public std::enable_shared_from_this<DesktopBilling> {
public:
    static constexpr int kConfirmed = 1;
    static constexpr int kCancelled = 2;
    static constexpr int kFailed = 3;
    static constexpr const char* kCatalogue = "Host/DesktopStore";

    // `ordersFile`: where the order book is kept.
    explicit DesktopBilling(std::filesystem::path ordersFile);

    bool Started() const { return started_; }
    const BillingOrders& Book() const { return orders_; }
    // The dialog on screen (tests and the developer driver), or null.
    BillingDialog* OpenDialog() const { return dialog_.Get(); }

private:
    void InitGoogleIAP(const HostArgs& args);
    void Pay(const HostArgs& args);
    void FinishPurchase(const HostArgs& args);
    void Confirm(const std::string& product);
    void Report(const BillingOrders::Order& order);
    static void Reply(int code, const std::string& product, const std::string& token = {});
    void LoadCatalogue();

    BillingOrders orders_;
    std::map<std::string, BillingDialog::Product> catalogue_;
    std::set<std::string> products_;
    bool started_ = false;
    engine::Ref<BillingDialog> dialog_;
};

}  // namespace host
