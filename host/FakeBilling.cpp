/*
 * Answers each payment call from a queue of scripted replies, sending the result as an inbox text
 * with the timing of that reply.
 */
#include "host/FakeBilling.h"

namespace host {
namespace {
constexpr const char* kFakeBillingTag = "googleIap";
}

FakeBilling::FakeBilling() {
    On("Pay", [this](const HostArgs& args) {
        AnswerPay(args.empty() ? std::string{} : TextOf(args[0]));
        return HostValue{};
    });
}

void FakeBilling::SendUnsolicited(const std::string& productId, FakeTiming timing) {
    SendInbox(InboxText(kFakeBillingTag, 1, productId), timing);
}

// Replies are used up in the order they were scripted; after that the default applies. With Cancel
// and Success scripted, the third payment gets defaultReply.
void FakeBilling::AnswerPay(const std::string& product) {
    Reply reply = defaultReply;
    if (!script_.empty()) {
        reply = script_.front();
        script_.pop_front();
    }
    switch (reply.outcome) {
        case Outcome::Success: SendInbox(InboxText(kFakeBillingTag, 1, product), reply.timing); break;
        case Outcome::Cancel: SendInbox(InboxText(kFakeBillingTag, kCancelCode, product), reply.timing); break;
        case Outcome::Failure: SendInbox(InboxText(kFakeBillingTag, kFailureCode, product), reply.timing); break;
        case Outcome::Never: break;
        case Outcome::Twice:
            // Both texts are identical and share one timing, so the game must recognise the
            // duplicate by itself.
            SendInbox(InboxText(kFakeBillingTag, 1, product), reply.timing);
            SendInbox(InboxText(kFakeBillingTag, 1, product), reply.timing);
            break;
        case Outcome::OtherProduct: SendInbox(InboxText(kFakeBillingTag, 1, reply.otherProduct), reply.timing); break;
        // The JSON stops before the value of "data", so it cannot be parsed.
        case Outcome::Malformed: SendInbox("{\"tag\":\"googleIap\",\"code\":1,\"data\":", reply.timing); break;
    }
}

}  // namespace host
