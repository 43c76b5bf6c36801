/*
 * Runs delayed actions as coroutines and turns a server's reply into a timestamp. FreshServerTime
 * sends the request through the pluggable HttpGet helper, and the reply goes to OnServerTimeReply,
 * which parses it, stores it and then tells listeners. A DelayPerformOneResult sequence ends by
 * calling back the queue that asked for it.
 */
#include "framework/scheduling/TimeManager.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/scheduling/DateTime.h"
#include "framework/managers/MessageCenter.h"
#include "framework/helpers/SomeExtend.h"
#include "framework/startup/SysDefine.h"

namespace framework {
namespace {
// A server time text: the round-trip form, or "yyyy-MM-dd HH:mm:ss" / "yyyy/MM/dd HH:mm:ss".
std::optional<DateTime> ParseServerDate(const std::string& text) {
    if (auto roundTrip = DateTime::ParseRoundTrip(text)) return roundTrip;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char sep1 = 0, sep2 = 0;
    // Eight conversions are required: six numbers and two separators. "2024-5-1 8:03:09" passes
    // without leading zeros, and text after the seconds is ignored.
    if (std::sscanf(text.c_str(), "%d%c%d%c%d %d:%d:%d", &y, &sep1, &mo, &sep2, &d, &h, &mi, &s) != 8) return std::nullopt;
    if (sep1 != sep2 || (sep1 != '-' && sep1 != '/')) return std::nullopt;
    const DateTime date = DateTime::FromParts(y, mo, d, h, mi, s);
    // A default DateTime from FromParts is taken as a failed conversion.
    if (date == DateTime{}) return std::nullopt;
    return date;
}
}  // namespace

engine::CoroutineHandle TimeManager::DelayPerformOneResult(const OneResult& oneResult, std::function<void()> complete) {
    // The coroutine reads its captures from the closure, not from its own frame, so the closure
    // has to outlive the wait. The action is captured by value because the caller's object may be
    // gone by then.
    return StartCoroutine(std::function<engine::Coroutine()>(
        [oneResult, complete = std::move(complete)]() -> engine::Coroutine {
            co_await engine::WaitForSeconds{oneResult.delayTime};
            SomeExtend::MyInvoke(oneResult.Show);
            SomeExtend::MyInvoke(complete);
        }));
}

void TimeManager::FreshServerTime() {
    // A reply can arrive after the manager is destroyed; the reference then yields null and the
    // reply is dropped.
    auto done = [ref = engine::MakeRef(this)](bool ok, const std::string& body) {
        if (TimeManager* self = ref.Get()) self->OnServerTimeReply(ok, body);
    };
    const HttpGetFn get = HttpGet();  // copied: the request may replace the helper
    // Without a helper the failure is reported at once, so ServerTime is already -1 when this
    // method returns.
    if (!get) {
        done(false, {});
        return;
    }
    get(SysDefine::ServerTimeUrl, done);
}

TimeManager::HttpGetFn& TimeManager::HttpGet() {
    struct PerEngine {
        HttpGetFn get;
    };
    return engine::Engine::Local<PerEngine>().get;
}

void TimeManager::OnServerTimeReply(bool ok, const std::string& body) {
    if (!ok) {
        ServerTime = -1;
        return;
    }
    // An empty or unreadable reply keeps the previous ServerTime and sends no message.
    if (body.empty()) return;
    const auto date = ParseServerDate(body);
    if (!date) {
        engine::Log::Warning("TimeManager: server time reply is not a date: " + body.substr(0, 64));
        return;
    }
    // Stored before the message goes out, so listeners read the new value.
    ServerTime = date->ToUnixTimestamp();
    MessageCenter::SendMessage(MessageType::MsgType_ServerTimeFresh);
}

}  // namespace framework
