// Handles: a stale handle reads as null even when its slot holds a newer object, or
// when it comes from an earlier runtime; typed handles reach a component whose
// Object base is not its first base; ids of destroyed objects are given back.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "harness/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// A base with a virtual destructor and data of its own. Listed first in Mixed, it takes the start
// of the object on the usual ABIs, so the Behaviour part sits at a non-zero offset and a Mixed*
// differs in address from its Component*.
struct Mixin {
    virtual ~Mixin() = default;
    int padding[5] = {1, 2, 3, 4, 5};
};

class Mixed : public Mixin, public Behaviour<Mixed> {
public:
    int value = 7;
};

}  // namespace

TEST(Handles, AStaleHandleDoesNotReachTheNewObjectInItsSlot) {
    Harness h;
    GameObject* first = GameObject::Create("first");
    Handle<GameObject> stale(first);
    // Copied out now, because first must not be read once the object has been destroyed.
    const ObjectId oldId = first->Id();
    GameObject::Destroy(first);
    h.Frame();
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale.get(), nullptr);

    GameObject* second = GameObject::Create("second");
    // Reuse of the slot is a precondition: in a different slot the stale handle would read as null
    // anyway and the test would prove nothing. With equal indexes, only the serial tells the two
    // objects apart.
    ASSERT_EQ(second->Id().index, oldId.index) << "the freed slot is reused";
    EXPECT_NE(second->Id().serial, oldId.serial);
    EXPECT_FALSE(stale) << "the old handle must not read the new object";
    EXPECT_TRUE(Handle<GameObject>(second).IsValid());
}

TEST(Handles, AHandleFromAnEarlierRuntimeReadsAsNull) {
    Handle<GameObject> kept;
    ObjectId keptId;
    {
        Harness h;
        GameObject* o = GameObject::Create("kept");
        kept = o;
        keptId = o->Id();
        EXPECT_TRUE(kept);
    }
    Harness h;
    GameObject* fresh = GameObject::Create("fresh");
    // The kept id has to match a live slot here; otherwise null could simply mean that the new
    // table has nothing at that index.
    ASSERT_EQ(fresh->Id().index, keptId.index) << "the new runtime's first slot is the same index";
    EXPECT_EQ(kept.get(), nullptr);
}

TEST(Handles, TypedHandlesReachAComponentBehindAnotherBase) {
    Harness h;
    GameObject* o = GameObject::Create("o");
    Mixed* m = o->AddComponent<Mixed>();
    Handle<Mixed> typed(m);
    Handle<Component> base = typed;
    ASSERT_EQ(typed.get(), m);
    EXPECT_EQ(typed->value, 7);
    // The static_cast applies the base offset, so this fails if converting the handle carries over
    // the address of Mixed unchanged.
    EXPECT_EQ(base.get(), static_cast<Component*>(m));

    // Copied with a template, the handle follows the copy and keeps its type's offset.
    class Holder : public Behaviour<Holder> {
    public:
        Handle<Mixed> mixed;
    };
    GameObject* tmpl = GameObject::CreateTemplate("T");
    GameObject* child = GameObject::Create("child", tmpl);
    // The handle is set before Instantiate and points inside the template, so the copy has a link
    // to redirect.
    tmpl->AddComponent<Holder>()->mixed = child->AddComponent<Mixed>();
    GameObject* copy = GameObject::Instantiate(tmpl);
    Mixed* copied = copy->FindChild("child")->GetComponent<Mixed>();
    ASSERT_NE(copied, nullptr);
    // A plain copy of the field would still reach the template's component, not the one under the
    // new child.
    EXPECT_EQ(copy->GetComponent<Holder>()->mixed.get(), copied);
    EXPECT_EQ(copy->GetComponent<Holder>()->mixed->value, 7);
}

TEST(Handles, DestroyedObjectsGiveTheirIdsBack) {
    Harness h;
    ObjectTable& table = h.runtime().Objects();
    GameObject* tmpl = GameObject::CreateTemplate("T");
    GameObject::Create("a", tmpl)->AddComponent<Mixed>();
    GameObject::Create("b", tmpl);
    // Taken once the template is complete, so its own objects are in the baseline. The copy then
    // adds T, a, b and the Mixed on a, which makes four.
    const size_t before = table.LiveCount();
    GameObject* copy = GameObject::Instantiate(tmpl);
    EXPECT_EQ(table.LiveCount(), before + 4) << "three objects and one component";
    GameObject::Destroy(copy);
    h.Frame();
    EXPECT_EQ(table.LiveCount(), before);
}
