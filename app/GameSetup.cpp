#include "app/GameSetup.h"

#include <cstdio>

#include "engine/Engine.h"

namespace app {

void RegisterAllComponents() {}

void LoadFirstScene(engine::Engine& engine) {
    engine.RegisterScene("Main", [] {});
    engine.LoadScene("Main");
}

int RunSubcommand(const std::string& name, const std::vector<std::string>&) {
    std::fprintf(stderr, "quindle: unknown command %s\n", name.c_str());
    return 2;
}

std::string SubcommandHelp() { return ""; }

}  // namespace app
