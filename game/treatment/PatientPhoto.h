// The photo of a cured patient: after the high five a camera button; pressed, it takes a
// photo of the frame (without the button), flashes the screen white with a shutter sound and
// opens a small dialog showing the photo with a "keep" and a "back" picture button. Keeping
// hands the photo to the host (the desktop writes it to the pictures folder); a photo that
// cannot be kept shows a "could not save" picture in the dialog and a log line, nothing else.
//
// What the scene provides: `cameraButton` (calls TakePhoto), `flash` (a full-screen white
// Image), `dialog` with `photo` (an Image the photo is shown in) and `couldNotSave` (hidden),
// its keep button calling Keep and its back button calling Back.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace game {

class PatientPhoto : public engine::Behaviour<PatientPhoto> {
public:
    static constexpr float kFlashSeconds = 0.3f;

    engine::Handle<engine::GameObject> cameraButton, flash, dialog, photo, couldNotSave;

    // The camera button appears (the high five was given) or goes (the patient leaves).
    void Offer();
    void Withdraw();
    bool DialogOpen() const;

    void TakePhoto();
    void Keep();
    void Back();

    // Where the photo waits until it is kept or the next one is taken.
    const std::string& PhotoFile() const { return photoFile_; }

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Flash();
    void CloseDialog();
    std::string photoFile_;
    bool hasPhoto_ = false;
    bool offered_ = false;
};

}  // namespace game
