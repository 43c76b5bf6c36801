// The terms and privacy page addresses read from the settings file.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "framework/startup/PageAddresses.h"
#include "tests/framework/TempResources.h"

using framework::PageAddresses;

namespace {
class PageAddressesTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(PageAddressesTest, TheShippedSettingsNameHttpsPages) {
    EXPECT_EQ(PageAddresses::Get().termsPage, "https://quindle.example/terms.html");
    EXPECT_EQ(PageAddresses::Get().privacyPage, "https://quindle.example/privacy.html");
}

TEST_F(PageAddressesTest, OnlySafeHttpsAddressesReplaceTheBuiltInOnes) {
    // A default-constructed object holds the built-in addresses, which are the expected fallback
    // for each rejected value.
    const PageAddresses builtIn;
    struct Case {
        const char* settings;
        std::string terms;
        bool warned;
    };
    // A warning is expected when "pages" is present but unusable: wrong scheme, a space, a line
    // break (the \n is a JSON escape, decoded by the parser), or a wrong type. Missing "pages" and
    // unparsable text fall back with nothing logged while the addresses are read.
    const Case cases[] = {
        {R"({"pages": {"termsPage": "https://example.org/t", "privacyPage": "https://example.org/p"}})",
         "https://example.org/t", false},
        {R"({"pages": {"termsPage": "http://example.org/t"}})", builtIn.termsPage, true},
        {R"({"pages": {"termsPage": "mailto:someone@example.org"}})", builtIn.termsPage, true},
        {R"({"pages": {"termsPage": "https://example.org/a b"}})", builtIn.termsPage, true},
        {R"({"pages": {"termsPage": "https://example.org/\nrm"}})", builtIn.termsPage, true},
        {R"({"pages": {"termsPage": 12}})", builtIn.termsPage, true},
        {R"({"pages": "https://example.org"})", builtIn.termsPage, true},
        {R"({"saveKeyText": "x"})", builtIn.termsPage, false},
        {"not json", builtIn.termsPage, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        framework_test::TempResources resources;
        resources.Write("Settings/app.json", c.settings);
        // Each case reads its own file after a restart, so that results of the case before do not
        // carry over.
        RestartEngine();
        resources.Use();
        // Created after the restart and the switch of folders, so that only lines logged while
        // reading the addresses decide the result.
        engine::LogCapture log;
        EXPECT_EQ(PageAddresses::Get().termsPage, c.terms);
        EXPECT_EQ(!log.Lines().empty(), c.warned);
    }
}
