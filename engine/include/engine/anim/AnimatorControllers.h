// Animator set-ups found by a resource path ("My/Animations/Controller/ButtonScale"): the
// states, parameters and transitions a component gives an animator when it loads one by
// name. The content registers them; Apply reports whether the path is known.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

class Animator;

class AnimatorControllers {
public:
    using Setup = std::function<void(Animator&)>;

    static AnimatorControllers& Global();

    void Add(std::string path, Setup setup);
    bool Contains(const std::string& path) const;
    // Runs the set-up of `path` on the animator; false (and nothing done) when unknown.
    bool Apply(const std::string& path, Animator& animator) const;
    void Clear();

private:
    std::map<std::string, Setup, std::less<>> setups_;
};

}  // namespace engine
