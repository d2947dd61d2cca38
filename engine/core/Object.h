// Base of everything a weak handle can point at (scene objects and components),
// and the handle itself. A handle reads as null once its target is destroyed;
// handles copied while a template is being copied are re-pointed at the copies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    // A copy is a new object with a life of its own.
    Object(const Object&) : life_(std::make_shared<LifeToken>()) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { life_->alive = false; }

    const std::shared_ptr<LifeToken>& Life() const { return life_; }
    bool Alive() const { return life_->alive; }

protected:
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
};

namespace detail {
class HandleBase;
// Called by HandleBase while a template copy is in progress.
void RegisterHandleForRemap(HandleBase* h);
void UnregisterHandleForRemap(HandleBase* h);
bool RemapInProgress();
}  // namespace detail

namespace detail {
class HandleBase {
public:
    // Re-points this handle at the copy of its target, when the target was copied.
    Object* target = nullptr;
    std::ptrdiff_t offset = 0;  // from the Object base to the typed pointer
    std::shared_ptr<LifeToken> life;

protected:
    HandleBase() = default;
    HandleBase(Object* o, std::ptrdiff_t off) : target(o), offset(off), life(o ? o->Life() : nullptr) {}
    HandleBase(const HandleBase& o) : target(o.target), offset(o.offset), life(o.life) { Track(); }
    HandleBase(HandleBase&& o) noexcept : target(o.target), offset(o.offset), life(std::move(o.life)) { Track(); }
    HandleBase& operator=(const HandleBase& o) {
        target = o.target; offset = o.offset; life = o.life;
        Track();
        return *this;
    }
    HandleBase& operator=(HandleBase&& o) noexcept {
        target = o.target; offset = o.offset; life = std::move(o.life);
        Track();
        return *this;
    }
    ~HandleBase() {
        if (RemapInProgress()) UnregisterHandleForRemap(this);
    }
    void* Raw() const {
        if (!life || !life->alive) return nullptr;
        return reinterpret_cast<char*>(target) + offset;
    }

private:
    void Track() {
        if (target && RemapInProgress()) RegisterHandleForRemap(this);
    }
};
}  // namespace detail

// A weak reference to an Object-derived T.
template <class T>
class Handle : public detail::HandleBase {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : HandleBase(p ? static_cast<Object*>(p) : nullptr, Offset(p)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : Handle(o.get()) {}

    T* get() const { return static_cast<T*>(Raw()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { *this = Handle(); }

private:
    static std::ptrdiff_t Offset(T* p) {
        if (!p) return 0;
        return reinterpret_cast<char*>(p) - reinterpret_cast<char*>(static_cast<Object*>(p));
    }
};

}  // namespace engine
