// Saving orders and drafts, leaving the wizard, the preview from the final page and e-mail.

#include <QCloseEvent>
#include <QFile>
#include <QStackedWidget>
#include <algorithm>

#include "app/mainform.h"
#include "app/orderfiledialog.h"
#include "app/startmenu.h"
#include "app/systemwalk.h"
#include "card/printpreviewform.h"
#include "mail/sendorder.h"
#include "ui/dialogs.h"
#include "wizard/finalpage.h"
#include "wizard/leavedialogs.h"
#include "wizard/savedialogs.h"
#include "wizard/systempage.h"

using namespace Qt::StringLiterals;

namespace {

// A page whose pair of counts is zero and zero has nothing missing. An empty page_checks counts as
// complete, because all_of is true on an empty range.
bool AllPagesComplete(const TWindowState& state) {
    return std::all_of(state.page_checks.begin(), state.page_checks.end(),
                       [](const auto& pair) { return pair[0] == 0 && pair[1] == 0; });
}

}  // namespace

// A complete order is saved only for code 0 with every page complete. Any other code, or a page
// with something missing, leads to the draft offer, which lists the reasons.
void TMainForm::SaveOrder(int code) {
    if (code == 0 && AllPagesComplete(state)) {
        if (!final_page_->CheckFileNameParts(OrderKind::Complete)) {
            return;
        }
        // The order is collected only after the name parts pass, so a refused check leaves it as
        // it was.
        CollectOrder();
        if (!SaveComplete()) {
            return;
        }
        state.order_saved = true;
        // The dialog's preview and mail buttons use the order just collected and the
        // last_order_file that WriteOrder has just set.
        TSaveFullForm saved(this);
        connect(&saved, &TSaveFullForm::previewRequested, this,
                [this] { ShowOrderPreview(dialogs_, this, order, true, state.screen_scale); });
        connect(&saved, &TSaveFullForm::mailRequested, this, [this] { SendLastOrder(); });
        dialogs_.Exec(saved);
        // Only a run opened from a draft offers to delete it; opened_order_file is that draft's
        // path.
        if (state.from_draft && AskDeleteDraft(dialogs_, this)) {
            QFile::remove(state.opened_order_file);  // a draft already gone is no matter
        }
        ShowStartMenu();
        return;
    }
    const QStringList reasons = IncompleteOrderReasons(final_page_->MissingValues(), state.page_checks);
    if (AskSaveDraft(dialogs_, this, reasons) && SaveDraft()) {
        state.order_saved = true;
        ShowStartMenu();
    }
}

bool TMainForm::WriteOrder(OrderKind kind) {
    const SavedOrderFile saved = SaveOrderFile(
        PlaceOfOrder(program_folder_, kind, order.date, final_page_->NumberText(), order.notes.comment),
        order);
    if (!saved.result.ok) {
        ShowFileError(saved.result.error);
        return false;
    }
    // Only a complete order becomes the one the saved dialog mails, so a draft leaves
    // last_order_file unchanged.
    if (kind == OrderKind::Complete) {
        state.last_order_file = saved.path;
    }
    return true;
}

bool TMainForm::SaveComplete() {
    if (!WriteOrder(OrderKind::Complete)) {
        return false;
    }
    // The number is stored only after the order file has been written, so a failed write never
    // uses up a number.
    const FileResult stored = settings::StoreOrderNumber(program_folder_, final_page_->NumberText());
    if (!stored.ok) {
        // The order itself is saved; only the number for the next order could not be kept.
        ShowFileError(
            u"Заказ сохранен, но его номер не удалось запомнить: следующий заказ "
            u"получит тот же номер.\n\n%1"_s.arg(stored.error));
    }
    return true;
}

bool TMainForm::SaveDraft() {
    if (!final_page_->CheckFileNameParts(OrderKind::Draft)) {
        return false;
    }
    CollectOrder();
    return WriteOrder(OrderKind::Draft);
}

void TMainForm::Cancel(QWidget* page) {
    switch (AskCancel(dialogs_, this)) {
        case CancelAnswer::None:
            return;
        case CancelAnswer::SaveAndLeave:
            // On a system page, the walk puts what its pages show into the order before SaveDraft
            // collects it.
            if (qobject_cast<TSystemPage*>(page)) {
                // The draft holds what the system's pages show now.
                walk_->StoreCurrent();
            }
            // If the draft cannot be saved, the wizard stays open, so nothing entered is lost.
            if (!SaveDraft()) {
                return;
            }
            ShowStartMenu();
            return;
        case CancelAnswer::Leave:
            ShowStartMenu();
            return;
    }
}

void TMainForm::LeaveFinalPage() {
    if (state.order_saved || AskLeaveUnsaved(dialogs_, this)) {
        ShowStartMenu();
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // A close request never loses work: the program ends only once the wizard has been left.
    QWidget* page = Pages->currentWidget();
    if (page == final_page_) {
        LeaveFinalPage();
    } else if (page != start_menu_) {
        Cancel(page);
    }
    // This is checked after the dialogs, because LeaveFinalPage or Cancel may have switched to the
    // start menu; only then does the close go through.
    if (Pages->currentWidget() == start_menu_) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TMainForm::PreviewOrder() {
    CollectOrder();
    ShowOrderPreview(dialogs_, this, order, false, state.screen_scale);
}

Mailer& TMainForm::CurrentMailer() {
    // The platform's mailer is used when no other has been set.
    return mailer_ ? *mailer_ : PlatformMailer();
}

void TMainForm::SendLastOrder() {
    SendOrderByMail(dialogs_, this, CurrentMailer(), state.last_order_file);
}

void TMainForm::MailOrder() {
    // opened_order_file receives the chosen path, or an empty string on cancel.
    EmailOrderFromStartMenu(dialogs_, this, CurrentMailer(), program_folder_, state.opened_order_file);
}
