// Base of everything a weak handle can point at (scene objects and components),
// and the handle itself. Every object has an id: a slot index in the object table
// of the runtime it was made in, and a serial number unique in the process. A
// handle keeps the id, so it reads as null once its target is destroyed (the
// slot's serial no longer matches) and never reaches a newer object in a reused
// slot, nor an object of a later runtime. While a template is copied, handles
// inside the copy that point into the template are re-pointed at the copies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;

struct ObjectId {
    uint32_t index = 0;
    uint32_t serial = 0;  // 0: no object
    bool operator==(const ObjectId&) const = default;
    uint64_t Key() const { return (uint64_t(serial) << 32) | index; }
};

// The live objects of one runtime, by id. The runtime owns one and makes it
// current; objects made while no runtime exists go to a table of the process.
class ObjectTable {
public:
    ObjectTable() = default;
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;

    static ObjectTable& Current() { return current_ ? *current_ : Process(); }
    // Makes `table` current (null: the process table); returns the one before.
    static ObjectTable* MakeCurrent(ObjectTable* table);

    ObjectId Add(Object* object);
    // An id whose object comes later (a template copy); it reads as null until bound.
    ObjectId Reserve();
    void Bind(ObjectId id, Object* object);
    void Remove(ObjectId id);

    Object* Find(ObjectId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.serial == id.serial ? s.object : nullptr;
    }
    size_t LiveCount() const { return slots_.size() - free_.size(); }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t serial = 0;
    };
    static ObjectTable& Process();
    static ObjectTable* current_;
    static uint32_t nextSerial_;  // process-wide, see the top of this file

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

namespace detail {
// While a template is copied: the ids reserved for the copies, by the original's id.
struct CopyIds {
    std::unordered_map<uint64_t, ObjectId> ids;
    ObjectId Of(ObjectId original) const {
        auto it = ids.find(original.Key());
        return it == ids.end() ? ObjectId{} : it->second;
    }
};
extern thread_local CopyIds* tCopying;
}  // namespace detail

class Object {
public:
    Object() : table_(&ObjectTable::Current()) { id_ = table_->Add(this); }
    // A copy is a new object with a life of its own; inside a template copy it
    // takes the id reserved for it, so handles to the original can follow it.
    Object(const Object& o) : table_(&ObjectTable::Current()) {
        if (detail::tCopying) {
            if (ObjectId reserved = detail::tCopying->Of(o.id_); reserved.serial) {
                id_ = reserved;
                table_->Bind(id_, this);
                return;
            }
        }
        id_ = table_->Add(this);
    }
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { MarkDead(); }

    ObjectId Id() const { return id_; }
    bool Alive() const { return id_.serial != 0; }

protected:
    // From now on handles to this object read as null.
    void MarkDead() {
        if (!id_.serial) return;
        table_->Remove(id_);
        id_ = {};
    }
    // Gives this object an id reserved for it (template copies).
    void TakeId(ObjectId reserved) {
        table_->Remove(id_);
        id_ = reserved;
        table_->Bind(id_, this);
    }

private:
    ObjectTable* table_;
    ObjectId id_;
};

namespace detail {
class HandleBase {
protected:
    HandleBase() = default;
    HandleBase(ObjectId id, std::ptrdiff_t offset) : id_(id), offset_(offset) {}
    HandleBase(const HandleBase& o) : id_(o.id_), offset_(o.offset_) { FollowCopy(); }
    HandleBase& operator=(const HandleBase& o) {
        id_ = o.id_;
        offset_ = o.offset_;
        FollowCopy();
        return *this;
    }
    void* Raw() const {
        Object* o = ObjectTable::Current().Find(id_);
        return o ? reinterpret_cast<char*>(o) + offset_ : nullptr;
    }

    ObjectId id_;
    std::ptrdiff_t offset_ = 0;  // from the Object base to the typed pointer

private:
    // A handle copied with a template points at the copy of its target, when the
    // target is part of the template.
    void FollowCopy() {
        if (tCopying && id_.serial)
            if (ObjectId copy = tCopying->Of(id_); copy.serial) id_ = copy;
    }
};
}  // namespace detail

// A weak reference to an Object-derived T. It never turns into a raw pointer by
// itself: get() (or -> and *) reads the target now, and a raw pointer kept across
// frames is the caller's own risk.
template <class T>
class Handle : public detail::HandleBase {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : HandleBase(p ? static_cast<const Object*>(p)->Id() : ObjectId{}, Offset(p)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : Handle(o.get()) {}

    T* get() const { return static_cast<T*>(Raw()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool IsValid() const { return get() != nullptr; }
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
