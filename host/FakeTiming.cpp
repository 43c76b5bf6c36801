/*
 * Turns a timing into a direct call, a host inbox post without an owner, or nothing for Never,
 * when the reply is dropped.
 */
#include "host/FakeTiming.h"

#include "host/HostInbox.h"

namespace host {

void FakeTiming::Schedule(std::function<void()> reply) const {
    switch (kind) {
        case Kind::Inside: reply(); break;
        case Kind::NextDelivery: HostInbox::PostTask(std::move(reply)); break;
        case Kind::AfterFrames: HostInbox::PostTask(std::move(reply), nullptr, frames); break;
        case Kind::AfterSeconds: HostInbox::PostTask(std::move(reply), nullptr, 0, seconds); break;
        case Kind::Never: break;
    }
}

}  // namespace host
