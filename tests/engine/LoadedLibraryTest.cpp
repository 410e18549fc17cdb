/*
 * Looks up functions in a real library and in one that does not exist, and checks what
 * KeepIfComplete answers.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "engine/LoadedLibrary.h"

namespace hangars {
namespace {

TEST(LoadedLibrary, IsCompleteOnlyWithTheFileAndEveryFunction) {
    decltype(&std::strlen) length = nullptr;
    decltype(&std::strlen) missing = nullptr;

    LoadedLibrary whole("libc.so.6");
    whole.Find("strlen", length);
    // An assertion that ends the test, since the next line calls through length.
    ASSERT_TRUE(whole.KeepIfComplete());
    EXPECT_EQ(length("four"), 4);

    LoadedLibrary partial("libc.so.6");
    partial.Find("strlen", length);
    partial.Find("no_such_function_here", missing);
    EXPECT_EQ(missing, nullptr);
    EXPECT_FALSE(partial.KeepIfComplete());

    LoadedLibrary absent("libno-such-library.so.0");
    absent.Find("strlen", length);
    // An earlier lookup had filled length, so this is not just its initial value.
    EXPECT_EQ(length, nullptr);
    EXPECT_FALSE(absent.KeepIfComplete());
}

}  // namespace
}  // namespace hangars
