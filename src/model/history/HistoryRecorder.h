// The card's history at work: told by the write engine of every change before its first write, it keeps what
// the change replaces (headers, the superblock, and the loop sectors it overwrites, read from the card) in
// the card's CardHistory and begins the change there, durably; once the write is over it finishes the change
// with what it left, keeps the history within its size limit, and asks for the new blobs to be compressed.
#pragma once

#include "CardHistory.h"
#include "CardWrite.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class LooperDisk;
class LooperHW;

class HistoryRecorder : public CardWrite::Observer {
  public:
    // Watches the looper's writes (installs itself as its CardWrite's observer) until it goes. Without a
    // history (one that could not be opened, for `problem`) it refuses every write.
    HistoryRecorder(LooperHW& looper, std::unique_ptr<history::CardHistory> history, std::uint64_t limit,
                    QString problem = QString());
    ~HistoryRecorder() override;
    HistoryRecorder(const HistoryRecorder&) = delete;
    HistoryRecorder& operator=(const HistoryRecorder&) = delete;

    // Whether the history can be used; when not, problem() says why.
    bool usable() const { return history_ != nullptr; }
    const QString& problem() const { return problem_; }
    // The history; throws OperationError when it cannot be used.
    history::CardHistory& history();
    LooperHW& looper() { return looper_; }
    std::uint64_t limit() const { return limit_; }
    // The change the last finished write belonged to (0 before any).
    qint64 lastChange() const { return last_; }
    // Called after each finished change (the window compresses the new blobs in the background).
    std::function<void()> changed;

    // The key a card's history is kept under: a digest of its size and its slots-info block, which no
    // change of settings alters, so that an image and the same card over USB share one history.
    static QString cardIdOf(LooperDisk& disk);
    // The default size limit: 4 GiB, or a tenth of the free space where the history lives, whichever is less.
    static std::uint64_t defaultLimit(const QString& root);
    // Opens the history of the looper's card under root (CardHistory::defaultRoot() when empty) and watches
    // the looper's writes. A history that cannot be opened gives a recorder that refuses every write.
    static std::unique_ptr<HistoryRecorder> attach(LooperHW& looper, const QString& root = QString(),
                                                   std::uint64_t limit = 0);

    void replacing(const cardwrite::Replaced& replaced, const cardwrite::Description& what) override;
    void written(const cardwrite::Left& left, bool complete) override;
    void groupBegins(const cardwrite::Description& what) override;
    void groupEnds() override;
    bool keepsCopies() const override { return history_ != nullptr; }
    std::function<Generator<Bytes>()> keptCopy(std::uint64_t start, std::uint64_t sectors) override;

  private:
    void finishChange();

    LooperHW& looper_;
    std::unique_ptr<history::CardHistory> history_;
    std::uint64_t limit_;
    QString problem_;
    bool inGroup_ = false;
    cardwrite::Description group_;
    qint64 open_ = 0;
    std::vector<history::Item> left_;
    // The first header each slot of the open change had, for words that say what changed.
    std::vector<history::Item> firstHeaders_;
    // The blobs of the ranges the open change replaced or kept: (start, sectors) -> blob.
    std::map<std::pair<std::uint64_t, std::uint64_t>, QString> kept_;
    bool described_ = false;
    qint64 last_ = 0;
};
