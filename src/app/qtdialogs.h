#pragma once

#include <QHash>
#include <QSize>
#include <QString>

#include "ui/dialogs.h"

// The production Dialogs: windows shown modally for the user, each wide enough for its caption. The
// open dialog is large enough for the long names of order files; for the rest of the run it keeps the
// size the user gave it and, for each initial folder it was asked for, the folder a file was last
// chosen in.
class QtDialogs : public Dialogs {
public:
    int Exec(QDialog& dialog) override;
    QString OpenFileName(QWidget* parent, const QString& initialPath, const QString& filter) override;

private:
    QSize open_size_;
    QHash<QString, QString> last_folders_;
};

// Turns a filter written as "description|pattern; pattern" into the form Qt's file dialog reads.
QString ToQtFileFilter(const QString& filter);
