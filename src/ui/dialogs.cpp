#include "ui/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>

namespace {

// What a title bar holds beside the caption: the window icon, the close, maximise and minimise
// boxes and the margins between them.
constexpr int kTitleBarExtras = 150;

}  // namespace

int CaptionWidth(const QString& caption) {
    // Window managers draw captions in a bold face of about the application's size.
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) + kTitleBarExtras;
}

void FitCaption(QDialog& dialog) {
    const int width = CaptionWidth(dialog.windowTitle());
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        // A message box fixes its own size from its layout, so the width goes in as a spacer.
        if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
            grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                          grid->rowCount(), 0, 1, grid->columnCount());
        }
        return;
    }
    dialog.setMinimumWidth(std::max(dialog.minimumWidth(), width));
}

void ShowMessage(Dialogs& dialogs, QWidget* parent, const QString& caption, const QString& text,
                 bool critical) {
    QMessageBox box(critical ? QMessageBox::Critical : QMessageBox::Information, caption, text,
                    QMessageBox::Ok, parent);
    dialogs.Exec(box);
}
