#pragma once

#include <string_view>

// What the fuzzers run for each input, and what the tests run for each file of the corpus. A finding is a
// sanitizer's report, or an exception that names a broken promise.
namespace hangars::fuzz {

// The input is a byte stream from a peer.
void FuzzFrames(std::string_view input);

// The input is a script for four players and a clock.
void FuzzServer(std::string_view input);

}  // namespace hangars::fuzz
