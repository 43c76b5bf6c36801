/*
 * Passes once the test program compiles, links and starts.
 */
#include "tests/support/TestEngine.h"
TEST(Smoke, Builds) { SUCCEED(); }
