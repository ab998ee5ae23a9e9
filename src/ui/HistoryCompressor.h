// Compresses the blobs a card's history has just kept, on a thread of its own, so that the window never
// waits for it. Asked again while it works, it goes round once more when done; stopped (the window closing),
// it ends the blob in hand and returns, leaving the history crash-safe as always.
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QThread;

class HistoryCompressor : public QObject {
    Q_OBJECT

  public:
    explicit HistoryCompressor(QObject* parent = nullptr);
    ~HistoryCompressor() override;

    // Compresses the history of `cardId` under root in the background; returns at once.
    void request(const QString& root, const QString& cardId);
    // Asks the work under way to stop and waits for its thread.
    void stop();
    bool busy() const;

  signals:
    // The thread has ended and nothing more was asked.
    void idle();

  private:
    void start();
    void ended();

    QString root_;
    QString cardId_;
    bool again_ = false;
    std::atomic<bool> stop_{false};
    std::unique_ptr<QThread> thread_;
};
