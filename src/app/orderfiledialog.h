#pragma once

#include <QString>

#include "storage/orderstore.h"

class Dialogs;
class Mailer;
class QWidget;

// The open dialog on the folder of the kind's files; when that folder is missing, a message first
// and the dialog in the program folder, no file chosen. `anyKind` offers both kinds of files, from
// the orders folder when it exists, else from the program folder (the message of a missing folder is
// still shown). Returns the chosen path, empty when cancelled.
QString ChooseOrderFile(Dialogs& dialogs, QWidget* parent, const QString& programFolder, OrderKind kind,
                        bool anyKind = false);

// The start menu's way to mail an order: the user picks a complete order in the orders folder, which
// is sent. `openedOrderFile` receives the path chosen (empty when the dialog was cancelled: nothing is
// sent).
void EmailOrderFromStartMenu(Dialogs& dialogs, QWidget* parent, Mailer& mailer, const QString& programFolder,
                             QString& openedOrderFile);
