#pragma once
// Developer scene "summary-test[:PIECES[:double]]": the round summary of a made-up four-card
// round (two bingos on each card, 30 experience, PIECES puzzle pieces, both doubling power-ups
// with "double"), to look at the summary and its puzzle card without playing a round. The
// managers start at once; the stake is taken as the bet screen would.
#include <string>

#include "engine/Component.h"

namespace engine {
class Engine;
}

namespace screens {

class SummaryTestScene : public engine::Component {
public:
    struct Options {
        int pieces = 3;
        bool doubled = false;
    };
    // Loads the scene named by the text of --scene ("name" or "name:options"); false, with
    // `error` set, for options it does not understand.
    static bool Load(engine::Engine& engine, const std::string& scene, std::string& error);
    static bool ParseOptions(const std::string& scene, Options& options, std::string& error);
    static void Build(const Options& options);

protected:
    void Update() override;

private:
    Options options_;
    int frames_ = 0;
};

}  // namespace screens
