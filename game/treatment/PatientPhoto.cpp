/*
 * Saves the current frame to a temporary file, shows it in a dialog and hands the file to the host
 * when the child keeps it. Offer and Withdraw record in offered_ whether a photo may be taken, and
 * CloseDialog reads that to decide if the camera button returns. Each photo goes to the same path,
 * which OnDestroy removes if a photo was taken.
 */
#include "game/treatment/PatientPhoto.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/FramePhoto.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Sprite.h"
#include "game/audio/SoundManager.h"
#include "game/host/Constant.h"

namespace game {

namespace {

constexpr const char* kPhotoSprite = "patient_photo";

void Show(const engine::Handle<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void PatientPhoto::Awake() {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
    if (ec) dir = "/tmp";
    // The process id keeps two running copies of the game from sharing one photo file.
    photoFile_ = (dir / ("vetclinic-photo-" + std::to_string(::getpid()) + ".png")).string();
    Show(cameraButton, false);
    Show(flash, false);
    Show(dialog, false);
}

void PatientPhoto::OnDestroy() {
    std::error_code ec;
    // Passing ec keeps a failed removal from throwing during teardown.
    if (hasPhoto_) std::filesystem::remove(photoFile_, ec);
}

void PatientPhoto::Offer() {
    offered_ = true;
    // With the dialog open the button stays hidden for now; CloseDialog shows it later from
    // offered_.
    if (!DialogOpen()) Show(cameraButton, true);
}

void PatientPhoto::Withdraw() {
    offered_ = false;
    CloseDialog();
    Show(cameraButton, false);
}

bool PatientPhoto::DialogOpen() const { return dialog && dialog->activeSelf(); }

void PatientPhoto::TakePhoto() {
    if (DialogOpen()) return;
    // The photo shows the patient, not the button that took it.
    Show(cameraButton, false);
    // On failure the dialog stays shut and the button returns, so the child can try again.
    if (!engine::SaveFramePhoto(photoFile_)) {
        engine::Log::Error("photo: could not take the photo");
        Show(cameraButton, true);
        return;
    }
    hasPhoto_ = true;
    engine::Log::Write("photo: taken");
    if (SoundManager* s = SoundManager::instance.get()) s->PlayCameraShutterSound();
    if (photo) {
        if (auto* image = photo->GetComponent<engine::Image>())
            image->sprite = engine::SpriteLibrary::Global().AddPng(kPhotoSprite, photoFile_);
    }
    Show(couldNotSave, false);
    Show(dialog, true);
    // Started after the frame is saved, as the dialog is, so neither gets into the picture.
    StartCoroutine(Flash());
}

engine::Routine PatientPhoto::Flash() {
    engine::Image* image = flash ? flash->GetComponent<engine::Image>() : nullptr;
    if (!image) co_return;
    Show(flash, true);
    // Unscaled time lets the flash fade even while game time is slowed or stopped.
    const double start = engine::Time::unscaledTime;
    for (;;) {
        // Halfway, at 0.15 s of 0.3, t is 0.5 and so is the alpha.
        const float t = float((engine::Time::unscaledTime - start) / kFlashSeconds);
        if (t >= 1) break;
        image->color.a = 1 - t;
        co_await engine::NextFrame();
        // The wait may outlive the flash object, and image points into it.
        if (!flash) co_return;
    }
    Show(flash, false);
}

void PatientPhoto::Keep() {
    if (!DialogOpen() || !hasPhoto_) return;
    const PhotoSaveResult r = Constant::savePhoto(photoFile_);
    if (!r.saved) {
        engine::Log::Write("photo: could not save (" + r.error + ")");
        // The dialog stays open, so the child can press keep again or go back.
        Show(couldNotSave, true);
        return;
    }
    engine::Log::Write("photo: kept as " + r.path);
    CloseDialog();
}

void PatientPhoto::Back() { CloseDialog(); }

void PatientPhoto::CloseDialog() {
    Show(dialog, false);
    Show(couldNotSave, false);
    // Back at the happy patient: another photo may be taken while the button is offered.
    Show(cameraButton, offered_);
}

}  // namespace game
