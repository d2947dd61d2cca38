// A settings file of arbitrary bytes, with a write-ahead log of arbitrary bytes beside it when
// the input starts with "WAL:" and a 4-byte little-endian length (of the main file, which
// follows; the log is the rest): reading it only for a report changes nothing, and the game's
// open always ends with a store that keeps what is written next, moving the files aside when
// they cannot be used.
#include <unistd.h>

#include <algorithm>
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
    std::string bytes(reinterpret_cast<const char*>(data), size), log;
    const bool withLog = bytes.size() >= 8 && bytes.compare(0, 4, "WAL:") == 0;
    if (withLog) {
        std::size_t length = 0;
        for (int i = 0; i < 4; ++i) length |= std::size_t(static_cast<unsigned char>(bytes[4 + i])) << (8 * i);
        length = std::min(length, bytes.size() - 8);
        log = bytes.substr(8 + length);
        bytes = bytes.substr(8, length);
    }
    auto write = [](const fs::path& to, const std::string& content) {
        std::ofstream out(to, std::ios::binary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    };
    write(file, bytes);
    if (withLog) write(file.string() + "-wal", log);

    std::string problem;
    if (auto reader = engine::SettingsStore::OpenReadOnly(file.string(), problem)) {
        for (const auto& e : reader->All()) FUZZ_CHECK(!e.DumpLine().empty());
        (void)reader->GetInt("StarsNumber");
        (void)reader->GetFloat("VremeBrojaca");
        (void)reader->GetString("VremeQuit");
    }
    FUZZ_CHECK(ReadAll(file) == bytes);
    if (withLog) FUZZ_CHECK(ReadAll(file.string() + "-wal") == log);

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
