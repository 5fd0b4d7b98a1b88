#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>

#include "storage/recoverystore.h"

class QWidget;

// Keeps the recovery copy of the wizard run in step with the pages: written at once on every page
// change, and a moment after the last edit (typing is not slowed by a write per key). A run starts
// with the first page change after the start menu and ends with Finish.
//
// A failed write is tried again at the next change or page change without a word; only the first
// failure of a run is announced (WriteFailed), so the user learns once that the order is not being
// kept and is never asked again during that run.
class TRecoveryKeeper : public QObject {
    Q_OBJECT

public:
    // The order as the pages show it now, the shown system's pages stored into a copy of its record.
    using PagesOrder = std::function<TOrder()>;
    static constexpr std::chrono::milliseconds kEditDelay{2000};

    TRecoveryKeeper(const QString& programFolder, PagesOrder pagesOrder, QObject* parent = nullptr,
                    std::chrono::milliseconds editDelay = kEditDelay);

    TRecoveryStore& Store() { return store_; }

    // A wizard page was shown: the run starts if it has not, and the copy is written now.
    void PageChanged();
    // Something on a page changed: the copy is written once the edits pause for the delay.
    void Edited();
    // The run ended as the user chose (saved, kept as a draft, left without saving): the copy goes.
    void Finish();
    // "Да" to the recovery question: the run continues in the leftover's copy. Returns its order for
    // the pages; the next PageChanged writes what they then show.
    TOrder Continue(RecoveryLeftover leftover);

    bool Running() const { return running_; }

    // Every key, click or wheel turn the user gives a control inside `root` counts as an edit.
    void WatchInput(QWidget* root);

Q_SIGNALS:
    // The first failed write of a run, as a message for the user.
    void WriteFailed(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WriteNow();

    TRecoveryStore store_;
    PagesOrder pages_order_;
    QTimer edit_timer_;
    QPointer<QWidget> watched_root_;
    bool running_ = false;
    bool failure_told_ = false;
};
