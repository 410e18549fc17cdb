#include <cstddef>
#include <cstdint>

#include "fuzz/Targets.h"

// Built once for each target, which HANGARS_FUZZ_TARGET names.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hangars::fuzz::HANGARS_FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    return 0;
}
