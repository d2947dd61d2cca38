// Making a screen's pictures before it is shown. A scene asked for is built off-screen (its
// objects made as its builder makes them, none awakened or started), and every picture its
// objects draw, shown or hidden (the pop-ups and panels it opens later), is noted at the size
// it is drawn at and handed to the worker threads; the window's frames then upload a few
// finished pictures each, into the canvas's texture cache, while the current screen runs.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Canvas2D;
class Runtime;
class Scene;

class ScenePreparation {
public:
    // The preparation of that runtime's window (made on first use, gone with the runtime).
    static ScenePreparation& Of(Runtime& runtime);

    // Asks for the pictures of the scene of that name to be made ahead. A scene already
    // asked for, or prepared and not opened since, is not prepared again.
    void Request(const std::string& sceneName);
    // The window's frame, before it draws: prepares the scenes asked for since the last
    // frame, then uploads finished pictures for about `uploadBudgetMs`.
    void Step(Runtime& runtime, Canvas2D& canvas, double uploadBudgetMs);
    // A frame that draws nothing (headless): what was asked for is forgotten.
    void Forget() { requested_.clear(); }

    // Notes every picture the scene's objects can draw, as a preparing pass of `canvas`
    // (see Canvas2D::BeginPrepare): shown objects first, then hidden ones, then one copy of
    // each template placed in the scene's first canvas.
    static void NotePictures(Scene& scene, Canvas2D& canvas);

    // Scenes prepared and not opened since, in the order they were prepared.
    const std::vector<std::string>& Prepared() const { return prepared_; }

private:
    std::vector<std::string> requested_;
    std::vector<std::string> prepared_;
    const Scene* activeScene_ = nullptr;  // the active scene at the last step (compared only)
    std::string activeName_;
};

}  // namespace engine
