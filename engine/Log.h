#pragma once
// Logging to stderr. Tests can capture the lines through a sink.
//
// Every message is one line: its control characters (C0, DEL and the C1 range) are written as
// escapes ("\n", "\t", "\r", "\x1b", "\u0085"), stderr and sinks alike, so that no value read
// from outside (a product name, an order token, a host message, a file name) can forge a line
// or steer the terminal.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);
    // A broken contract of the caller (a programming error, never a bad input): writes the line
    // to stderr whatever the sink, and ends the process at once.
    [[noreturn]] static void Fatal(std::string_view message);
    // `text` with its control characters written as escapes, as every line is logged.
    static std::string Escaped(std::string_view text);

    // Replaces where lines go (tests); an empty sink restores stderr. Returns the previous one.
    static Sink SetSink(Sink sink);
    // Lines below this level are dropped (stderr and sinks alike).
    static void SetMinimumLevel(LogLevel level);
};

// Collects log lines for the lifetime of the object (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    Log::Sink previous_;
};

}  // namespace engine
