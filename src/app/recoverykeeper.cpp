/*
 * Keeps a recovery copy of the wizard run on disk through a TRecoveryStore, writing whatever order
 * the PagesOrder callback returns at that moment. A page change writes at once; user input under
 * the watched root is caught by an application-wide event filter and restarts a single-shot timer
 * whose timeout writes. The running_ flag gates every write: PageChanged or Continue set it, and
 * Finish clears it and has the store finish. The failure_told_ flag limits WriteFailed to one
 * signal per run and is reset only when a run begins.
 */
#include "app/recoverykeeper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

using namespace Qt::StringLiterals;

TRecoveryKeeper::TRecoveryKeeper(const QString& programFolder, PagesOrder pagesOrder, QObject* parent,
                                 std::chrono::milliseconds editDelay)
    : QObject(parent), store_(programFolder), pages_order_(std::move(pagesOrder)) {
    // Single-shot and restarted by each edit: with the 2000 ms default, edits at 0, 1500 and 3000
    // ms give a single write at 5000 ms.
    edit_timer_.setSingleShot(true);
    edit_timer_.setInterval(editDelay);
    connect(&edit_timer_, &QTimer::timeout, this, &TRecoveryKeeper::WriteNow);
}

void TRecoveryKeeper::PageChanged() {
    if (!running_) {
        running_ = true;
        // Reset only when a run begins, so a failure already announced stays silent for the rest
        // of that run.
        failure_told_ = false;
    }
    WriteNow();
}

void TRecoveryKeeper::Edited() {
    if (running_) {
        edit_timer_.start();
    }
}

void TRecoveryKeeper::Finish() {
    // Since running_ is false afterwards, a WriteNow reached later returns without writing.
    edit_timer_.stop();
    running_ = false;
    store_.Finish();
}

TOrder TRecoveryKeeper::Continue(RecoveryLeftover leftover) {
    edit_timer_.stop();
    running_ = true;
    failure_told_ = false;
    return store_.TakeOver(std::move(leftover));
}

void TRecoveryKeeper::WriteNow() {
    // A page-change write makes a pending edit write redundant, so one write covers both.
    edit_timer_.stop();
    if (!running_) {
        return;
    }
    const FileResult result = store_.Write(pages_order_());
    if (!result.ok && !failure_told_) {
        failure_told_ = true;
        Q_EMIT WriteFailed(
            u"Не удалось сохранить копию заказа на случай сбоя программы.\n\n%1\n\n"
            u"Работу с заказом можно продолжать: программа будет повторять попытку "
            u"при каждом изменении, а сохранить заказ можно как обычно."_s.arg(result.error));
    }
}

void TRecoveryKeeper::WatchInput(QWidget* root) {
    // The filter is installed once; later calls only move the root.
    if (!watched_root_) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    watched_root_ = root;
}

bool TRecoveryKeeper::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
        case QEvent::InputMethod:
        case QEvent::Drop:
            break;
        default:
            return false;
    }
    // watched_root_ is a QPointer, so a root that has been destroyed reads as null here and input
    // stops counting.
    if (!running_ || !watched_root_ || !watched->isWidgetType()) {
        return false;
    }
    // Up through windows too: a combo box's list and an edit's context menu are windows of their
    // own, children of the control. The filter sees the input before the control does, so the
    // timer's write comes after the change.
    for (const QWidget* w = static_cast<QWidget*>(watched); w; w = w->parentWidget()) {
        if (w == watched_root_) {
            Edited();
            break;
        }
    }
    // Always false, so every event still reaches its control.
    return false;
}
