/*
 * Starts a program with an argument vector and waits for its end, and looks for programs in the
 * folders of PATH. Run reports a failed start and a failed exit with different messages.
 */
#include "tools/audiogen/ProgramRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

extern char** environ;

namespace audiogen {

bool ProgramRunner::Run(const std::vector<std::string>& args, std::string& error) {
    if (args.empty()) {
        error = "nothing to run";
        return false;
    }
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // posix_spawnp finds the end of the arguments by this null pointer. The other pointers borrow
    // from args, which outlives the call.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // The result is an error number, with 0 for success; errno is not used.
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    std::ostringstream command;
    for (const std::string& a : args) command << (command.tellp() > 0 ? " " : "") << a;
    if (spawned != 0) {
        error = "cannot start " + args[0];
        return false;
    }
    int status = 0;
    // A child ended by a signal has no exit code, so WIFEXITED must be tested before WEXITSTATUS.
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "failed: " + command.str();
        return false;
    }
    return true;
}

bool ProgramRunner::Available(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::stringstream dirs(path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty()) continue;
        const std::filesystem::path candidate = std::filesystem::path(dir) / program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace audiogen
