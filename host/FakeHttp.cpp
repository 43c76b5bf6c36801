/*
 * Answers requests from a table of scripts keyed by exact address, handing each reply to the
 * script's timing so that it arrives through the host inbox or not at all.
 */
#include "host/FakeHttp.h"

namespace host {

void FakeHttp::Send(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    requests.push_back(request);
    Script script{Failure("Could not resolve host"), FakeTiming::Now()};
    if (const auto it = scripts_.find(request.url); it != scripts_.end()) script = it->second;
    if (!IsWebAddress(request.url)) script = {Failure("only http and https addresses are allowed"), FakeTiming::Now()};
    if (script.timing.kind == FakeTiming::Kind::Inside) script.timing = FakeTiming::Now();  // never inside Send
    script.timing.Schedule([done, response = script.response] { if (done) done(response); });
}

void FakeHttp::Answer(const std::string& url, HttpResponse response, FakeTiming timing) {
    scripts_[url] = {std::move(response), timing};
}

HttpResponse FakeHttp::Ok(std::string body) { return {true, 200, std::move(body), {}}; }
HttpResponse FakeHttp::Status(long status) { return {false, status, {}, "HTTP " + std::to_string(status)}; }
HttpResponse FakeHttp::Failure(std::string error) { return {false, 0, {}, std::move(error)}; }

}  // namespace host
