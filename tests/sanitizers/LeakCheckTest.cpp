// The leak checker runs when the program exits, after every test has passed: what it trips over is seen only
// in the exit status.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace hangars {
namespace {

constexpr std::uintptr_t kPage = 4096;

// The main thread's TLS block of a loaded library, 16 bytes past a page boundary, lives until the leak check.
// glibc takes the block from malloc, whose sanitized form hands out 24-byte requests one after another in
// 48-byte chunks with 16-byte headers, so the block gets the chunk after the last one taken here.
TEST(LeakCheck, ScansTheMainThreadWithATlsBlockJustPastAPage) {
    void* library = dlopen(HANGARS_TLS_BLOCK, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto block = reinterpret_cast<char* (*)()>(dlsym(library, "TlsBlock"));
    ASSERT_NE(block, nullptr) << dlerror();

    std::vector<void*> taken;
    taken.reserve(1 << 16);
    constexpr std::uintptr_t kChunk = 48;
    while ((reinterpret_cast<std::uintptr_t>(taken.emplace_back(std::malloc(24))) + kChunk) % kPage != 16) {
    }
    const auto place = reinterpret_cast<std::uintptr_t>(block());
    for (void* chunk : taken) std::free(chunk);
    ASSERT_EQ(place % kPage, 16U) << "the block went elsewhere, so this test shows nothing";
}

}  // namespace
}  // namespace hangars
