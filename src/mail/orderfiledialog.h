#pragma once

#include <QString>

class Dialogs;
class QWidget;

// Where the open dialog looks for one kind of order file.
struct OrderFileKind {
    const QString& folderName;       // inside the program folder
    const char16_t* missingMessage;  // shown when that folder does not exist
    const char16_t* filter;          // "description |pattern"
};

extern const OrderFileKind kCompleteOrderFiles;
extern const OrderFileKind kDraftOrderFiles;
// Offers complete orders and drafts together.
inline constexpr char16_t kAnyOrderFilter[] = u"Файлы заказов КВАРЕЛ (*.kvo, *.kvn) |*.kvo; *.kvn";

// The open dialog on the kind's folder; when that folder is missing, its message first and the dialog
// in the program folder, no file chosen. `anyKind` offers both kinds of files, from the orders folder
// when it exists, else from the program folder (the message of a missing folder is still shown).
// Returns the chosen path, empty when cancelled.
QString ChooseOrderFile(Dialogs& dialogs, QWidget* parent, const QString& programFolder,
                        const OrderFileKind& kind, bool anyKind = false);
