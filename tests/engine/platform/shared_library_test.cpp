/*
 * Opens SDL by its soname, and a library that doesn't exist, to check how lookups fail and how a
 * table of functions is loaded on demand. SharedLibrary keeps an error that a missing required
 * function sets and a missing optional one doesn't. OnDemandLibrary runs a fill function over such
 * a library on the first Get, and gives out the table only if the library and its required
 * functions were found.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/SharedLibrary.h"

using namespace engine;

namespace {

// SDL itself is always there to be opened by its soname.
constexpr const char* kSdl = "libSDL2-2.0.so.0";

TEST(SharedLibrary, AMissingLibraryIsAnErrorAndFindsNothing) {
    SharedLibrary lib("libvet-no-such-library.so.0");
    EXPECT_FALSE(lib.ok());
    EXPECT_NE(lib.error().find("libvet-no-such-library.so.0"), std::string::npos) << lib.error();
    // Starts out non-null, so the null below shows that a failed Find clears the pointer.
    decltype(&SDL_GetVersion) getVersion = &SDL_GetVersion;
    lib.Find("SDL_GetVersion", getVersion);
    EXPECT_EQ(getVersion, nullptr);
}

TEST(SharedLibrary, FindsFunctionsAndNamesTheFirstMissingOne) {
    SharedLibrary lib(kSdl);
    ASSERT_TRUE(lib.ok()) << lib.error();
    decltype(&SDL_GetVersion) getVersion = nullptr;
    lib.Find("SDL_GetVersion", getVersion);
    ASSERT_NE(getVersion, nullptr);
    SDL_version v{};
    getVersion(&v);
    EXPECT_EQ(v.major, 2);

    void (*optional)() = &SDL_Quit;
    lib.FindOptional("SDL_NoSuchFunctionAtAll", optional);
    EXPECT_EQ(optional, nullptr);
    EXPECT_TRUE(lib.ok()) << "an optional function may be missing";

    void (*missing)() = &SDL_Quit;
    lib.Find("SDL_NoSuchFunctionAtAll", missing);
    // A second failure, which must not replace the first name in the error.
    lib.Find("SDL_AnotherMissingOne", missing);
    EXPECT_EQ(missing, nullptr);
    EXPECT_FALSE(lib.ok());
    EXPECT_NE(lib.error().find("SDL_NoSuchFunctionAtAll"), std::string::npos) << lib.error();
}

struct SdlTable {
    decltype(&SDL_GetVersion) GetVersion;
    decltype(&SDL_GetTicks) GetTicks;
};
// Atomic because the fill function runs on whichever thread asks first.
std::atomic<int> fills{0};
void FillSdl(SharedLibrary& lib, SdlTable& t) {
    ++fills;
    lib.Find("SDL_GetVersion", t.GetVersion);
    lib.Find("SDL_GetTicks", t.GetTicks);
}
// The first lookup succeeds and the second fails, leaving a table that is only half filled.
void FillWithAMissingFunction(SharedLibrary& lib, SdlTable& t) {
    lib.Find("SDL_GetVersion", t.GetVersion);
    lib.Find("SDL_NoSuchFunctionAtAll", t.GetTicks);
}

TEST(OnDemandLibrary, LoadsOnceWhoeverAsksFirst) {
    OnDemandLibrary<SdlTable> sdl(kSdl, FillSdl);
    fills = 0;
    std::vector<const SdlTable*> seen(8, nullptr);
    std::vector<std::thread> threads;
    // The index is captured by value because the loop goes on changing it. Each thread writes its
    // own element, so the vector needs no lock, and the joins make the results visible here.
    for (size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&, i] { seen[i] = sdl.Get(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(fills.load(), 1);
    ASSERT_NE(seen[0], nullptr) << sdl.error();
    for (const SdlTable* t : seen) EXPECT_EQ(t, seen[0]);
    EXPECT_NE(seen[0]->GetVersion, nullptr);
    EXPECT_TRUE(sdl.error().empty());
}

TEST(OnDemandLibrary, AMissingLibraryOrFunctionGivesNoTable) {
    OnDemandLibrary<SdlTable> absent("libvet-no-such-library.so.0", FillSdl);
    EXPECT_EQ(absent.Get(), nullptr);
    EXPECT_NE(absent.error().find("libvet-no-such-library.so.0"), std::string::npos) << absent.error();
    EXPECT_EQ(absent.Get(), nullptr) << "a failed load is not tried again";

    OnDemandLibrary<SdlTable> partial(kSdl, FillWithAMissingFunction);
    EXPECT_EQ(partial.Get(), nullptr) << "half a table is no table";
    EXPECT_NE(partial.error().find("SDL_NoSuchFunctionAtAll"), std::string::npos) << partial.error();
}

}  // namespace
