#pragma once
// Counts heap allocations made by the benchmark program (the global allocation functions are
// replaced in AllocationCounter.cpp). A benchmark reads the count before and after its loop and
// reports allocations per iteration as a counter.
#include <cstdint>

namespace bench {

class AllocationCounter {
public:
    static uint64_t Count();
};

}  // namespace bench
