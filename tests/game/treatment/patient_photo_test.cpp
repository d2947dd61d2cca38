// The photo of the cured patient: the camera after the high five, the dialog, keeping the
// photo as a PNG in the pictures folder (twice, never over the first), and a folder that
// cannot be written, which leaves the level going on as before.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "game/LevelFixture.h"
#include "game/host/Constant.h"
#include "game/host/DesktopHost.h"
#include "game/state/GlobalVariables.h"
#include "game/treatment/PatientPhoto.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Vec2;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    if (fs::is_directory(dir))
        for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

class PatientPhotoTest : public treattest::LevelTest {
protected:
    fs::path scratch;

    void SetUp() override {
        treattest::LevelTest::SetUp();
        scratch = fs::temp_directory_path() / ("vetclinic-photo-test-" + std::to_string(::getpid()));
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        game::Constant::SetHost(std::make_shared<game::DesktopHost>());
    }
    void TearDown() override {
        ::unsetenv("XDG_PICTURES_DIR");
        game::Constant::SetHost(nullptr);
        std::error_code ec;
        fs::remove_all(scratch, ec);
    }

    game::PatientPhoto* Photo() const { return level()->patientPhoto.get(); }
    bool Shown(const engine::Handle<GameObject>& o) const { return o && o->activeInHierarchy(); }

    // Cures the patient, gives the high five and presses the camera.
    void HighFiveAndTakePhoto() {
        CureCurrentPatient();
        h.Press(h.ScreenPointOf(HandButton(CurrentPatient())));
        ASSERT_TRUE(Shown(Photo()->cameraButton)) << "the camera comes with the high five";
        h.Press(h.ScreenPointOf(Photo()->cameraButton.get()));
        ASSERT_TRUE(Photo()->DialogOpen());
    }
};

TEST_F(PatientPhotoTest, KeepingWritesThePhotoTwiceWithoutOverwriting) {
    ::setenv("XDG_PICTURES_DIR", scratch.c_str(), 1);
    BootLevel();
    HighFiveAndTakePhoto();
    EXPECT_FALSE(Shown(Photo()->cameraButton)) << "the button is not in its own photo";
    EXPECT_EQ(Plays("cameraShutter"), 1);
    EXPECT_EQ(engine::PngNaturalSize(Photo()->PhotoFile()), (Vec2{1280, 720}));

    h.Press(h.ScreenPointOf(Photo()->dialog->FindChild("KeepButton")));
    EXPECT_FALSE(Photo()->DialogOpen());
    const fs::path album = scratch / "Vet Clinic";
    std::vector<fs::path> files = FilesIn(album);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".png");
    EXPECT_EQ(engine::PngNaturalSize(files[0].string()), (Vec2{1280, 720}));
    const fs::path firstFile = files[0];
    const std::string first = ReadFile(firstFile);

    // A second photo within the same second gets a name of its own.
    ASSERT_TRUE(Shown(Photo()->cameraButton)) << "the camera is back after the dialog";
    h.Press(h.ScreenPointOf(Photo()->cameraButton.get()));
    h.Press(h.ScreenPointOf(Photo()->dialog->FindChild("KeepButton")));
    files = FilesIn(album);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_TRUE(ReadFile(firstFile) == first) << "the first photo is left as it was";
    for (const fs::path& file : files) EXPECT_EQ(engine::PngNaturalSize(file.string()), (Vec2{1280, 720})) << file;

    ASSERT_TRUE(WaitForReception());
    EXPECT_FALSE(Shown(Photo()->cameraButton)) << "the camera goes with the patient";
}

TEST_F(PatientPhotoTest, AnUnwritableFolderSaysSoAndTheLevelGoesOn) {
    // A file where the pictures folder should be: no subfolder can be made in it.
    const fs::path notAFolder = scratch / "pictures";
    std::ofstream(notAFolder) << "x";
    ::setenv("XDG_PICTURES_DIR", notAFolder.c_str(), 1);
    BootLevel();
    const int stars = game::GlobalVariables::numberOfStars;
    engine::Log::StartCapture();
    HighFiveAndTakePhoto();
    h.Press(h.ScreenPointOf(Photo()->dialog->FindChild("KeepButton")));
    engine::Log::StopCapture();
    EXPECT_TRUE(engine::Log::Contains("photo: could not save (cannot make the folder"));
    EXPECT_TRUE(Photo()->DialogOpen()) << "the dialog stays, with its picture saying so";
    EXPECT_TRUE(Shown(Photo()->couldNotSave));
    EXPECT_EQ(ReadFile(notAFolder), "x");

    // The patient waits while the dialog is open, and goes on once it is closed.
    h.Advance(3);
    EXPECT_NE(level()->menuManager->currentMenu->gameObject(), level()->patientMenu.get());
    h.Press(h.ScreenPointOf(Photo()->dialog->FindChild("BackButton")));
    EXPECT_FALSE(Photo()->DialogOpen());
    ASSERT_TRUE(WaitForReception());
    EXPECT_EQ(game::GlobalVariables::numberOfStars, stars + 1);
}

}  // namespace
