#include "HistoryCompressor.h"

#include "HistoryCompression.h"

#include <QThread>

HistoryCompressor::HistoryCompressor(QObject* parent) : QObject(parent) {}

HistoryCompressor::~HistoryCompressor() {
    stop();
}

bool HistoryCompressor::busy() const {
    return thread_ != nullptr;
}

void HistoryCompressor::request(const QString& root, const QString& cardId) {
    // A request for another card's history while one works waits for the next round.
    root_ = root;
    cardId_ = cardId;
    if (thread_) {
        again_ = true;
        return;
    }
    start();
}

void HistoryCompressor::start() {
    stop_ = false;
    again_ = false;
    const QString root = root_;
    const QString cardId = cardId_;
    std::atomic<bool>* stop = &stop_;
    thread_.reset(QThread::create(
        [root, cardId, stop] { history::compressHistory(root, cardId, [stop] { return stop->load(); }); }));
    // Queued to this object's thread (the GUI's): the thread has ended when it arrives.
    connect(thread_.get(), &QThread::finished, this, &HistoryCompressor::ended, Qt::QueuedConnection);
    thread_->start(QThread::LowPriority);
}

void HistoryCompressor::ended() {
    if (!thread_ || !thread_->isFinished()) return;
    thread_->wait();
    thread_.reset();
    if (again_ && !stop_) {
        start();
        return;
    }
    emit idle();
}

void HistoryCompressor::stop() {
    if (!thread_) return;
    stop_ = true;
    again_ = false;
    thread_->wait();
    thread_.reset();
}
