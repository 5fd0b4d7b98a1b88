#include "app/orderfiledialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "mail/sendorder.h"
#include "ui/dialogs.h"

using namespace Qt::StringLiterals;

namespace {

// What the open dialog says of a kind of order file: when its folder is missing, and in its filter
// ("description |pattern").
struct OpenTexts {
    const char16_t* missingMessage;
    const char16_t* filter;
};

OpenTexts TextsFor(OrderKind kind) {
    if (kind == OrderKind::Complete) {
        return {u"Не обнаружено файлов заказов", u"Файлы заказов КВАРЕЛ (*.kvo) |*.kvo"};
    }
    return {u"Не обнаружено черновиков заказов", u"Файлы не полных заказов КВАРЕЛ (*.kvn) |*.kvn"};
}

}  // namespace

QString ChooseOrderFile(Dialogs& dialogs, QWidget* parent, const QString& programFolder, OrderKind kind,
                        bool anyKind) {
    // Where the program keeps its files; the dialog opens there, with no file chosen, when the
    // expected folder is missing (a preselected program file would be read as an order on Enter).
    const OpenTexts texts = TextsFor(kind);
    const QString folder = QDir(programFolder).filePath(OrderFolderName(kind));
    QString initialPath = folder;
    if (!QFileInfo(folder).isDir()) {
        ShowMessage(dialogs, parent, QCoreApplication::applicationName(),
                    QString::fromUtf16(texts.missingMessage));
        initialPath = programFolder;
    }
    QString filter = QString::fromUtf16(texts.filter);
    if (anyKind) {
        // Looking at any order mostly means a complete one: start among them when they exist.
        const QString orders = QDir(programFolder).filePath(kOrdersFolderName);
        initialPath = QFileInfo(orders).isDir() ? orders : programFolder;
        filter = u"Файлы заказов КВАРЕЛ (*.kvo, *.kvn) |*.kvo; *.kvn"_s;
    }
    return dialogs.OpenFileName(parent, initialPath, filter);
}

void EmailOrderFromStartMenu(Dialogs& dialogs, QWidget* parent, Mailer& mailer, const QString& programFolder,
                             QString& openedOrderFile) {
    openedOrderFile = ChooseOrderFile(dialogs, parent, programFolder, OrderKind::Complete);
    if (!openedOrderFile.isEmpty()) {
        SendOrderByMail(dialogs, parent, mailer, openedOrderFile);
    }
}
