#pragma once
// A scriptable billing plug-in for tests (class com.corvask.billing.BillingChannel). Each "Pay"
// is answered by the next scripted reply, or by the default one: success (code 1 with the
// product id), cancel, failure, never, twice (a duplicate report), another product, a
// malformed text; each with its timing. Calls are recorded; "FinishPurchase" answers are kept
// so tests can see what the game granted.
#include <deque>
#include <string>

#include "host/FakeHostClass.h"

namespace host {

class FakeBilling : public FakeHostClass {
public:
    enum class Outcome { Success, Cancel, Failure, Never, Twice, OtherProduct, Malformed };
    struct Reply {
        Outcome outcome = Outcome::Success;
        FakeTiming timing = FakeTiming::Now();
        std::string otherProduct;  // for OtherProduct
    };
    static constexpr int kCancelCode = 2;
    static constexpr int kFailureCode = 3;

    FakeBilling();

    void Script(Reply reply) { script_.push_back(std::move(reply)); }
    Reply defaultReply;

    // A confirmation nobody asked for (a purchase completed outside the game).
    static void SendUnsolicited(const std::string& productId, FakeTiming timing = FakeTiming::Now());

private:
    void AnswerPay(const std::string& product);
    std::deque<Reply> script_;
};

}  // namespace host
