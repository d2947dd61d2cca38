// A settings file of arbitrary bytes: reading it only for a report changes nothing, and the
// game's open always ends with a store that keeps what is written next, moving the file aside
// when it cannot be used.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzTarget.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    // In memory-backed /dev/shm where there is one: every write is synced, and a disk would
    // make each run wait for it.
    static const fs::path dir = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                                ("vetclinic-store-fuzz-" + std::to_string(::getpid()));
    static const bool quiet = [] {
        engine::Log::SetSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "settings.db";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    std::string problem;
    if (auto reader = engine::SettingsStore::OpenReadOnly(file.string(), problem)) {
        for (const auto& e : reader->All()) FUZZ_CHECK(!e.DumpLine().empty());
        (void)reader->GetInt("StarsNumber");
        (void)reader->GetFloat("VremeBrojaca");
        (void)reader->GetString("VremeQuit");
    }
    FUZZ_CHECK(ReadAll(file) == bytes);

    {
        auto store = engine::SettingsStore::Open(file.string());
        FUZZ_CHECK(store->IsPersistent());
        const int stars = store->GetInt("StarsNumber");
        (void)store->GetString("OtkljucanaBolnica2");
        (void)store->All();
        store->SetInt("StarsNumber", stars == 123456 ? 1 : 123456);
        store->SetString("VremeQuit", "2026-12-24 10:00:00");
    }
    auto again = engine::SettingsStore::Open(file.string());
    FUZZ_CHECK(again->GetString("VremeQuit") == "2026-12-24 10:00:00");
    FUZZ_CHECK(again->GetInt("StarsNumber") == 1 || again->GetInt("StarsNumber") == 123456);
    again.reset();
    fs::remove_all(dir);
    return 0;
}
