#pragma once
// The desktop store's book of confirmed orders that the game has not yet settled, kept in one
// JSON file (written atomically) so that an order confirmed just before the game stopped is
// delivered at the next start instead of being lost. Each order has a random token. A file that
// cannot be read is moved aside and the book starts empty; it holds at most kMaxOrders.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

class BillingOrders {
public:
    struct Order {
        std::string token;
        std::string product;
        bool reportedThisRun = false;
    };
    static constexpr size_t kMaxOrders = 256;

    explicit BillingOrders(std::filesystem::path file);

    void Load();
    // Records a new confirmed order and saves the book; returns its token, or nothing when the
    // book is full.
    std::optional<std::string> Add(const std::string& product);
    // The oldest order of `product` already reported this run, or nothing.
    std::optional<Order> OldestReported(const std::string& product) const;
    // The order with `token` if it was reported this run, or nothing.
    std::optional<Order> Reported(const std::string& token) const;
    // Removes the order and saves the book.
    void Settle(const std::string& token);
    void MarkReported(const std::string& token);
    const std::vector<Order>& Orders() const { return orders_; }
    const std::filesystem::path& File() const { return file_; }

private:
    void Save() const;
    std::filesystem::path file_;
    std::vector<Order> orders_;
};

}  // namespace host
