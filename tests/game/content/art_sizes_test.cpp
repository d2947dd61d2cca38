// The table of natural sizes the build writes beside the art: the game registers its pictures
// from it without reading them, so every size in it must be the size the engine itself reads
// from the picture, and a picture registered from it is drawn as if it had been read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "content/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/data/DataFiles.h"
#include "engine/render/Sprite.h"

namespace {

namespace fs = std::filesystem;
using engine::DataFiles;
using engine::Vec2;

TEST(ArtSizes, TheShippedTableHoldsEveryPictureAtTheSizeTheEngineReads) {
    ASSERT_TRUE(DataFiles::EnsureMounted());
    const auto table = DataFiles::ReadText("art/sizes.txt");
    ASSERT_TRUE(table) << "no art/sizes.txt in " << DataFiles::Root();
    const auto rows = content::ParseArtSizes(*table);
    const auto files = DataFiles::EntriesUnder("art/", ".svg");
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(rows.size(), files.size());
    for (const std::string& file : files) {
        auto row = rows.find(file);
        ASSERT_NE(row, rows.end()) << file << " is not in the table";
        const auto text = DataFiles::ReadText(file);
        ASSERT_TRUE(text) << file;
        const Vec2 read = engine::SvgNaturalSize(*text);
        EXPECT_FLOAT_EQ(row->second.x, read.x) << file;
        EXPECT_FLOAT_EQ(row->second.y, read.y) << file;
    }
}

TEST(ArtSizes, ATableLineThatDoesNotReadIsLeftOut) {
    const auto rows = content::ParseArtSizes(
        "# a comment\n\nart/a.svg 120 80\nart/b.svg 12.5 7.25\nart/c.svg wide 3\nart/d.svg 0 10\nart/e.svg 5\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at("art/a.svg").x, 120.f);
    EXPECT_EQ(rows.at("art/a.svg").y, 80.f);
    EXPECT_EQ(rows.at("art/b.svg").x, 12.5f);
    EXPECT_EQ(rows.at("art/b.svg").y, 7.25f);
}

// The build's measuring tool against the engine's own reading, on documents that use the
// rarer ways of giving a size.
TEST(ArtSizes, TheBuildToolReadsSizesAsTheEngineDoes) {
    const fs::path dir = fs::temp_directory_path() / ("vet_art_sizes_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::map<std::string, std::string> docs = {
        {"px.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='80'/>"},
        {"units.svg", "<svg width=\"50mm\" height=\"2.5cm\"></svg>"},
        {"points.svg", "<svg width=\"72pt\" height=\"1in\" viewBox=\"0 0 1 1\"></svg>"},
        {"picas.svg", "<svg height=\"3pc\" width = '1e2px'></svg>"},
        {"viewbox.svg", "<svg viewBox=\"0,0,300,150\"></svg>"},
        {"width-only.svg", "<svg width=\"200\" viewBox=\"0 0 100 50\"></svg>"},
        {"height-only.svg", "<svg height=\"60px\" viewBox=\"0 0 30 20\"></svg>"},
        {"percent.svg", "<svg width=\"100%\" height=\"100%\" viewBox=\"0 0 40 30\"></svg>"},
        {"spaced-unit.svg", "<svg width=\"10 px\" height=\"10\" viewBox=\"0 0 4 2\"></svg>"},
        {"prefixed.svg", "<svg data-width=\"5\" width=\"7\" height=\"8\"></svg>"},
        {"later-root.svg", "<?xml version='1.0'?><!-- <svgx> --><svg\nwidth='9'\nheight='11'></svg>"},
        {"no-size.svg", "<svg xmlns='http://www.w3.org/2000/svg'></svg>"},
        {"negative.svg", "<svg width=\"-5\" height=\"5\"></svg>"},
    };
    std::string names;
    for (const auto& [name, doc] : docs) {
        std::ofstream(dir / name) << doc;
        names += " " + name;
    }
    const fs::path out = dir / "art" / "sizes.txt";
    const std::string command =
        std::string(VET_PYTHON) + " " + VET_ART_SIZES_TOOL + " " + dir.string() + " " + out.string() + names;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(out);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto rows = content::ParseArtSizes(text);
    for (const auto& [name, doc] : docs) {
        const Vec2 read = engine::SvgNaturalSize(doc);
        auto row = rows.find("art/" + name);
        if (read.x <= 0 || read.y <= 0) {
            EXPECT_EQ(row, rows.end()) << name << " has no size, yet the table gives one";
            continue;
        }
        ASSERT_NE(row, rows.end()) << name << " is missing from the table";
        EXPECT_NEAR(row->second.x, read.x, 1e-3f * read.x) << name;
        EXPECT_NEAR(row->second.y, read.y, 1e-3f * read.y) << name;
    }
    fs::remove_all(dir);
}

// A picture registered from the table is read when it is first needed, once, and a file that
// has gone by then is reported once and drawn as the plain placeholder.
TEST(ArtSizes, APictureRegisteredWithItsSizeIsReadWhenFirstNeeded) {
    const fs::path dir = fs::temp_directory_path() / ("vet_art_lazy_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "late.svg";
    const std::string doc = "<svg width='30' height='20'><rect width='30' height='20' fill='#336699'/></svg>";
    std::ofstream(file) << doc;

    auto& library = engine::SpriteLibrary::Global();
    engine::Log::ResetForTests();
    engine::Log::StartCapture();
    auto late = library.AddSvgFile("lateTest", file.string(), {30, 20});
    auto gone = library.AddSvgFile("goneTest", (dir / "gone.svg").string(), {40, 40});
    EXPECT_EQ(late->svgText, nullptr);
    EXPECT_FALSE(engine::Log::Contains("gone.svg")) << "reported before it was needed";

    EXPECT_EQ(*engine::SvgDocument(*late), doc);
    fs::remove(file);  // read once: the kept document outlives the file
    EXPECT_EQ(*engine::SvgDocument(*late), doc);

    EXPECT_EQ(*engine::SvgDocument(*gone), engine::SpriteLibrary::PlaceholderSvg());
    EXPECT_EQ(*engine::SvgDocument(*gone), engine::SpriteLibrary::PlaceholderSvg());
    int reports = 0;
    for (const std::string& line : engine::Log::Captured())
        if (line.find("cannot read SVG file") != std::string::npos && line.find("gone.svg") != std::string::npos)
            ++reports;
    EXPECT_EQ(reports, 1);
    engine::Log::StopCapture();
    fs::remove_all(dir);
}

}  // namespace
