/*
 * Hands out ids that pair a slot index with a serial, so an id kept after its object has gone
 * stops matching once the slot is emptied or reused. Reserve picks the slot, Add or Bind puts the
 * pointer in, and Remove empties the slot and queues it for reuse.
 */
#include "engine/core/Object.h"

namespace engine {

ObjectTable* ObjectTable::current_ = nullptr;
uint32_t ObjectTable::nextSerial_ = 1;

namespace detail {
thread_local CopyIds* tCopying = nullptr;
}

ObjectTable& ObjectTable::Process() {
    // Never destroyed: objects in static storage may still leave it at exit.
    static ObjectTable* table = new ObjectTable();
    return *table;
}

ObjectTable* ObjectTable::MakeCurrent(ObjectTable* table) {
    ObjectTable* before = current_;
    current_ = table;
    return before;
}

ObjectId ObjectTable::Reserve() {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = uint32_t(slots_.size());
        slots_.emplace_back();
    }
    uint32_t serial = nextSerial_++;
    if (nextSerial_ == 0) nextSerial_ = 1;  // 0 stays "no object"
    slots_[index] = {nullptr, serial};
    return {index, serial};
}

ObjectId ObjectTable::Add(Object* object) {
    ObjectId id = Reserve();
    slots_[id.index].object = object;
    return id;
}

void ObjectTable::Bind(ObjectId id, Object* object) {
    if (id.index < slots_.size() && slots_[id.index].serial == id.serial) slots_[id.index].object = object;
}

void ObjectTable::Remove(ObjectId id) {
    // Serial 0 is refused too: an emptied slot carries it, and would otherwise be queued for reuse
    // twice.
    if (id.index >= slots_.size() || slots_[id.index].serial != id.serial || !id.serial) return;
    slots_[id.index] = {};
    free_.push_back(id.index);
}

}  // namespace engine
