/*
 * Filters messages by level, escapes control characters so that each message stays on one line,
 * and passes the result to the installed sink or else to stderr. The sink and the minimum level
 * are shared by the whole process; LogCapture swaps the sink for its own lifetime and collects the
 * lines.
 */
#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {
// A local static is constructed on first use, so logging also works during the initialization of
// other globals.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
const char* LevelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }
// The second byte of a C1 control (U+0080..U+009F) after the UTF-8 lead byte 0xC2.
bool IsC1Tail(unsigned char c) { return c >= 0x80 && c <= 0x9f; }

bool NeedsEscapes(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (IsControl(c)) return true;
        if (c == 0xc2 && i + 1 < text.size() && IsC1Tail(static_cast<unsigned char>(text[i + 1]))) return true;
    }
    return false;
}
}  // namespace

std::string Log::Escaped(std::string_view text) {
    // Text without control characters, the usual case, is copied unchanged.
    if (!NeedsEscapes(text)) return std::string(text);
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0xc2 && i + 1 < text.size() && IsC1Tail(static_cast<unsigned char>(text[i + 1]))) {
            const auto code = static_cast<unsigned char>(text[++i]);
            out += "\\u00";
            out += hex[code >> 4];
            out += hex[code & 15];
        } else if (!IsControl(c)) {
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    // Compares the numeric values of the levels; a message exactly at the minimum is written.
    if (static_cast<int>(level) < static_cast<int>(MinimumLevel())) return;
    const std::string line = Escaped(message);
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", LevelTag(level), line.c_str());
}

Log::Sink Log::SetSink(Sink sink) {
    // The old sink is handed back so that the caller can restore it.
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) { MinimumLevel() = level; }

LogCapture::LogCapture() {
    // The sink holds this object's address, so nested captures must end in reverse order of their
    // creation.
    previous_ = Log::SetSink([this](LogLevel, const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts matching lines, not occurrences, and matches the escaped text.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& line : lines_)
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

// Bypasses both the sink and the minimum level, and flushes because abort ends the process without
// normal cleanup.
void Log::Fatal(std::string_view message) {
    std::fprintf(stderr, "[fatal] %s\n", Escaped(message).c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
