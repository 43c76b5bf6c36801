#pragma once
// A store backend behind the purchase facade. id is the game goods id as decimal text;
// callback(ok, info) is run only for a confirmed purchase, info being the goods id as text, and
// answers whether the buyer took the goods (false when the buying screen is gone).
#include <functional>
#include <string>

namespace services {

class IPurchManager {
public:
    using BuyCallback = std::function<bool(bool ok, const std::string& info)>;

    virtual ~IPurchManager() = default;
    virtual void Init() = 0;
    virtual void Purch(const std::string& id, BuyCallback callback) = 0;
    virtual int GetCost(const std::string& id) = 0;
};

}  // namespace services
