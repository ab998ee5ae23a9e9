// Who uses one card when. Background readers (the loop overviews) read one chunk at a time, each inside a
// Chunk; a foreground operation (load, save, erase, restore, preset moves) holds an Exclusive for its whole
// run, which lets the chunk in flight finish and keeps every background reader waiting until it ends. The
// device calls themselves are serialised by LooperDisk. A reader on the GUI thread (the preview) must never
// wait: a foreground operation holds its Exclusive on that same thread while its progress dialog lets events
// run, so it tries for a Chunk without waiting and does without the card when the card is held.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

class CardAccess {
  public:
    // One background chunk. Waits while a foreground operation holds the card, or until stop turns true
    // (after wake()); acquired() tells which. Never take one on a thread that holds an Exclusive.
    class Chunk {
      public:
        explicit Chunk(CardAccess& access, const std::atomic<bool>* stop = nullptr);
        // Takes the chunk only when no foreground operation holds the card; never waits.
        Chunk(CardAccess& access, std::try_to_lock_t);
        ~Chunk();
        Chunk(const Chunk&) = delete;
        Chunk& operator=(const Chunk&) = delete;
        bool acquired() const { return acquired_; }

      private:
        CardAccess& access_;
        bool acquired_ = false;
    };

    // A foreground operation. Waits for the chunk in flight; nests.
    class Exclusive {
      public:
        explicit Exclusive(CardAccess& access);
        ~Exclusive();
        Exclusive(const Exclusive&) = delete;
        Exclusive& operator=(const Exclusive&) = delete;

      private:
        CardAccess& access_;
    };

    // Whether a foreground operation holds the card now.
    bool held() const;
    // Wakes waiting background readers so they can see their stop flag.
    void wake();

  private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int exclusive_ = 0;
    int chunks_ = 0;
};
