// Where photos go: the XDG_PICTURES_DIR variable first, then the desktop's own setting in
// user-dirs.dirs (so a German desktop's photos land in ~/Bilder), then ~/Pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "game/host/PhotoAlbum.h"

namespace {

namespace fs = std::filesystem;

TEST(PhotoFolder, ReadsThePicturesLineOfUserDirs) {
    struct Case {
        const char* text;
        const char* want;
    };
    const Case cases[] = {
        // As the desktop writes it, among the other folders.
        {"# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "/home/kim/Bilder"},
        {"XDG_PICTURES_DIR=\"/srv/photos\"", "/srv/photos"},
        {"  XDG_PICTURES_DIR = \"$HOME/Mes images\"\n", "/home/kim/Mes images"},
        {"XDG_PICTURES_DIR=\"$HOME/a \\\"b\\\" \\\\c\"\n", "/home/kim/a \"b\" \\c"},
        {"XDG_PICTURES_DIR=\"$HOME\"\n", "/home/kim"},  // the pictures folder turned off: home itself
        {"XDG_PICTURES_DIR=\"$HOME/One\"\nXDG_PICTURES_DIR=\"$HOME/Two\"\n", "/home/kim/Two"},
        // Not a setting the desktop accepts: nothing.
        {"", ""},
        {"#XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", ""},
        {"XDG_PICTURES_DIR=Bilder\n", ""},
        {"XDG_PICTURES_DIR=\"Bilder\"\n", ""},
        {"XDG_PICTURES_DIR=\"$HOMEBilder\"\n", ""},
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\n", ""},
        {"XDG_PICTURES_DIRS=\"$HOME/Bilder\"\n", ""},
        {"XDG_VIDEOS_DIR=\"$HOME/Videos\"\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(game::PicturesDirFromUserDirs(c.text, "/home/kim"), c.want);
    }
    EXPECT_EQ(game::PicturesDirFromUserDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", ""), "") << "no home to put it in";
}

// Sets or clears an environment variable for one test, putting it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PhotoFolder, TheVariableThenTheDesktopSettingThenPictures) {
    const fs::path home = fs::temp_directory_path() / ("vetclinic-photo-folder-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home / ".config");
    ScopedEnv homeVar("HOME", home.string());
    ScopedEnv configVar("XDG_CONFIG_HOME", std::nullopt);
    ScopedEnv picturesVar("XDG_PICTURES_DIR", std::nullopt);

    EXPECT_EQ(game::PhotoFolder(), (home / "Pictures" / "Vet Clinic").string()) << "no setting anywhere";

    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(game::PhotoFolder(), (home / "Bilder" / "Vet Clinic").string());

    // XDG_CONFIG_HOME moves the settings file; the one in ~/.config is then not read.
    fs::create_directories(home / "conf");
    std::ofstream(home / "conf" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Obrazy\"\n";
    {
        ScopedEnv moved("XDG_CONFIG_HOME", (home / "conf").string());
        EXPECT_EQ(game::PhotoFolder(), (home / "Obrazy" / "Vet Clinic").string());
    }

    {
        ScopedEnv variable("XDG_PICTURES_DIR", "/tmp/chosen");
        EXPECT_EQ(game::PhotoFolder(), "/tmp/chosen/Vet Clinic") << "the variable comes first";
    }
    EXPECT_FALSE(fs::exists(home / "Bilder")) << "finding the folder makes nothing";
    fs::remove_all(home);
}

}  // namespace
