/*
 * Checks that references and event subscriptions notice when the object they depend on is
 * destroyed, and that changing an event's subscribers during a raise is well defined.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(Ref, ReadsAsEmptyOnceItsTargetIsGoneEvenWhenTheSlotIsReused) {
    auto first = std::make_unique<Tracked>();
    const Ref<Tracked> ref = first.get();
    EXPECT_EQ(ref.Get(), first.get());

    first.reset();
    // A new object made right after the old one is freed may take its place, and the old reference
    // must not mistake it for its target.
    const Tracked second;
    EXPECT_FALSE(ref);
    EXPECT_THROW(*ref, EmptyRefError);
}

TEST(Event, ARaiseUsesTheListAsItStoodButSkipsDestroyedOwners) {
    Event<> event;
    Tracked owner;
    auto doomed = std::make_unique<Tracked>();
    Subscription ended;
    std::string heard;

    // In the first raise "b" is still heard although it was just ended, "c" is skipped because its
    // owner is gone, and "d" waits for the next raise. With the meddler ended, the second raise
    // adds only "d".
    Subscription meddler = event.Subscribe(&owner, [&] {
        heard += "a";
        ended.End();
        doomed.reset();
        event.Subscribe(&owner, [&] { heard += "d"; });
    });
    ended = event.Subscribe(&owner, [&] { heard += "b"; });
    event.Subscribe(doomed.get(), [&] { heard += "c"; });

    event.Raise();
    EXPECT_EQ(heard, "ab");
    meddler.End();
    event.Raise();
    EXPECT_EQ(heard, "abd");
    event.Unsubscribe(&owner);
    EXPECT_FALSE(event.HasSubscribers());
}

}  // namespace
}  // namespace orb
