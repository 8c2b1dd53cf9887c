/*
 * Raises one event while its handlers subscribe, unsubscribe and lose their owner.
 */
#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

namespace lodestar {
namespace {

TEST(CoreEvent, OrderRemovalDuringRaiseAndOwnerLifetime) {
    Engine engine;
    Event<int, int> ev;
    std::vector<int> seen;
    int second = 0;
    ev.Subscribe([&](int a, int) { seen.push_back(a); });
    // The lambda holds second by reference, because the id is known only after Subscribe returns.
    second = ev.Subscribe([&](int, int b) {
        seen.push_back(b);
        ev.Unsubscribe(second);
        ev.Subscribe([&](int, int) { seen.push_back(99); });
    });
    GameObject* owner = GameObject::Create("owner");
    ev.Subscribe(*owner, [&](int, int) { seen.push_back(7); });
    ev.Raise(1, 2);
    // The handler added during this raise stays out of it; 99 first appears in the next raise.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 7}));
    Object::Destroy(owner);
    seen.clear();
    ev.Raise(1, 2);
    EXPECT_EQ(seen, (std::vector<int>{1, 99}));
    EXPECT_EQ(ev.count(), 2);
}

}  // namespace
}  // namespace lodestar
