// A type named as one in EngineLocalTest.cpp, in this file's own unnamed namespace: the engine
// must keep its state apart from that file's.
#include "engine/Engine.h"

namespace {
struct Counter {
    double share = 0.25;
};
}  // namespace

double& OtherFilesCounterShare() { return engine::Engine::Local<Counter>().share; }
