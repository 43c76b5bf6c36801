// The host bridge: binding at creation, the inbox's accepted shapes and its registrations, a
// throwing handler, the quit and mail calls, and the host inbox's delivery point.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "host/HostInbox.h"
#include "host/HostPlatform.h"
#include "services/InAppPurchManager.h"
#include "services/SDKManager.h"
#include "tests/services/ServicesTestSupport.h"

namespace {
using services::SDKManager;

// Fixture of the bridge tests. Handlers registered through Listen store what they receive in
// heard, so a test sends a message and then reads back the code, data and token the bridge made of
// it. AndroidToGame delivers inside the call, while FakeHostClass::SendInbox queues the message
// until frames are run.
class InboxTest : public services_test::ServicesTest {
protected:
    using Text = SDKManager::Text;
    // One delivered message. Text can be empty of a value, which is how a field that is absent or
    // of the wrong type shows up here.
    struct Heard {
        int32_t code;
        Text data;
        Text token;
    };
    SDKManager& Bridge() { return *SDKManager::Instance(); }
    // The handler captures the fixture and appends to the one shared list, so messages for several
    // tags would mix in arrival order. Registering alone leaves heard untouched.
    std::vector<Heard>& Listen(const std::string& tag) {
        Bridge().AddEvent(tag, [this](int32_t code, const Text& data, const Text& token) {
            heard.push_back({code, data, token});
        });
        return heard;
    }
    std::vector<Heard> heard;
};

TEST_F(InboxTest, CreationBindsTheHostClassAndSetsStrictMode) {
    Bridge();
    EXPECT_TRUE(Bridge().IsBound());
    // The exact count also shows that creation makes no other host call, so a new start-up call
    // has to be added here.
    EXPECT_EQ(bridge->Calls().size(), 1u);
    EXPECT_EQ(bridge->Calls()[0].method, "SetStrictMode");
}

// Each row is one message and what must come out of it. A bad code or data field does not drop the
// message: the code falls back to -1 and the data to no value. A broken document, a non-object, or
// a missing, non-string or unregistered tag delivers nothing.
TEST_F(InboxTest, AcceptsOnlyObjectsWithAStringTagAndReadsCodeAndDataStrictly) {
    Listen("googleIap");
    // The token defaults to no value so that most rows can leave it out. In rows with heard false,
    // the code and data are placeholders that are not compared.
    struct Case { std::string text; bool heard; int32_t code; Text data; Text token = std::nullopt; };
    // 4294967297 is 2^32 + 1 and would become 1 if it were cut to 32 bits, so -1 proves a range
    // check, while -2147483648 is the lowest value that still fits. The last two rows are
    // well-formed JSON with a known tag; they are dropped for their 100 nested arrays and their
    // 70000-character text.
    const std::vector<Case> cases = {
        {R"({"tag":"googleIap","code":1,"data":"com.velmora.tavrilo.50chips"})", true, 1, "com.velmora.tavrilo.50chips"},
        {R"({"tag":"googleIap","code":1,"data":"x","token":"DT-0a1b"})", true, 1, "x", "DT-0a1b"},
        {R"({"tag":"googleIap","code":1,"data":"x","token":12})", true, 1, "x", std::nullopt},
        {R"({"tag":"googleIap","data":"x"})", true, -1, "x"},
        {R"({"tag":"googleIap","code":1,"data":5})", true, 1, std::nullopt},
        {R"({"tag":"googleIap","code":"1","data":"x"})", true, -1, "x"},
        {R"({"tag":"googleIap","code":1.5})", true, -1, std::nullopt},
        {R"({"tag":"googleIap","code":4294967297})", true, -1, std::nullopt},
        {R"({"tag":"googleIap","code":-2147483648})", true, INT32_MIN, std::nullopt},
        {R"({"tag":"googleIap","code":true})", true, -1, std::nullopt},
        {R"({"tag":"googleIap","code":null,"data":null})", true, -1, std::nullopt},
        {"", false, 0, {}},
        {"not json", false, 0, {}},
        {R"(["googleIap",1])", false, 0, {}},
        {R"("googleIap")", false, 0, {}},
        {R"({"code":1,"data":"x"})", false, 0, {}},
        {R"({"tag":7,"code":1})", false, 0, {}},
        {R"({"tag":"unknown","code":1})", false, 0, {}},
        {R"({"tag":"googleIap","code":1)", false, 0, {}},
        {"{\"tag\":\"googleIap\",\"x\":" + std::string(100, '[') + std::string(100, ']') + "}", false, 0, {}},
        {"{\"tag\":\"googleIap\",\"data\":\"" + std::string(70000, 'a') + "\"}", false, 0, {}},
    };
    for (const auto& c : cases) {
        // Cut to 80 characters, because the longest row would otherwise put 70000 characters into
        // a failure report.
        SCOPED_TRACE(c.text.substr(0, 80));
        heard.clear();
        Bridge().AndroidToGame(c.text);
        // A fatal check, since the lines below index heard[0] and must not run on an empty list.
        ASSERT_EQ(heard.size(), c.heard ? 1u : 0u);
        if (!c.heard) continue;
        EXPECT_EQ(heard[0].code, c.code);
        EXPECT_EQ(heard[0].data, c.data);
        EXPECT_EQ(heard[0].token, c.token);
    }
}

// A tag has one handler. The second AddEvent takes the place of the first, and the empty function
// after it neither replaces nor removes the second, so one message leaves first at 0 and second at
// 1.
TEST_F(InboxTest, RegistrationsReplaceAndRemoveAndEmptyOnesAreIgnored) {
    int first = 0, second = 0;
    Bridge().AddEvent("t", [&first](int32_t, const Text&, const Text&) { ++first; });
    Bridge().AddEvent("t", [&second](int32_t, const Text&, const Text&) { ++second; });
    Bridge().AddEvent("t", {});
    Bridge().AndroidToGame(R"({"tag":"t"})");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    Bridge().RemoveEvent("t");
    Bridge().AndroidToGame(R"({"tag":"t"})");
    EXPECT_EQ(second, 1);
}

// Both messages are queued before any frame runs, so the exception from code 1 is thrown while
// code 2 still waits. It must neither leave the frame loop nor take the second message with it,
// hence two calls.
TEST_F(InboxTest, AThrowingHandlerIsCaughtAndTheNextMessageStillArrives) {
    int calls = 0;
    Bridge().AddEvent("t", [&calls](int32_t code, const Text&, const Text&) {
        ++calls;
        if (code == 1) throw std::runtime_error("handler failed");
    });
    host::FakeHostClass::SendInbox(R"({"tag":"t","code":1})");
    host::FakeHostClass::SendInbox(R"({"tag":"t","code":2})");
    EXPECT_NO_THROW(Frames(2));
    EXPECT_EQ(calls, 2);
}

// Sent as 3, 1, 2, 4 but heard as 1, 2, 3, 4: undelayed messages keep their sending order, and a
// delayed one does not hold back those sent after it.
TEST_F(InboxTest, HostRepliesArriveAtTheNextDeliveryInOrderAndRespectTheirDelays) {
    Listen("t");
    host::FakeHostClass::SendInbox(R"({"tag":"t","code":3})", host::FakeTiming::AfterFrames(3));
    host::FakeHostClass::SendInbox(R"({"tag":"t","code":1})");
    host::FakeHostClass::SendInbox(R"({"tag":"t","code":2})");
    host::FakeHostClass::SendInbox(R"({"tag":"t","code":4})", host::FakeTiming::AfterSeconds(1.0));
    EXPECT_TRUE(heard.empty());
    Frames(1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].code, 1);
    EXPECT_EQ(heard[1].code, 2);
    // Four frames have now run since sending, enough for the three-frame delay but far short of
    // the one-second one.
    Frames(3);
    ASSERT_EQ(heard.size(), 3u);
    Run(1.1);
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[3].code, 4);
}

// The task is tied to the owner's life when posted. Destroying the owner before the next delivery
// makes the inbox discard the task, so a task may refer to its owner without checking that it
// still exists.
TEST_F(InboxTest, TasksOfAGoneOwnerAreDropped) {
    auto* owner = engine::GameObject::Create("Owner");
    int runs = 0;
    host::HostInbox::PostTask([&runs] { ++runs; }, owner->Life());
    engine::Object::DestroyImmediate(owner);
    Frames(2);
    EXPECT_EQ(runs, 0);
}

// The host classes are cleared before this test first asks for the bridge, so there is nothing to
// bind. Calls then give fixed answers, false for IsInstallApp and true for CloseActivity, and
// QuitGame still raises the engine's own quit request.
TEST_F(InboxTest, WithoutTheHostClassStartUpGoesOnAndCallsAreSkipped) {
    host::HostPlatform::Clear();
    EXPECT_FALSE(Bridge().IsBound());
    EXPECT_FALSE(Bridge().IsInstallApp("com.example"));
    EXPECT_TRUE(Bridge().CloseActivity("main"));
    Bridge().Vibrate(0.5f);
    Bridge().QuitGame();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

// The fake's QuitGame handler runs inside the host call, so it sees the disk as it is at that
// moment. It looks for the preferences file alone and does not read the value back.
TEST_F(InboxTest, QuitFlushesPreferencesBeforeAskingTheHost) {
    bool savedBeforeQuit = false;
    bridge->On("QuitGame", [&savedBeforeQuit](const host::HostArgs&) {
        savedBeforeQuit = std::filesystem::exists(engine::PlayerPrefs::FilePath());
        return host::HostValue{};
    });
    engine::PlayerPrefs::SetInt("probe", 1);
    Bridge().QuitGame();
    EXPECT_TRUE(savedBeforeQuit);
}

TEST_F(InboxTest, HostCallsPassTheirArgumentsAndAnswers) {
    bridge->Answer("IsInstallApp", true);
    // The fake matches host methods by their exact text, so this spelling has to stay as the
    // bridge sends it, even though the C++ method is spelled differently.
    bridge->Answer("GetSystemyLanguage", std::string("de-DE"));
    EXPECT_TRUE(Bridge().IsInstallApp("com.example"));
    EXPECT_EQ(Bridge().GetSystemLanguage(), "de-DE");
    Bridge().Vibrate(0.25f);
    Bridge().SharePic("/p.png", "t", "x");
    EXPECT_EQ(std::get<float>(bridge->CallsOf("Vibrator")[0].args.at(0)), 0.25f);
    EXPECT_EQ(bridge->CallsOf("SharePic")[0].args.size(), 3u);
    // A host call that fails must not reach the caller as an exception.
    bridge->FailOn("CopyToClipBoard");
    EXPECT_NO_THROW(Bridge().CopyToClipBoard("x"));

    int photos = 0;
    // The callback is kept until a takephoto message comes back. The two replies below, code 0 and
    // then code 1, run it once in total.
    Bridge().TakePhoto(2, "avatar.png", [&photos] { ++photos; });
    EXPECT_EQ(std::get<int32_t>(bridge->CallsOf("TakePhoto")[0].args.at(0)), 2);
    Frames(1);  // the bridge registers its own tags when it starts
    Bridge().AndroidToGame(R"({"tag":"takephoto","code":0})");
    Bridge().AndroidToGame(R"({"tag":"takephoto","code":1})");
    EXPECT_EQ(photos, 1);
}

// Spaces become %20 and the brackets %5B and %5D; the two spaces before the version stay two, as
// %20%20.
TEST_F(InboxTest, FeedbackMailLinkIsEscaped) {
    EXPECT_EQ(SDKManager::FeedbackMailLink("help@quindle.example", "Desk Top", "0.1.0"),
              "mailto:help@quindle.example?subject=Feedback%20From%20Tavrilo%20Google%20%5BDesk%20Top%5D%20%200.1.0&body=");
    std::vector<std::string> opened;
    engine::Application::SetUrlOpenerForTest([&opened](const std::string& url) { opened.push_back(url); });
    services::ServiceSettings settings;
    Bridge().SendEmail();  // no address configured: nothing opens
    settings.feedbackMail = "help@quindle.example";
    UseSettings(settings);
    Bridge().SendEmail();
    // Put back before the fatal check, because the opener holds a reference to the local list and
    // would outlive it if the test stopped early.
    engine::Application::SetUrlOpenerForTest({});
    ASSERT_EQ(opened.size(), 1u);
    // rfind with position 0 can match only at the start, so this compares the prefix and leaves
    // the rest of the subject open.
    EXPECT_EQ(opened[0].rfind("mailto:help@quindle.example?subject=Feedback", 0), 0u);
}

}  // namespace
