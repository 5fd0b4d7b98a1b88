// Saving orders and drafts, leaving the wizard, the preview from the final page and e-mail.

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStackedWidget>
#include <algorithm>
#include <optional>

#include "app/mainform.h"
#include "card/printpreviewform.h"
#include "common/decimal.h"
#include "common/linefile.h"
#include "common/today.h"
#include "mail/sendorder.h"
#include "order/orderfile.h"
#include "storage/orderfilenames.h"
#include "storage/orderstore.h"
#include "storage/settingsfile.h"
#include "ui/dialogs.h"
#include "wizard/finalpage.h"
#include "wizard/leavedialogs.h"
#include "wizard/measurementpage.h"
#include "wizard/savedialogs.h"
#include "wizard/temperaturepage.h"

namespace {

bool AllPagesComplete(const TWindowState& state) {
    return std::all_of(state.page_checks.begin(), state.page_checks.end(),
                       [](const auto& pair) { return pair[0] == 0 && pair[1] == 0; });
}

}  // namespace

void TMainForm::SaveFullButtonClick() {
    SaveOrder(Panel7->FinalPageCheck());
}

void TMainForm::CollectOrder() {
    CollectExtras();
    CollectCustomer();
    CollectNotes();
    order.number = LenientToInt(Panel7->n_order_Edit->text());
    order.date = ShortDateText(Today());
}

bool TMainForm::FileNamePartsValid(bool withComment) {
    const auto refuse = [this](QLineEdit* edit, const QString& reason) {
        ShowMessage(dialogs_, this, QStringLiteral("Ошибка"), reason + QStringLiteral(" Заказ не сохранен."),
                    true);
        edit->setFocus(Qt::OtherFocusReason);
        return false;
    };
    // The file travels to the order desk by e-mail, so its name must be valid on Windows too.
    const std::array<std::pair<QLineEdit*, const char16_t*>, 2> parts = {
        {{Panel7->n_order_Edit, u"Номер заказа"}, {Panel7->CommentEdit, u"Комментарий"}}};
    for (const auto& [edit, what] : parts) {
        if (edit == Panel7->CommentEdit && !withComment) {
            continue;
        }
        const QString bad = ForbiddenFileNameChars(edit->text());
        if (bad.isEmpty()) {
            continue;
        }
        QStringList shown;
        for (const QChar c : bad) {
            shown.append(c.isPrint() ? QStringLiteral("«%1»").arg(c)
                                     : QStringLiteral("с кодом %1").arg(c.unicode()));
        }
        const QString reason =
            bad.size() == 1
                ? QStringLiteral("%1 содержит символ %2, который нельзя использовать в имени файла заказа.")
                : QStringLiteral("%1 содержит символы %2, которые нельзя использовать в имени файла заказа.");
        return refuse(edit, reason.arg(QString::fromUtf16(what), shown.join(QStringLiteral(", "))));
    }
    const QString date = ShortDateText(Today());
    const QString number = Panel7->n_order_Edit->text();
    const QString name = withComment ? CompleteOrderFileName(date, number, Panel7->CommentEdit->text())
                                     : DraftFileName(date, number);
    const QString folder =
        QDir(program_folder_).filePath(withComment ? kOrdersFolderName : kDraftsFolderName);
    const QString tooLong = FileNameLengthProblem(folder, name, PlatformFileNameLimits());
    if (!tooLong.isEmpty()) {
        const bool commentAtFault = withComment && !Panel7->CommentEdit->text().isEmpty();
        return refuse(commentAtFault ? Panel7->CommentEdit : Panel7->n_order_Edit, tooLong);
    }
    return true;
}

void TMainForm::SaveOrder(int code) {
    if (code == 0 && AllPagesComplete(state)) {
        if (!FileNamePartsValid(true)) {
            return;
        }
        CollectOrder();
        if (!SaveComplete(WriteOrderLines(order))) {
            return;
        }
        state.order_saved = true;
        TSaveFullForm saved(this);
        connect(&saved, &TSaveFullForm::previewRequested, this,
                [this] { ShowOrderPreview(dialogs_, this, order, true, state.screen_scale); });
        connect(&saved, &TSaveFullForm::mailRequested, this, [this] { SendLastOrder(); });
        dialogs_.Exec(saved);
        if (state.from_draft && AskDeleteDraft(dialogs_, this)) {
            QFile::remove(state.opened_order_file);  // a draft already gone is no matter
        }
        ShowStartMenu(Panel7);
        return;
    }
    const QStringList reasons = IncompleteOrderReasons(Panel7->MissingValues(), state.page_checks);
    if (!AskSaveDraft(dialogs_, this, reasons) || !FileNamePartsValid(false)) {
        return;
    }
    CollectOrder();
    if (SaveDraft(WriteOrderLines(order))) {
        state.order_saved = true;
        ShowStartMenu(Panel7);
    }
}

bool TMainForm::WriteIntoFolder(const QString& folderName, const QString& fileName, const QStringList& lines,
                                QString* writtenPath) {
    QDir folder(program_folder_);
    if (!folder.exists(folderName) && !folder.mkdir(folderName)) {
        const QString reason = qt_error_string();  // the system's error of the failed mkdir
        ShowFileError(
            QStringLiteral("Не удалось создать папку «%1»: %2").arg(folder.filePath(folderName), reason));
        return false;
    }
    const QString path = QDir(folder.filePath(folderName)).filePath(fileName);
    const FileResult result = WriteLineFile(path, lines);
    if (!result.ok) {
        ShowFileError(result.error);
        return false;
    }
    if (writtenPath) {
        *writtenPath = path;
    }
    return true;
}

bool TMainForm::SaveComplete(const QStringList& lines) {
    const QString name =
        CompleteOrderFileName(order.date, Panel7->n_order_Edit->text(), Panel7->CommentEdit->text());
    if (!WriteIntoFolder(kOrdersFolderName, name, lines, &state.last_order_file)) {
        return false;
    }
    const FileResult stored = settings::StoreOrderNumber(program_folder_, Panel7->n_order_Edit->text());
    if (!stored.ok) {
        // The order itself is saved; only the number for the next order could not be kept.
        ShowFileError(QStringLiteral("Заказ сохранен, но его номер не удалось запомнить: следующий заказ "
                                     "получит тот же номер.\n\n%1")
                          .arg(stored.error));
    }
    return true;
}

bool TMainForm::SaveDraft(const QStringList& lines) {
    return WriteIntoFolder(kDraftsFolderName, DraftFileName(order.date, Panel7->n_order_Edit->text()), lines,
                           nullptr);
}

bool TMainForm::SaveDraftQuietly() {
    if (!FileNamePartsValid(false)) {
        return false;
    }
    CollectOrder();
    return SaveDraft(WriteOrderLines(order));
}

void TMainForm::CancelButtonClick(QWidget* page) {
    switch (AskCancel(dialogs_, this)) {
        case CancelAnswer::None:
            return;
        case CancelAnswer::SaveAndLeave:
            if (page == Panel3 || page == Panel4) {
                // The draft holds what the system's pages show now.
                StoreSystemPages(CurrentSystem() - 1);
            }
            if (!SaveDraftQuietly()) {
                return;
            }
            ShowStartMenu(page);
            return;
        case CancelAnswer::Leave:
            ShowStartMenu(page);
            return;
    }
}

void TMainForm::CancelButton6Click() {
    if (state.order_saved || AskLeaveUnsaved(dialogs_, this)) {
        ShowStartMenu(Panel7);
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // A close request never loses work: the program ends only once the wizard has been left.
    QWidget* page = Pages->currentWidget();
    if (page == Panel7) {
        CancelButton6Click();
    } else if (page != Panel1) {
        CancelButtonClick(page);
    }
    if (Pages->currentWidget() == Panel1) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TMainForm::Print_Preview_ButtonClick() {
    CollectOrder();
    ShowOrderPreview(dialogs_, this, order, false, state.screen_scale);
}

Mailer& TMainForm::CurrentMailer() {
    return mailer_ ? *mailer_ : PlatformMailer();
}

void TMainForm::SendLastOrder() {
    SendOrderByMail(dialogs_, this, CurrentMailer(), state.last_order_file);
}

void TMainForm::EmailButtonClick() {
    EmailOrderFromStartMenu(dialogs_, this, CurrentMailer(), program_folder_, state.opened_order_file);
}
