// The desktop HTTP client against a local server on 127.0.0.1: answers on the main thread at
// the inbox's delivery point, HTTP errors, the size cap, the time-out, refused schemes (also
// behind a redirect), https never redirected down to http, and posts.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "host/CurlHttpClient.h"
#include "tests/services/LocalHttpServer.h"
#include "tests/services/ServicesTestSupport.h"

namespace {
using host::CurlHttpClient;
using host::HttpRequest;
using host::HttpResponse;
using services_test::LocalHttpServer;

class CurlHttpClientTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The local server is reached directly, whatever proxy the machine names.
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(name);
    }
    // Sends (through `via`, else the test's client) and steps frames until the answer arrives
    // (at most ~5 s of real time).
    std::optional<HttpResponse> Fetch(HttpRequest request, CurlHttpClient* via = nullptr) {
        // Stays empty when no answer comes in time, which is why callers assert on the result
        // before they read it.
        std::optional<HttpResponse> answer;
        (via ? *via : client).Send(std::move(request), [&answer](const HttpResponse& r) { answer = r; });
        EXPECT_FALSE(answer.has_value());  // never inside Send
        // The transfer runs in real time while answers are handed over in a frame, so each of the
        // 500 rounds both sleeps 10 ms and steps one frame.
        for (int i = 0; i < 500 && !answer; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Frames(1);
        }
        return answer;
    }
    static HttpRequest Get(const std::string& url) {
        HttpRequest request;
        request.url = url;
        return request;
    }
    // Members are destroyed in reverse order, so the client goes first and the server outlives any
    // transfer the client still has open.
    LocalHttpServer server;
    CurlHttpClient client;
};

TEST_F(CurlHttpClientTest, AnswersStatusAndFailures) {
    server.Script("/percent.txt", {200, "70\n", "", 0});
    server.Script("/big", {200, std::string(5000, 'x'), "", 0});
    // The answer is held back for 1500 ms, longer than the 1 s time-out set for this request
    // below.
    server.Script("/slow", {200, "late", "", 1500});
    server.Script("/jump", {302, "", "Location: file:///etc/passwd\r\n", 0});

    auto ok = Fetch(Get(server.Url("/percent.txt")));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->ok);
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(ok->body, "70\n");

    // No script exists for this path, so the server answers 404. An HTTP error still arrives as an
    // answer, with its status kept but `ok` false and the body empty.
    auto missing = Fetch(Get(server.Url("/missing")));
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->ok);
    EXPECT_EQ(missing->status, 404);
    EXPECT_TRUE(missing->body.empty());

    auto big = Get(server.Url("/big"));
    // The body is 5000 bytes, five times this cap. Going over it fails the whole request, even
    // though the server answered with 200.
    big.maxBytes = 1000;
    auto tooBig = Fetch(big);
    ASSERT_TRUE(tooBig);
    EXPECT_FALSE(tooBig->ok);

    auto slow = Get(server.Url("/slow"));
    slow.timeoutSeconds = 1;
    auto late = Fetch(slow);
    ASSERT_TRUE(late);
    EXPECT_FALSE(late->ok);

    // The first address is plain http and passes the scheme check, so the refusal has to happen
    // again at the redirect target.
    auto redirected = Fetch(Get(server.Url("/jump")));
    ASSERT_TRUE(redirected);
    EXPECT_FALSE(redirected->ok);
    EXPECT_TRUE(redirected->body.empty());
}

TEST_F(CurlHttpClientTest, RefusesEverySchemeButHttpAndHttps) {
    // The empty address and the one without a scheme belong here too: curl by itself would guess
    // http for the latter. A refusal is also delivered in a later frame, as Fetch checks, and not
    // from inside Send.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "", "127.0.0.1/x",
                            "javascript:alert(1)"}) {
        SCOPED_TRACE(url);
        auto answer = Fetch(Get(url));
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->ok);
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(CurlHttpClientTest, AnHttpsRequestFollowsRedirectsOnlyToHttps) {
    LocalHttpServer secure(LocalHttpServer::Scheme::Https);
    // The local https server has its own certificate, so this client is given that file to verify
    // it against. The fixture's client has no such file and could not complete these requests.
    CurlHttpClient trusting(secure.CertificateFile().string());
    server.Script("/plain", {200, "in the clear", "", 0});
    secure.Script("/down", {302, "", "Location: " + server.Url("/plain") + "\r\n", 0});
    secure.Script("/across", {302, "", "Location: " + secure.Url("/target") + "\r\n", 0});
    secure.Script("/target", {200, "sealed", "", 0});
    server.Script("/up", {302, "", "Location: " + secure.Url("/target") + "\r\n", 0});

    const auto across = Fetch(Get(secure.Url("/across")), &trusting);
    ASSERT_TRUE(across);
    EXPECT_TRUE(across->ok) << across->error;
    EXPECT_EQ(across->body, "sealed");

    const auto down = Fetch(Get(secure.Url("/down")), &trusting);
    ASSERT_TRUE(down);
    EXPECT_FALSE(down->ok);
    EXPECT_TRUE(down->body.empty());
    // An empty body alone could mean that the page was fetched and then thrown away; the empty
    // request list proves it was never asked for. This must stay ahead of the `/up` request, which
    // does reach this server.
    EXPECT_TRUE(server.Requests().empty()) << "the http server was reached";

    // Up from http to https is still followed.
    const auto up = Fetch(Get(server.Url("/up")), &trusting);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->body, "sealed");
}

TEST_F(CurlHttpClientTest, PostsFormTextAndMultipartForms) {
    server.Script("/post", {200, "saved", "", 0});
    auto text = Get(server.Url("/post"));
    text.method = HttpRequest::Method::Post;
    text.body = "name=goose&level=3";
    auto answer = Fetch(text);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "saved");

    auto form = Get(server.Url("/post"));
    form.method = HttpRequest::Method::Post;
    // Filling `form` instead of `body` is what makes the post multipart. The first part starts
    // with a byte outside ASCII and gives its length explicitly.
    form.form = {{"file", std::string("\x89PNG", 4), true, "upload"}, {"extend", "png", false, ""}};
    ASSERT_TRUE(Fetch(form));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // Fetch waits for each answer before the next request is sent, so the list is in order: the
    // text post first, then the form.
    EXPECT_NE(requests[0].find("name=goose&level=3"), std::string::npos);
    EXPECT_NE(requests[1].find("multipart/form-data"), std::string::npos);
    EXPECT_NE(requests[1].find("name=\"extend\""), std::string::npos);
}

}  // namespace
