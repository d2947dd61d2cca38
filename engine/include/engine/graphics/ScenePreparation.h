// Making a screen's pictures before it is shown. A scene asked for is built off-screen (its
// objects made as its builder makes them, none awakened or started), and every picture its
// objects draw, shown or hidden (the pop-ups and panels it opens later), is noted at the size
// it is drawn at and handed to the worker threads; the window's frames then upload a few
// finished pictures each, into the canvas's texture cache, while the current screen runs.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Canvas2D;
class Runtime;
class Scene;

class ScenePreparation {
public:
    ScenePreparation();
    ~ScenePreparation();

    // The preparation of that runtime's window (made on first use, gone with the runtime).
    static ScenePreparation& Of(Runtime& runtime);

    // Asks for the pictures of the scene of that name to be made ahead. A scene already
    // asked for, or prepared and not opened since, is not prepared again.
    void Request(const std::string& sceneName);
    // The window's frame, before it draws: prepares the scenes asked for since the last
    // frame, then uploads finished pictures for about `uploadBudgetMs`. On the frame after a
    // scene opened, that scene's pictures are noted again (it is not listed as prepared):
    // those it lacks, dropped for room or evicted, are made while it runs.
    void Step(Runtime& runtime, Canvas2D& canvas, double uploadBudgetMs);
    // Before the window exists (opening it takes a good part of the start): builds those
    // scenes and starts making the pictures they show on the worker threads (their hidden
    // parts come later, from the window's frames), sized for a window of
    // `outputScale` output pixels per logical pixel. The window's canvas takes them over at
    // its first step, so the first screen does not wait for its art to be rasterised.
    void PrepareBeforeWindow(Runtime& runtime, const std::vector<std::string>& sceneNames, float outputScale);
    // A frame that draws nothing (headless): what was asked for is forgotten.
    void Forget() { requested_.clear(); }

    // Notes every picture the scene's objects can draw, as a preparing pass of `canvas`
    // (see Canvas2D::BeginPrepare): shown objects first, then hidden ones, then one copy of
    // each template placed in the scene's first canvas.
    // With `shownOnly`, only what the scene shows when it opens.
    static void NotePictures(Scene& scene, Canvas2D& canvas, bool shownOnly = false);

    // Scenes prepared and not opened since, in the order they were prepared.
    const std::vector<std::string>& Prepared() const { return prepared_; }

private:
    std::unique_ptr<Canvas2D> beforeWindow_;  // no renderer: it only notes and hands on
    std::vector<std::string> requested_;
    std::vector<std::string> prepared_;
    const Scene* activeScene_ = nullptr;  // the active scene at the last step (compared only)
    std::string activeName_;
    bool noteOpenedNext_ = false;  // the active scene opened at the last step
};

}  // namespace engine
