/*
 * Runs the data lookup against a scratch folder: a test writes a manifest and files, mounts the
 * folder, then reads entries by the names the manifest gives them. The mount is static state of
 * DataFiles, so one folder is in force at a time and has to be released before the next. Packed
 * entries are gzipped in memory with zlib, which lets the damaged variants be cut from a valid
 * stream.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/DataFiles.h"

namespace fs = std::filesystem;
using engine::DataFiles;

namespace {

// A scratch data folder; the test's mount is undone afterwards so the rest of the process
// finds the build tree's data again.
class DataFilesTest : public ::testing::Test {
protected:
    // One folder per test: ctest runs the tests of this file side by side.
    fs::path dir = fs::path(::testing::TempDir()) /
                   (std::string("vet_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        // Clears what an interrupted earlier run may have left, since TearDown would not have run
        // then.
        fs::remove_all(dir);
        fs::create_directories(dir / "sounds");
    }
    void TearDown() override {
        // Unmounted before the folder is deleted, so DataFiles is never left pointing at a root
        // that is gone.
        DataFiles::Unmount();
        fs::remove_all(dir);
    }
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories((dir / name).parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of the statement
        // and a mount right after sees all of it. An existing file is replaced.
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    void Mount() {
        std::string error;
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(DataFiles::MountFolder(dir.string(), error)) << error;
    }
};

// The text as a gzip file holds it, as the build packs the art.
std::string Gzip(const std::string& text) {
    z_stream z{};
    // Adding 16 to the window bits of 15 makes zlib write a gzip header and trailer instead of its
    // own.
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // Room for the worst case, because the single deflate call below must finish the stream; with
    // too little output space it would not return Z_STREAM_END.
    std::string out(deflateBound(&z, uLong(text.size())) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = uInt(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    // Cuts the buffer to the bytes really written; padding left behind would count as data after
    // the stream.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// A picture long enough to take several of the inflater's rounds.
std::string LongSvg() {
    std::string svg = "<svg width=\"10\" height=\"20\">";
    // Comes to roughly 329,000 bytes of text.
    for (int i = 0; i < 20000; ++i) svg += "<rect x=\"" + std::to_string(i) + "\"/>";
    return svg + "</svg>";
}

TEST_F(DataFilesTest, SearchesNextToTheProgramThenTheInstallThenTheBuildTree) {
    // Works on the path text alone, so none of these folders has to exist. The order is the search
    // order: beside the program, then one level up, then two.
    const auto c = DataFiles::Candidates("/opt/game/bin/");
    const std::vector<std::string> expected = {"/opt/game/bin/data/", "/opt/game/share/vetclinic/", "/opt/game/data/",
                                               "/opt/data/"};
    EXPECT_EQ(c, expected);
}

TEST_F(DataFilesTest, ReadsTheFilesItsManifestLists) {
    // Covers a comment, a blank line and a CRLF ending, none of which may end up in a name. b.wav
    // is listed first and never written.
    Write("manifest.txt", "# comment\nsounds/b.wav\n\nsounds/a.wav\r\nart/x.svg\n");
    Write("sounds/a.wav", "AAAA");
    Write("art/x.svg", "<svg/>");
    std::string error;
    ASSERT_TRUE(DataFiles::MountFolder(dir.string(), error)) << error;
    // Joining with an empty name adds the trailing separator that Root includes.
    EXPECT_EQ(DataFiles::Root(), (dir / "").string());
    // Entries keep the manifest's order, not the alphabet's, and a listed file appears even when
    // it is missing on disk.
    EXPECT_EQ(DataFiles::EntriesUnder("sounds/", ".wav"), (std::vector<std::string>{"sounds/b.wav", "sounds/a.wav"}));
    // A missing file does not stop the mount; it is reported here and its Read comes back
    // empty-handed.
    EXPECT_EQ(DataFiles::Unreadable(), std::vector<std::string>{"sounds/b.wav"});
    EXPECT_EQ(DataFiles::ReadText("art/x.svg"), "<svg/>");
    EXPECT_EQ(DataFiles::Read("sounds/a.wav"), (std::vector<uint8_t>{'A', 'A', 'A', 'A'}));
    EXPECT_FALSE(DataFiles::Read("sounds/b.wav"));
    // Absolute paths are read as they are (files outside the data, tests' own files).
    EXPECT_EQ(DataFiles::ReadText((dir / "art/x.svg").string()), "<svg/>");
}

TEST_F(DataFilesTest, RefusesAFolderWhoseManifestIsMissingEmptyOrPointsOutside) {
    struct Case {
        const char* manifest;  // null: no manifest file
        const char* says;
    };
    // In the third case a good line comes before the bad one: a single path leading outside
    // refuses the whole manifest.
    const Case cases[] = {
        {nullptr, "cannot read"},
        {"# nothing\n\n", "lists no files"},
        {"art/ok.svg\n../../etc/passwd\n", "outside its folder"},
        {"/etc/passwd\n", "outside its folder"},
    };
    for (const Case& c : cases) {
        // Removes the previous case's manifest. For the first case there is nothing to remove,
        // which fs::remove does not treat as an error.
        fs::remove(dir / "manifest.txt");
        if (c.manifest) Write("manifest.txt", c.manifest);
        std::string error;
        EXPECT_FALSE(DataFiles::MountFolder(dir.string(), error)) << (c.manifest ? c.manifest : "(none)");
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_NE(error.find((dir / "manifest.txt").string()), std::string::npos) << error;
    }
}

TEST_F(DataFilesTest, APackedFileIsKnownAndReadByItsPlainName) {
    const std::string svg = LongSvg();
    Write("manifest.txt", "art/big.svg.gz\nart/plain.svg\nsounds/a.wav\n");
    Write("art/big.svg.gz", Gzip(svg));
    Write("art/plain.svg", "<svg/>");
    Write("sounds/a.wav", "AAAA");
    Mount();
    // The suffix is matched against the plain name, so ".svg" also finds the entry listed as
    // ".svg.gz".
    EXPECT_EQ(DataFiles::EntriesUnder("art/", ".svg"), (std::vector<std::string>{"art/big.svg", "art/plain.svg"}));
    EXPECT_TRUE(DataFiles::Unreadable().empty());
    // Only the path on disk keeps the .gz ending; callers use the plain name throughout.
    EXPECT_EQ(DataFiles::PathOf("art/big.svg"), (dir / "art/big.svg.gz").string());
    EXPECT_EQ(DataFiles::PathOf("art/plain.svg"), (dir / "art/plain.svg").string());
    EXPECT_EQ(DataFiles::ReadText("art/big.svg"), svg);
    EXPECT_EQ(DataFiles::ReadText("art/plain.svg"), "<svg/>");

    // Opened, it reads as the plain file would: its size, a seek, a read to the end.
    SDL_RWops* rw = DataFiles::Open("art/big.svg");
    ASSERT_NE(rw, nullptr);
    EXPECT_EQ(SDL_RWsize(rw), Sint64(svg.size()));
    // Six bytes is the length of "</svg>". The seek returns the new position counted from the
    // start of the unpacked text, not of the packed file.
    EXPECT_EQ(SDL_RWseek(rw, -6, RW_SEEK_END), Sint64(svg.size() - 6));
    char tail[16] = {};
    // Asks for 16 bytes and gets the 6 that remain. The zeroed buffer then ends the string for the
    // comparison below.
    EXPECT_EQ(SDL_RWread(rw, tail, 1, sizeof tail), 6u);
    EXPECT_STREQ(tail, "</svg>");
    EXPECT_EQ(SDL_RWseek(rw, 1, RW_SEEK_END), -1) << "no seek past the end";
    EXPECT_EQ(SDL_RWwrite(rw, "x", 1, 1), 0u) << "data files are read-only";
    SDL_RWclose(rw);
}

TEST_F(DataFilesTest, APackedFileThatIsDamagedReadsAsUnreadable) {
    const std::string packed = Gzip(LongSvg());
    const std::string cases[] = {
        packed.substr(0, packed.size() / 2),  // cut short
        packed + "trailing bytes",            // something after the stream
        "<svg/> not packed at all",
        "",
    };
    for (const std::string& bytes : cases) {
        Write("manifest.txt", "art/x.svg.gz\n");
        Write("art/x.svg.gz", bytes);
        // Mounting has to succeed for every case, since the damage is expected to show only when
        // the entry is read.
        Mount();
        EXPECT_FALSE(DataFiles::Read("art/x.svg")) << bytes.size() << " bytes";
        EXPECT_EQ(DataFiles::Open("art/x.svg"), nullptr);
        // Releases the mount so the next case starts from its own bytes and not from anything held
        // for this one.
        DataFiles::Unmount();
    }
}

}  // namespace
