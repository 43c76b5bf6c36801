/*
 * Keeps the desktop store's open orders in a JSON file, so that a purchase not yet settled is
 * still known at the next run. An order is added unreported, becomes visible to OldestReported and
 * Reported once MarkReported has flagged it, and leaves the book through Settle. New orders go to
 * the back, so the first match is the oldest. Add and Settle write the file; the reported flag
 * lives in memory only.
 */
#include "host/BillingOrders.h"

#include <nlohmann/json.hpp>

#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace host {
namespace {
constexpr size_t kMaxFileBytes = 256 * 1024;
constexpr size_t kMaxFieldLength = 200;

std::string NewToken() {
    // Twelve random bytes become 24 hex digits after "DT-", 27 characters in all; a byte 0xAF
    // gives "af".
    uint8_t bytes[12];
    engine::CryptoRandom::GetBytes(bytes, sizeof bytes);
    static const char* hex = "0123456789abcdef";
    std::string token = "DT-";
    for (uint8_t b : bytes) {
        token += hex[b >> 4];
        token += hex[b & 15];
    }
    return token;
}

bool IsField(const nlohmann::json& order, const char* key) {
    const auto it = order.find(key);
    return it != order.end() && it->is_string() && !it->get_ref<const std::string&>().empty() &&
           it->get_ref<const std::string&>().size() <= kMaxFieldLength;
}
}  // namespace

BillingOrders::BillingOrders(std::filesystem::path file) : file_(std::move(file)) {}

void BillingOrders::Load() {
    orders_.clear();
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    const auto text = engine::FileUtil::ReadAll(file_);
    // Unreadable, oversized and unparsable files all end up as the same discarded value: parse is
    // told not to throw, so the single test below covers them.
    const auto json = (text && text->size() <= kMaxFileBytes) ? nlohmann::json::parse(*text, nullptr, false)
                                                              : nlohmann::json(nlohmann::json::value_t::discarded);
    const auto list = json.is_object() ? json.find("orders") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        // Moved aside rather than left in place, as the next Save would write over it.
        const auto aside = engine::FileUtil::MoveAside(file_);
        engine::Log::Error("Desktop store: the order book " + file_.string() + " is unreadable; moved to " +
                           aside.string());
        return;
    }
    for (const auto& order : *list) {
        if (orders_.size() >= kMaxOrders) break;
        if (!order.is_object() || !IsField(order, "token") || !IsField(order, "product")) {
            engine::Log::Warning("Desktop store: a malformed order in the order book was skipped");
            continue;
        }
        // Loaded orders start unreported, so they have to be marked again in each run.
        orders_.push_back({order["token"].get<std::string>(), order["product"].get<std::string>(), false});
    }
}

void BillingOrders::Save() const {
    // array() and not a default value, which is null: with no orders the file has to hold [],
    // because Load accepts only an array.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& order : orders_) list.push_back({{"token", order.token}, {"product", order.product}});
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    if (!engine::FileUtil::WriteAtomically(file_, nlohmann::json{{"orders", list}}.dump(1)))
        engine::Log::Error("Desktop store: could not write the order book " + file_.string());
}

std::optional<std::string> BillingOrders::Add(const std::string& product) {
    if (orders_.size() >= kMaxOrders) return std::nullopt;
    orders_.push_back({NewToken(), product, false});
    Save();
    return orders_.back().token;
}

std::optional<BillingOrders::Order> BillingOrders::OldestReported(const std::string& product) const {
    for (const auto& order : orders_)
        if (order.product == product && order.reportedThisRun) return order;
    return std::nullopt;
}

std::optional<BillingOrders::Order> BillingOrders::Reported(const std::string& token) const {
    for (const auto& order : orders_)
        if (order.token == token && order.reportedThisRun) return order;
    return std::nullopt;
}

// An unknown token removes nothing, though the file is still written.
void BillingOrders::Settle(const std::string& token) {
    std::erase_if(orders_, [&token](const Order& order) { return order.token == token; });
    Save();
}

void BillingOrders::MarkReported(const std::string& token) {
    for (auto& order : orders_)
        if (order.token == token) order.reportedThisRun = true;
}

}  // namespace host
