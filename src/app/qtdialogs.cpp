#include "app/qtdialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTreeView>

using namespace Qt::StringLiterals;

int QtDialogs::Exec(QDialog& dialog) {
    FitCaption(dialog);
    return dialog.exec();
}

QString ToQtFileFilter(const QString& filter) {
    const qsizetype bar = filter.indexOf(u'|');
    if (bar < 0) {
        return filter;
    }
    // The description carries its own "(*.kvo)" for the user; Qt takes the patterns from a trailing
    // bracket, so the description's bracket is replaced by one listing the patterns.
    QString description = filter.left(bar).trimmed();
    description.remove(QRegularExpression(u"\\s*\\([^)]*\\)$"_s));
    QStringList patterns = filter.mid(bar + 1).split(u';', Qt::SkipEmptyParts);
    for (QString& pattern : patterns) {
        pattern = pattern.trimmed();
    }
    return description + u" ("_s + patterns.join(u' ') + u')';
}

QString QtDialogs::OpenFileName(QWidget* parent, const QString& initialPath, const QString& filter) {
    // The dialog may be given a file path instead of a folder: it then opens in the file's folder.
    QFileDialog dialog(parent, QString(), initialPath, ToQtFileFilter(filter));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QFileInfo initial(initialPath);
    if (initial.isFile()) {
        dialog.setDirectory(initial.absolutePath());
    }
    if (const QString last = last_folders_.value(initialPath); !last.isEmpty() && QFileInfo(last).isDir()) {
        dialog.setDirectory(last);
    }
    // Order file names run long (date, number and comment): room for them in full, in a list whose
    // other columns show their values whole too.
    dialog.resize(open_size_.isValid() ? open_size_ : QSize(900, 560));
    dialog.setViewMode(QFileDialog::Detail);
    if (auto* list = dialog.findChild<QTreeView*>()) {
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        list->header()->setStretchLastSection(false);
    }
    const int result = dialog.exec();
    open_size_ = dialog.size();
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    last_folders_.insert(initialPath, QFileInfo(chosen).absolutePath());
    return chosen;
}
