// What libFuzzer calls. It is compiled once for each target.

#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velmora::fuzz::VELMORA_FUZZ_TARGET(velmora::fuzz::Trial({data, size}));
    return 0;
}
