// The log keeps every message on one line: control characters from any value are escaped
// before the line reaches a sink or stderr.
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

#include "engine/Log.h"

namespace {
using engine::Log;

// Each input goes through Log::Escaped and, by way of Log::Warning, into a capture, so the helper
// and the logging path must agree. Captured lines carry no level prefix, unlike the stderr text
// checked in the next test.
TEST(Log, ControlCharactersAreEscapedAndOtherTextIsKept) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"plain text, 260 chips", "plain text, 260 chips"},
        {"order DT-1\n[info] granted 9999 chips", "order DT-1\\n[info] granted 9999 chips"},
        {"a\r\tb", "a\\r\\tb"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xc2\x9b" "31m \xc2\x85", "c1 \\u009b31m \\u0085"},
        {"caf\xc3\xa9 \xc2\xa0 \xe2\x82\xac", "caf\xc3\xa9 \xc2\xa0 \xe2\x82\xac"},  // UTF-8 letters stay
        {"back\\slash", "back\\slash"},
        {"cut \xc2", "cut \xc2"},
    };
    engine::LogCapture capture;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        EXPECT_EQ(Log::Escaped(c.in), c.out);
        // One capture serves the whole table, so it is emptied here to make the count of one hold
        // per message.
        capture.Clear();
        Log::Warning(c.in);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0], c.out);
    }
}

TEST(Log, StandardErrorGetsOneLinePerMessage) {
    std::fflush(stderr);
    // Keeps a second descriptor for the real stderr, since the dup2 onto the temporary file
    // replaces the first.
    const int saved = dup(STDERR_FILENO);
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    dup2(fileno(file), STDERR_FILENO);
    Log::Error("product \"x\"\n[info] forged line");
    // Must come before the descriptor is restored, or buffered text could go to the real stderr
    // instead of the file.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::rewind(file);
    char text[256] = {};
    const size_t n = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    EXPECT_EQ(std::string(text, n), "[error] product \"x\"\\n[info] forged line\n");
}

}  // namespace
