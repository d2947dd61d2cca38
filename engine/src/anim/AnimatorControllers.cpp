/*
 * Keeps one process-wide table of setup functions by path, which Add fills and Apply runs on an
 * Animator.
 */
#include "engine/anim/AnimatorControllers.h"

namespace engine {

AnimatorControllers& AnimatorControllers::Global() {
    static AnimatorControllers controllers;
    return controllers;
}

void AnimatorControllers::Add(std::string path, Setup setup) { setups_[std::move(path)] = std::move(setup); }

bool AnimatorControllers::Contains(const std::string& path) const { return setups_.count(path) > 0; }

bool AnimatorControllers::Apply(const std::string& path, Animator& animator) const {
    auto it = setups_.find(path);
    // An entry can hold an empty setup: Contains reports it, but Apply returns false instead of
    // calling it.
    if (it == setups_.end() || !it->second) return false;
    it->second(animator);
    return true;
}

void AnimatorControllers::Clear() { setups_.clear(); }

}  // namespace engine
