// The web request helper against the scriptable HTTP client: merged downloads, the latest
// picture request winning, posts, empty uploads, failing requesters, local picture files and
// the custom avatar loader.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "services/SDKManager.h"
#include "services/WWWResouceMannager.h"
#include "tests/services/ServicesTestSupport.h"

namespace {
using host::FakeHttp;
using services::WebSprite;
using services::WWWResouceMannager;

class WebRequestTest : public services_test::ServicesTest {
protected:
    WWWResouceMannager& Web() { return *WWWResouceMannager::Instance(); }
    // Writes a small PNG (8 x 4 or 16 x 16 pixels of one colour) and returns its bytes.
    static std::string WritePng(const std::filesystem::path& file, int w, int h) {
        // The length is passed because the data holds zero bytes, and a string built from the bare
        // literal would end at the first of them.
        static const std::string small(
            "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x08\x00\x00\x00\x04\x08\x06"
            "\x00\x00\x00\xb3\xcd\x7e\xf0\x00\x00\x00\x12\x49\x44\x41\x54\x78\x9c\x63\x38\xa1\x11\xf5\x1f\x1f\x66"
            "\xa0\xbd\x02\x00\xce\x62\x49\x21\x8c\xb3\x04\x41\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
            75);
        static const std::string square(
            "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x10\x00\x00\x00\x10\x08\x06"
            "\x00\x00\x00\x1f\xf3\xff\x61\x00\x00\x00\x19\x49\x44\x41\x54\x78\x9c\x63\x38\xa1\x11\xf5\x9f\x12\xcc"
            "\x30\x6a\xc0\xa8\x01\xa3\x06\x0c\x17\x03\x00\x26\x2c\x49\x1f\x25\xf8\xb3\xc7\x00\x00\x00\x00\x49\x45"
            "\x4e\x44\xae\x42\x60\x82",
            82);
        // Any size other than 8 x 4 gets the 16 x 16 picture. The bytes are also returned so that
        // a test can serve the same picture over HTTP.
        const std::string& bytes = (w == 8 && h == 4) ? small : square;
        engine::FileUtil::WriteAtomically(file, bytes);
        return bytes;
    }
};

TEST_F(WebRequestTest, DownloadsOfOneAddressAreMergedAndEveryRequesterHearsOnce) {
    // The two-frame delay keeps the first download under way while the other two requests for the
    // address arrive; that is what lets them share it.
    http->Answer("https://a.example/f", FakeHttp::Ok("bytes"), host::FakeTiming::AfterFrames(2));
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i)
        Web().RequestWebServer("https://a.example/f", [&heard, i](bool ok, const std::string& bytes) {
            // Each requester notes its number before the first one throws. The list then shows
            // both that the first was heard and that its exception did not keep the answer from
            // the other two.
            heard.push_back(std::to_string(i) + (ok ? ":" + bytes : ":failed"));
            if (i == 0) throw std::runtime_error("a requester failed");
        });
    Frames(4);
    EXPECT_EQ(http->requests.size(), 1u);
    EXPECT_EQ(heard, (std::vector<std::string>{"0:bytes", "1:bytes", "2:bytes"}));

    // No answer was prepared for this address, so the request has to end as a failure, and the
    // requester must still be told.
    Web().RequestWebServer("https://a.example/missing", [&heard](bool ok, const std::string& bytes) {
        heard.push_back(ok ? bytes : "failed");
    });
    Frames(2);
    EXPECT_EQ(heard.back(), "failed");
}

TEST_F(WebRequestTest, OnlyTheLatestPictureRequestIsAnswered) {
    const std::string png = WritePng(DataDir() / "p.png", 8, 4);
    // The older request is answered last, after three frames against one. If its late answer were
    // not dropped, its callback would run after the newer picture had arrived. Five frames leave
    // time for both.
    http->Answer("https://a.example/a.png", FakeHttp::Ok(png), host::FakeTiming::AfterFrames(3));
    http->Answer("https://a.example/b.png", FakeHttp::Ok(png), host::FakeTiming::AfterFrames(1));
    int a = 0;
    std::shared_ptr<const WebSprite> b;
    Web().LoadSprite("https://a.example/a.png", [&a](std::shared_ptr<const WebSprite>) { ++a; });
    Web().LoadSprite("https://a.example/b.png", [&b](std::shared_ptr<const WebSprite> s) { b = std::move(s); });
    Frames(5);
    // A request that has been overtaken gets no callback at all, not even one with a null sprite.
    EXPECT_EQ(a, 0);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->texture->width, 8);
    EXPECT_EQ(b->texture->height, 4);
    EXPECT_EQ(b->pixelsPerUnit, 100.0f);
    // The overtaken request must not leave an entry behind either.
    EXPECT_TRUE(Web().m_LoadingList.empty());

    // A download that succeeds but holds no picture is different from an overtaken one: its
    // callback does run, with a null sprite, so the requester can tell that loading has ended.
    bool called = false;
    http->Answer("https://a.example/not-a-picture", FakeHttp::Ok("<html>"));
    Web().LoadSprite("https://a.example/not-a-picture", [&called](std::shared_ptr<const WebSprite> s) {
        called = true;
        EXPECT_FALSE(s);
    });
    Frames(2);
    EXPECT_TRUE(called);
}

TEST_F(WebRequestTest, PostsReportTheAnswerAndEmptyUploadsFailAtOnce) {
    http->Answer("https://a.example/post", FakeHttp::Ok("done"));
    std::vector<std::string> results;
    // Joins the result and the text into one string, so a failure without text reads "no:".
    auto record = [&results](bool ok, const std::string& text) { results.push_back((ok ? "ok:" : "no:") + text); };
    Web().PostRequest("https://a.example/post", "a=1", record);
    Web().UpLoadFile("https://a.example/post", "", "png", record);
    Web().RequestServerForm("https://a.example/post", std::nullopt, record);
    // No frame has run yet, so the post made first is still waiting while both empty uploads have
    // already failed.
    EXPECT_EQ(results, (std::vector<std::string>{"no:", "no:"}));  // the empty ones at once
    Web().UpLoadFile("https://a.example/post", "data", "png", record);
    Web().PostRequest("https://a.example/down", "a=1", record);
    Frames(2);
    // Stops the test here if an answer is missing, since the lines below index into the list.
    ASSERT_EQ(results.size(), 5u);
    EXPECT_EQ(results[2], "ok:done");
    EXPECT_EQ(results[3], "ok:done");
    // Only the start is compared, which leaves the wording of the error free. This is the post to
    // the address without a prepared answer.
    EXPECT_EQ(results[4].rfind("no:", 0), 0u);
    // Three requests for five calls: the empty uploads never reached the HTTP client. Index 1 is
    // therefore the real upload, whose form carries the file first and its type second.
    ASSERT_EQ(http->requests.size(), 3u);
    EXPECT_EQ(http->requests[1].form.size(), 2u);
    EXPECT_TRUE(http->requests[1].form[0].isFile);
    EXPECT_EQ(http->requests[1].form[1].value, "png");
}

TEST_F(WebRequestTest, AvatarPicturesLoadFromTheDataFolderOnly) {
    WritePng(engine::Application::PersistentDataPath() / "avater_me.png", 16, 16);
    std::shared_ptr<const WebSprite> loaded;
    int calls = 0;
    auto keep = [&](std::shared_ptr<const WebSprite> s) { ++calls; loaded = std::move(s); };
    // Only the name of an existing picture in the data folder leads to a callback. The empty name,
    // the missing file and the path with a parent step end silently, so a caller cannot wait for a
    // null sprite to learn of a failure.
    services::SDKManager::LoadHeadPic(keep, "avater_me.png");
    services::SDKManager::LoadHeadPic(keep, "");
    services::SDKManager::LoadHeadPic(keep, "missing.png");
    services::SDKManager::LoadHeadPic(keep, "../avater_me.png");
    Frames(2);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->texture->width, 16);
    EXPECT_TRUE(http->requests.empty());  // a local file never goes through HTTP
    EXPECT_EQ(services::SDKManager::GetFilePathToWWWPath("/data/a.png"), "file:///data/a.png");
    // A path that already has the prefix comes back as it is, so converting twice does no harm.
    EXPECT_EQ(services::SDKManager::GetFilePathToWWWPath("file:///x"), "file:///x");
}

}  // namespace
