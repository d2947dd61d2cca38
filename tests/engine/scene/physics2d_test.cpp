// What a contact step costs: only colliders whose pose or shape changed are placed in the
// world again (also when an ancestor moved them), and a warm step allocates nothing.
#include "engine/scene/Physics2D.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "harness/Harness.h"

#if defined(__SANITIZE_ADDRESS__)
#define VET_ALLOCATION_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VET_ALLOCATION_HOOKS 1
#endif
#endif

#ifdef VET_ALLOCATION_HOOKS
// The address sanitizer's runtime calls these hooks on every allocation and free (declared
// here: GCC installs no header for it).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

using namespace engine;
using engine::testing::Harness;

namespace {

class ContactCount : public Behaviour<ContactCount> {
public:
    int enters = 0, stays = 0, exits = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++enters; }
    void OnTriggerStay2D(Collider2D*) override { ++stays; }
    void OnTriggerExit2D(Collider2D*) override { ++exits; }
};

// A row of 8 groups of 4 overlapping colliders (boxes and circles), each group under a parent,
// and one small box "Mover" that the tests move across the row.
void BuildRow(Scene&) {
    for (int g = 0; g < 8; ++g) {
        auto* group = GameObject::Create("Group" + std::to_string(g));
        group->SetLocalPosition({float(g) * 2.f - 8.f, 0, 0});
        for (int i = 0; i < 4; ++i) {
            auto* o = GameObject::Create("C" + std::to_string(i), group);
            o->SetLocalPosition({float(i) * 0.3f, float(i % 2) * 0.3f, 0});
            if (i % 2)
                o->AddComponent<CircleCollider2D>()->radius = 0.3f;
            else
                o->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
            o->AddComponent<ContactCount>();
        }
    }
    auto* mover = GameObject::Create("Mover");
    mover->SetLocalPosition({-9, 3, 0});
    mover->AddComponent<BoxCollider2D>()->size = {0.4f, 0.4f};
    mover->AddComponent<ContactCount>();
}

struct Physics2DTest : ::testing::Test {
    Harness h;
    Physics2D* physics = nullptr;
    void SetUp() override {
        SceneManager::Register("Row", BuildRow);
        h.Boot("Row");
        physics = &h.runtime().GetPhysics();
        physics->Step();
    }
    uint64_t Placements() const { return physics->World().WorkDone().placements; }
};

TEST_F(Physics2DTest, OnlyCollidersThatChangedArePlacedAgain) {
    GameObject* mover = h.Find("Mover");
    GameObject* group = h.Find("Group3");
    ASSERT_TRUE(mover && group);

    uint64_t before = Placements();
    physics->Step();
    EXPECT_EQ(Placements() - before, 0u) << "nothing moved";

    before = Placements();
    mover->SetLocalPosition({-8.5f, 3, 0});
    physics->Step();
    EXPECT_EQ(Placements() - before, 1u) << "the mover alone";

    before = Placements();
    group->SetLocalPosition({-1.5f, 0.5f, 0});  // its four colliders move with it
    physics->Step();
    EXPECT_EQ(Placements() - before, 4u);

    before = Placements();
    group->SetLocalRotation(30);
    h.Find("Group5/C0")->GetComponent<BoxCollider2D>()->size = {0.6f, 0.6f};
    physics->Step();
    EXPECT_EQ(Placements() - before, 5u) << "a turned group and an edited shape";

    before = Placements();
    group->SetLocalRotation(30);  // set again to the value it has: no change
    physics->Step();
    EXPECT_EQ(Placements() - before, 0u);
}

TEST_F(Physics2DTest, MovingAParentStartsAndEndsItsChildrensContacts) {
    GameObject* mover = h.Find("Mover");
    auto* count = mover->GetComponent<ContactCount>();
    mover->SetLocalPosition({-8, 0, 0});  // into group 0
    physics->Step();
    const int entered = count->enters;
    EXPECT_GT(entered, 0);
    h.Find("Group0")->SetLocalPosition({-8, 5, 0});  // the group leaves the mover behind
    physics->Step();
    EXPECT_EQ(count->exits, entered);
}

TEST_F(Physics2DTest, CollidersKeepTheirContactsWhenOthersAreDestroyed) {
    // Group 0 goes first, so the colliders registered last move into the freed places.
    GameObject::Destroy(h.Find("Group0"));
    h.Frame();
    GameObject* mover = h.Find("Mover");
    auto* count = mover->GetComponent<ContactCount>();
    auto* c1 = h.Find("Group5/C1")->GetComponent<ContactCount>();
    const int siblings = c1->enters;            // its own group's pieces overlap it
    mover->SetLocalPosition({2.1f, 0.15f, 0});  // over the first two of group 5
    physics->Step();
    EXPECT_EQ(count->enters, 2);
    EXPECT_EQ(c1->enters, siblings + 1);
    mover->SetLocalPosition({2.1f, 3, 0});
    physics->Step();
    EXPECT_EQ(count->exits, 2);
    EXPECT_EQ(c1->exits, 1);
}

#ifdef VET_ALLOCATION_HOOKS
// Counts the allocations this thread makes while `counting` is set.
thread_local bool counting = false;
std::atomic<long> allocations{0};
void OnMalloc(const volatile void*, size_t) {
    if (counting) allocations.fetch_add(1, std::memory_order_relaxed);
}
void OnFree(const volatile void*) {}

long CountAllocations(const std::function<void()>& work) {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
    if (!installed) return -1;
    allocations = 0;
    counting = true;
    work();
    counting = false;
    return allocations.load();
}
#endif

TEST_F(Physics2DTest, AWarmStepAllocatesNothing) {
#ifndef VET_ALLOCATION_HOOKS
    GTEST_SKIP() << "allocations are counted through the address sanitizer's hooks";
#else
    // The counter sees allocations at all.
    ASSERT_GT(CountAllocations([] {
                  std::string text(100, 'x');
                  volatile char c = text[50];
                  (void)c;
              }),
              0);

    GameObject* mover = h.Find("Mover");
    std::vector<ContactCount*> counts = GameObject::FindObjectsOfType<ContactCount>();
    // The mover sweeps back and forth along the row, entering and leaving every group.
    int tick = 0;
    auto sweep = [&](int steps) {
        for (int i = 0; i < steps; ++i, ++tick) {
            mover->SetLocalPosition({-8.f + 15.f * (0.5f - 0.5f * std::cos(float(tick) * 0.05f)), 0.15f, 0});
            physics->Step();
        }
    };
    sweep(130);  // one full sweep there and back, so every buffer has reached its size

    auto total = [&](int ContactCount::*field) {
        int n = 0;
        for (ContactCount* c : counts) n += c->*field;
        return n;
    };
    const int enters = total(&ContactCount::enters), exits = total(&ContactCount::exits);
    const int stays = total(&ContactCount::stays);
    EXPECT_EQ(CountAllocations([&] { sweep(126); }), 0);
    // The measured steps did deliver contacts of every kind.
    EXPECT_GT(total(&ContactCount::enters), enters);
    EXPECT_GT(total(&ContactCount::exits), exits);
    EXPECT_GT(total(&ContactCount::stays), stays);
#endif
}

}  // namespace
