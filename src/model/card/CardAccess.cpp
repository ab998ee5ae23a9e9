/*
 * Keeps background chunks and foreground operations apart with two counters under one mutex: a
 * Chunk waits for exclusive_ to reach zero, an Exclusive waits for chunks_ to reach zero, and
 * changed_ is notified when either count falls.
 */
#include "CardAccess.h"

CardAccess::Chunk::Chunk(CardAccess& access, const std::atomic<bool>* stop) : access_(access) {
    std::unique_lock lock(access_.mutex_);
    access_.changed_.wait(lock, [&] { return access_.exclusive_ == 0 || (stop && stop->load()); });
    if (stop && stop->load()) return;
    ++access_.chunks_;
    acquired_ = true;
}

CardAccess::Chunk::Chunk(CardAccess& access, std::try_to_lock_t) : access_(access) {
    std::lock_guard lock(access_.mutex_);
    if (access_.exclusive_ != 0) return;
    ++access_.chunks_;
    acquired_ = true;
}

CardAccess::Chunk::~Chunk() {
    if (!acquired_) return;
    {
        std::lock_guard lock(access_.mutex_);
        --access_.chunks_;
    }
    access_.changed_.notify_all();
}

CardAccess::Exclusive::Exclusive(CardAccess& access) : access_(access) {
    std::unique_lock lock(access_.mutex_);
    // Counted before the wait, so no new chunk starts meanwhile and a steady run of readers cannot
    // hold the operation off.
    ++access_.exclusive_;
    access_.changed_.wait(lock, [&] { return access_.chunks_ == 0; });
}

CardAccess::Exclusive::~Exclusive() {
    {
        std::lock_guard lock(access_.mutex_);
        --access_.exclusive_;
    }
    access_.changed_.notify_all();
}

bool CardAccess::held() const {
    std::lock_guard lock(mutex_);
    return exclusive_ > 0;
}

// Passing through the mutex keeps the notification from falling between a reader's test of stop
// and its sleep, where it would be lost.
void CardAccess::wake() {
    { std::lock_guard lock(mutex_); }
    changed_.notify_all();
}
