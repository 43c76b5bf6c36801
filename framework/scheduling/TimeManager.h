#pragma once
// The time manager: runs the delayed actions of SeqResult queues as its own timed sequences and
// can read the current time from a server. Its Init does nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Coroutine.h"
#include "framework/scheduling/OneResult.h"
#include "framework/managers/SingleObject.h"

namespace framework {

class TimeManager : public SingleObject<TimeManager> {
public:
    // Seconds since 1970-01-01 00:00 local time of the last server reading; -1 when none.
    int64_t ServerTime = -1;

    // Waits oneResult.delayTime seconds of scaled time, then runs oneResult.Show and then
    // `complete` (each when present). The handle stops it (StopCoroutine).
    engine::CoroutineHandle DelayPerformOneResult(const OneResult& oneResult, std::function<void()> complete);

    // Fetches SysDefine::ServerTimeUrl with a GET request through HttpGet; on success a
    // non-empty reply is read as a date and time, stored in ServerTime, and
    // MsgType_ServerTimeFresh is sent. A transport error sets ServerTime to -1.
    void FreshServerTime();
    // The web request helper, held per engine: calls `done(ok, body)` on the main thread.
    // Unset: every request fails as a transport error.
    using HttpGetFn = std::function<void(const std::string& url, std::function<void(bool ok, const std::string& body)> done)>;
    static HttpGetFn& HttpGet();

protected:
    void Start() override { ServerTime = -1; }

private:
    void OnServerTimeReply(bool ok, const std::string& body);
};

}  // namespace framework
