// The card's access gate: a foreground operation waits for the background chunk in flight and keeps
// background readers out until it ends; a stopped reader is let go without its turn.
#include "CardAccess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace std::chrono_literals;

TEST(CardAccess, ExclusiveWaitsForTheChunkInFlightAndHoldsOffTheNext) {
    CardAccess access;
    std::atomic<int> phase{0};
    std::atomic<bool> secondChunkStarted{false};
    std::thread reader([&] {
        {
            CardAccess::Chunk chunk(access);
            ASSERT_TRUE(chunk.acquired());
            phase = 1;
            std::this_thread::sleep_for(150ms);
            phase = 2; // the chunk's read ends
        }
        CardAccess::Chunk next(access);
        secondChunkStarted = true;
    });
    while (phase.load() == 0)
        std::this_thread::sleep_for(1ms);
    {
        CardAccess::Exclusive exclusive(access);
        // Only after the chunk in flight has ended does the foreground operation start.
        EXPECT_EQ(phase.load(), 2);
        EXPECT_TRUE(access.held());
        std::this_thread::sleep_for(100ms);
        EXPECT_FALSE(secondChunkStarted.load());
    }
    reader.join();
    EXPECT_TRUE(secondChunkStarted.load());
    EXPECT_FALSE(access.held());
}

TEST(CardAccess, ExclusiveNestsAndAStoppedReaderIsLetGo) {
    CardAccess access;
    std::atomic<bool> stop{false};
    std::atomic<int> acquired{-1};
    CardAccess::Exclusive outer(access);
    std::thread reader([&] {
        CardAccess::Chunk chunk(access, &stop);
        acquired = chunk.acquired() ? 1 : 0;
    });
    { CardAccess::Exclusive inner(access); }
    EXPECT_TRUE(access.held());
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(acquired.load(), -1);
    stop = true;
    access.wake();
    reader.join();
    EXPECT_EQ(acquired.load(), 0);
}

// A reader that must not wait (the preview, on the thread that also runs the foreground operations) gets
// its turn only while no foreground operation holds the card, nested or not.
TEST(CardAccess, ATryForAChunkNeverWaits) {
    CardAccess access;
    {
        CardAccess::Chunk free(access, std::try_to_lock);
        EXPECT_TRUE(free.acquired());
    }
    {
        CardAccess::Exclusive outer(access);
        {
            CardAccess::Exclusive inner(access);
            CardAccess::Chunk nested(access, std::try_to_lock);
            EXPECT_FALSE(nested.acquired());
        }
        CardAccess::Chunk held(access, std::try_to_lock);
        EXPECT_FALSE(held.acquired());
    }
    CardAccess::Chunk released(access, std::try_to_lock);
    EXPECT_TRUE(released.acquired());
}
