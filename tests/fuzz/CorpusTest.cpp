/*
 * Replays each stored input through its fuzz target as an ordinary test, so that an input kept in
 * the corpus is tried without a fuzzer.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "fuzz/Targets.h"

namespace hangars::fuzz {
namespace {

void Replay(const char* corpus, void (*target)(std::string_view)) {
    int files = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(HANGARS_CORPUS) / corpus)) {
        std::ifstream stream(file.path(), std::ios::binary);
        const std::string input(std::istreambuf_iterator<char>(stream), {});
        EXPECT_NO_THROW(target(input)) << file.path();
        ++files;
    }
    // An empty corpus folder would otherwise pass without having tested anything.
    EXPECT_GT(files, 0);
}

TEST(Corpus, TheFrameDecoderStandsUpToIt) { Replay("frames", FuzzFrames); }

TEST(Corpus, TheServerStandsUpToIt) { Replay("server", FuzzServer); }

}  // namespace
}  // namespace hangars::fuzz
