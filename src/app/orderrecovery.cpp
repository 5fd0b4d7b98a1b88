// The recovery copy of a wizard run, and the question at start about a copy left by a run that did
// not end.

#include <QStackedWidget>

#include "app/mainform.h"
#include "app/recoverykeeper.h"
#include "app/startmenu.h"
#include "app/systemwalk.h"
#include "ui/dialogs.h"
#include "wizard/recoverydialogs.h"

using namespace Qt::StringLiterals;

void TMainForm::ConnectRecovery() {
    recovery_ = new TRecoveryKeeper(
        program_folder_, [this] { return ShownOrder(); }, this);
    // Every way out of a run (saved, kept as a draft, left without saving) leads to the start menu.
    connect(Pages, &QStackedWidget::currentChanged, this, [this] {
        if (Pages->currentWidget() == start_menu_) {
            recovery_->Finish();
        } else if (!page_write_queued_) {
            // Written once the step that changed the page has ended: some steps still set values on
            // the page they have shown (the proposed thermometers, the air temperature rule).
            page_write_queued_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    page_write_queued_ = false;
                    if (Pages->currentWidget() != start_menu_) {
                        recovery_->PageChanged();
                    }
                },
                Qt::QueuedConnection);
        }
    });
    recovery_->WatchInput(Pages);
    // Queued: told once the step that wrote has ended, not in the middle of a page change.
    connect(recovery_, &TRecoveryKeeper::WriteFailed, this, &TMainForm::ShowFileError, Qt::QueuedConnection);
}

TOrder TMainForm::ShownOrder() {
    TOrder shown = order;
    CollectInto(shown, true);
    walk_->StoreShownInto(shown);
    return shown;
}

void TMainForm::OfferLeftovers() {
    for (RecoveryLeftover& leftover : recovery_->Store().Leftovers()) {
        if (AskRecoverOrder(dialogs_, this, leftover.order.customer.object_name, leftover.lastChanged)) {
            order = recovery_->Continue(std::move(leftover));
            // Nothing was opened: saved complete, it leaves no draft behind to ask about.
            state.from_draft = false;
            ContinueOrder(order.number);
            return;  // one run at a time: any other copy is offered at the next start
        }
        const FileResult kept = recovery_->Store().KeepAsDraft(std::move(leftover));
        if (!kept.ok) {
            ShowFileError(
                kept.error +
                u"\n\nНезавершенный заказ не потерян: программа предложит его снова при следующем запуске."_s);
        }
    }
}
