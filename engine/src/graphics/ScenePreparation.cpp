#include "engine/graphics/ScenePreparation.h"

#include <algorithm>
#include <string_view>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Drawable.h"
#include "engine/render/Canvas2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace engine {

// Scenes prepared and not opened yet that are remembered (the oldest is forgotten first).
constexpr size_t kRemembered = 4;

ScenePreparation::ScenePreparation() = default;
ScenePreparation::~ScenePreparation() = default;

ScenePreparation& ScenePreparation::Of(Runtime& runtime) { return runtime.Subsystem<ScenePreparation>(); }

void ScenePreparation::PrepareBeforeWindow(Runtime& runtime, const std::vector<std::string>& sceneNames,
                                           float outputScale) {
    if (!beforeWindow_) beforeWindow_ = std::make_unique<Canvas2D>(nullptr);
    beforeWindow_->SetAssumedOutputScale(outputScale);
    for (const std::string& name : sceneNames)
        runtime.BuildDetached(name, [&](Scene& scene) { NotePictures(scene, *beforeWindow_, true); });
}

void ScenePreparation::Request(const std::string& sceneName) {
    if (std::find(requested_.begin(), requested_.end(), sceneName) != requested_.end()) return;
    requested_.push_back(sceneName);
}

void ScenePreparation::Step(Runtime& runtime, Canvas2D& canvas, double uploadBudgetMs) {
    if (beforeWindow_) {
        canvas.AdoptPrepared(*beforeWindow_);
        beforeWindow_.reset();
    }
    // A new scene may sit where the old one was: the name tells most loads apart too.
    Scene* active = runtime.ActiveScene();
    const std::string_view activeName = active ? std::string_view(active->name) : std::string_view();
    if (active != activeScene_ || activeName != activeName_) {
        // The scene that opened has used its preparation; one asked for again later is made
        // again (its pictures may have been evicted since). The others stay prepared: the
        // loading scene asks for the screen the navigation already asked for.
        activeScene_ = active;
        activeName_ = activeName;
        std::erase(prepared_, activeName_);
        if (prepared_.size() > kRemembered) prepared_.erase(prepared_.begin());
        // Its pictures are noted once more on its next frame, when its first (the heavy one)
        // is done: what its preparation found no room for among several screens' (a game
        // prepared beside three others), or what was evicted since, is then made while it
        // runs, before its pop-ups and panels open. What it has already costs nothing.
        noteOpenedNext_ = !activeName_.empty();
    } else if (noteOpenedNext_) {
        noteOpenedNext_ = false;
        runtime.BuildDetached(activeName_, [&](Scene& scene) { NotePictures(scene, canvas); });
    }
    for (const std::string& name : requested_) {
        if (std::find(prepared_.begin(), prepared_.end(), name) != prepared_.end()) continue;
        prepared_.push_back(name);
        runtime.BuildDetached(name, [&](Scene& scene) { NotePictures(scene, canvas); });
    }
    requested_.clear();
    if (canvas.PreparingCount() > 0) canvas.UploadPrepared(uploadBudgetMs);
}

namespace {

// Every drawable of the object and its children, as far as `shown` selects: those that the
// scene shows when it opens, or those it hides at first. An inactive alternative that may
// never be shown is left out with everything under it.
void NoteTree(GameObject* o, bool parentShown, bool shown, Canvas2D& canvas, const DrawState& state) {
    if (!o->activeSelf() && !o->madeAheadWhileInactive()) return;
    const bool here = parentShown && o->activeSelf();
    if (here == shown)
        for (Drawable* d : o->GetComponents<Drawable>()) d->Draw(canvas, state);
    for (const auto& child : o->Children()) NoteTree(child.get(), here, shown, canvas, state);
}

}  // namespace

void ScenePreparation::NotePictures(Scene& scene, Canvas2D& canvas, bool shownOnly) {
    // Root canvases placed in front of the camera, as they place themselves when they wake.
    GameObject* firstCanvas = nullptr;
    for (const auto& root : scene.roots)
        if (Canvas* c = root->GetComponent<Canvas>()) {
            c->Sync();
            if (!firstCanvas) firstCanvas = root.get();
        }
    const ViewMapping view{};
    const DrawState state{&view, 1.f};
    canvas.BeginPrepare();
    for (bool shown : {true, false})
        if (shown || !shownOnly)
            for (const auto& root : scene.roots) NoteTree(root.get(), true, shown, canvas, state);
    // Templates are copied into the scene by its components once it runs, often a few of
    // many (two patients of all the kinds), so they come last: one copy of each in the
    // canvas stands for them, at its natural scale, as a level places its patients.
    if (firstCanvas && !shownOnly) {
        const size_t count = scene.templates.size();
        for (size_t i = 0; i < count; ++i) {
            GameObject* copy = GameObject::Instantiate(scene.templates[i].get(), firstCanvas);
            if (!copy) continue;
            copy->SetLocalScale({1, 1, 1});
            copy->SetActive(true);
            NoteTree(copy, true, true, canvas, state);
        }
    }
    canvas.EndPrepare();
}

}  // namespace engine
