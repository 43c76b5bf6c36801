#pragma once
// A scriptable HTTP client for tests: answers by address (a scripted answer, with its timing;
// unknown addresses fail as unreachable) and records every request.
#include <map>
#include <string>
#include <vector>

#include "host/FakeTiming.h"
#include "host/HttpClient.h"

namespace host {

class FakeHttp : public HttpClient {
public:
    void Send(HttpRequest request, std::function<void(const HttpResponse&)> done) override;

    // Scripts the answer of an address.
    void Answer(const std::string& url, HttpResponse response, FakeTiming timing = FakeTiming::Now());
    static HttpResponse Ok(std::string body);
    static HttpResponse Status(long status);
    static HttpResponse Failure(std::string error);

    std::vector<HttpRequest> requests;

private:
    struct Script {
        HttpResponse response;
        FakeTiming timing;
    };
    std::map<std::string, Script> scripts_;
};

}  // namespace host
