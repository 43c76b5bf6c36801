/*
 * Finds the font files once, then opens a face for each style, size and outline on demand and
 * keeps it until the library is destroyed. Get() and Available() both pass through Init(), which
 * starts SDL_ttf and fills files_. Get() then looks in fonts_ before it opens anything.
 * FindFontFile() tries plain folders first and starts a child process through AskFontconfig() only
 * when none of them has the file.
 */
#include "engine/render/FontLibrary.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "engine/Log.h"

extern char** environ;

namespace engine {
namespace fs = std::filesystem;
namespace {
const char* FileName(FontStyle style) { return style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"; }

// Runs `fc-match -f %{file} PATTERN` (an argument vector, no shell) and returns its output.
std::optional<fs::path> AskFontconfig(FontStyle style) {
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    std::string pattern = style == FontStyle::Bold ? "DejaVu Sans:style=Bold" : "DejaVu Sans:style=Book";
    std::string program = "fc-match", format = "-f", fileFormat = "%{file}";
    char* argv[] = {program.data(), format.data(), fileFormat.data(), pattern.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "fc-match", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its own write end, or the read loop would never see end of file once
    // the child exits.
    close(fds[1]);
    std::string out;
    if (rc == 0) {
        char buffer[512];
        ssize_t n = 0;
        while ((n = read(fds[0], buffer, sizeof buffer)) > 0 && out.size() < 4096) out.append(buffer, static_cast<size_t>(n));
        int status = 0;
        // Reaps the child so that it does not stay behind as a zombie. Its exit status is not
        // looked at: the output alone decides.
        waitpid(pid, &status, 0);
    }
    close(fds[0]);
    if (out.empty()) return std::nullopt;
    fs::path file(out);
    // Only accept the face itself, not whatever fontconfig offers in its place.
    std::error_code ec;
    if (file.filename() != FileName(style) || !fs::is_regular_file(file, ec)) return std::nullopt;
    return file;
}
}  // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() {
    // Null entries are remembered failures. The fonts have to be closed before TTF_Quit() shuts
    // the library down.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
    if (ttfReady_) TTF_Quit();
}

std::optional<fs::path> FontLibrary::FindFontFile(FontStyle style) {
    std::vector<fs::path> folders;
    // An unset or empty variable adds no folder; a set one is searched ahead of the system's.
    if (const char* dir = std::getenv("QUINDLE_FONT_DIR"); dir && *dir) folders.emplace_back(dir);
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
                            "/usr/share/fonts/truetype", "/usr/local/share/fonts"})
        folders.emplace_back(dir);
    std::error_code ec;
    for (const fs::path& folder : folders) {
        const fs::path file = folder / FileName(style);
        if (fs::is_regular_file(file, ec)) return file;
    }
    return AskFontconfig(style);
}

bool FontLibrary::Init() {
    // A failed start is remembered as well, so later calls return false without trying or logging
    // again.
    if (initTried_) return ttfReady_;
    initTried_ = true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text cannot be drawn: ") + TTF_GetError());
        return false;
    }
    ttfReady_ = true;
    for (FontStyle style : {FontStyle::Normal, FontStyle::Bold}) files_[static_cast<int>(style)] = FindFontFile(style);
    return true;
}

bool FontLibrary::Available() { return Init() && (files_[0] || files_[1]); }

TTF_Font* FontLibrary::Get(FontStyle style, int pixelSize, int outline) {
    if (!Init()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    outline = std::clamp(outline, 0, 64);
    // Built after clamping, so sizes 600 and 900 share the entry for 512. The outline belongs to
    // the key because it is a setting of the TTF_Font itself, which users of another outline must
    // not see.
    const auto key = std::make_tuple(static_cast<int>(style), pixelSize, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    int index = static_cast<int>(style);
    // A missing bold face falls back to the regular one and the other way round.
    if (!files_[index]) index = 1 - index;
    TTF_Font* font = nullptr;
    if (files_[index]) {
        font = TTF_OpenFont(files_[index]->c_str(), pixelSize);
        if (font && outline > 0) TTF_SetFontOutline(font, outline);
        if (!font) Log::Error("Cannot open " + files_[index]->string() + ": " + TTF_GetError());
    } else if (!reportedMissing_) {
        reportedMissing_ = true;
        Log::Error("No DejaVu Sans font found (install fonts-dejavu-core); text will not be drawn");
    }
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // Failures are stored as null too, so a file that cannot be opened is tried and logged once
    // per key.
    fonts_[key] = font;
    return font;
}

}  // namespace engine
