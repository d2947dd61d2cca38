#include <gtest/gtest.h>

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
        fs::remove_all(dir);
        fs::create_directories(dir / "sounds");
    }
    void TearDown() override {
        DataFiles::Unmount();
        fs::remove_all(dir);
    }
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories((dir / name).parent_path());
        std::ofstream(dir / name, std::ios::binary) << text;
    }
};

TEST_F(DataFilesTest, SearchesNextToTheProgramThenTheInstallThenTheBuildTree) {
    const auto c = DataFiles::Candidates("/opt/game/bin/");
    const std::vector<std::string> expected = {"/opt/game/bin/data/", "/opt/game/share/vetclinic/", "/opt/game/data/",
                                               "/opt/data/"};
    EXPECT_EQ(c, expected);
}

TEST_F(DataFilesTest, ReadsTheFilesItsManifestLists) {
    Write("manifest.txt", "# comment\nsounds/b.wav\n\nsounds/a.wav\r\nart/x.svg\n");
    Write("sounds/a.wav", "AAAA");
    Write("art/x.svg", "<svg/>");
    std::string error;
    ASSERT_TRUE(DataFiles::MountFolder(dir.string(), error)) << error;
    EXPECT_EQ(DataFiles::Root(), (dir / "").string());
    EXPECT_EQ(DataFiles::EntriesUnder("sounds/", ".wav"), (std::vector<std::string>{"sounds/b.wav", "sounds/a.wav"}));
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
    const Case cases[] = {
        {nullptr, "cannot read"},
        {"# nothing\n\n", "lists no files"},
        {"art/ok.svg\n../../etc/passwd\n", "outside its folder"},
        {"/etc/passwd\n", "outside its folder"},
    };
    for (const Case& c : cases) {
        fs::remove(dir / "manifest.txt");
        if (c.manifest) Write("manifest.txt", c.manifest);
        std::string error;
        EXPECT_FALSE(DataFiles::MountFolder(dir.string(), error)) << (c.manifest ? c.manifest : "(none)");
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_NE(error.find((dir / "manifest.txt").string()), std::string::npos) << error;
    }
}

}  // namespace
