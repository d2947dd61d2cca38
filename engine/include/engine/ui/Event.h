// Events that widgets raise (a button's click, a scroll view's value change): a list
// of listeners called in the order added. Listeners added while the event is being
// raised are first called the next time; removing all listeners while it is being
// raised stops the listeners not yet called.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { (depth_ > 0 ? added_ : listeners_).push_back(std::move(listener)); }
    void RemoveAllListeners() {
        if (depth_ > 0) {
            cleared_ = true;
            added_.clear();
        } else {
            listeners_.clear();
        }
    }
    size_t ListenerCount() const { return cleared_ ? added_.size() : listeners_.size() + added_.size(); }

    void Invoke(Args... args) {
        ++depth_;
        const size_t n = listeners_.size();
        for (size_t i = 0; i < n && !cleared_; ++i) listeners_[i](args...);
        if (--depth_ > 0) return;
        if (cleared_) {
            listeners_.clear();
            cleared_ = false;
        }
        for (Listener& l : added_) listeners_.push_back(std::move(l));
        added_.clear();
    }

private:
    std::vector<Listener> listeners_;
    std::vector<Listener> added_;  // added while raising
    int depth_ = 0;
    bool cleared_ = false;
};

}  // namespace engine
