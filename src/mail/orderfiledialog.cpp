#include "mail/orderfiledialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "storage/orderstore.h"
#include "ui/dialogs.h"

const OrderFileKind kCompleteOrderFiles{kOrdersFolderName, u"Не обнаружено файлов заказов",
                                        u"Файлы заказов КВАРЕЛ (*.kvo) |*.kvo"};
const OrderFileKind kDraftOrderFiles{kDraftsFolderName, u"Не обнаружено черновиков заказов",
                                     u"Файлы не полных заказов КВАРЕЛ (*.kvn) |*.kvn"};

QString ChooseOrderFile(Dialogs& dialogs, QWidget* parent, const QString& programFolder,
                        const OrderFileKind& kind, bool anyKind) {
    // Where the program keeps its files; the dialog opens there, with no file chosen, when the
    // expected folder is missing (a preselected program file would be read as an order on Enter).
    const QString folder = QDir(programFolder).filePath(kind.folderName);
    QString initialPath = folder;
    if (!QFileInfo(folder).isDir()) {
        ShowMessage(dialogs, parent, QCoreApplication::applicationName(),
                    QString::fromUtf16(kind.missingMessage));
        initialPath = programFolder;
    }
    QString filter = QString::fromUtf16(kind.filter);
    if (anyKind) {
        // Looking at any order mostly means a complete one: start among them when they exist.
        const QString orders = QDir(programFolder).filePath(kOrdersFolderName);
        initialPath = QFileInfo(orders).isDir() ? orders : programFolder;
        filter = QString::fromUtf16(kAnyOrderFilter);
    }
    return dialogs.OpenFileName(parent, initialPath, filter);
}
