/*
 * Checks the seeded random generator and the multicast event by themselves, without a World.
 */
#include <gtest/gtest.h>

#include "engine/core/Multicast.h"
#include "engine/core/Random.h"

TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
    engine::Random a(7), b(7);
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(10, 15);
        EXPECT_EQ(x, b.Range(10, 15));
        EXPECT_GE(x, 10);
        EXPECT_LT(x, 15);
        float f = a.Range(2.0f, 3.0f);
        // The result is not needed, but b must draw as often as a or the next integers would
        // differ.
        b.Range(2.0f, 3.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 3.0f);
    }
    // An empty range gives its lower end.
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(MulticastTest, HandlersAreAddedAndRemovedByIdentity) {
    struct Counter {
        int hits = 0;
        void Hit() { ++hits; }
        void Other() { hits += 100; }
    };
    Counter x, y;
    engine::Multicast<> event;
    event.Add(&x, &Counter::Hit);
    event.Add(&x, &Counter::Hit);  // once per identity
    event.Add(&x, &Counter::Other);
    event.Add(&y, &Counter::Hit);
    event.Invoke();
    // One Hit despite the double Add, plus 100 from Other.
    EXPECT_EQ(x.hits, 101);
    EXPECT_EQ(y.hits, 1);
    event.Remove(&x, &Counter::Other);
    event.Remove(&y, &Counter::Hit);
    event.Invoke();
    EXPECT_EQ(x.hits, 102);
    EXPECT_EQ(y.hits, 1);
}
