/*
 * Gives the final page tests typed access to the page's controls through Control: each helper
 * fixes one object name and one widget class, so a renamed control needs a change only here.
 */
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "control.h"
#include "wizard/finalpage.h"

// The final page's controls, by their names.
inline QLineEdit* Number(const TFinalPage& page) {
    return Control<QLineEdit>(page, "n_order_Edit");
}
inline QComboBox* Organisations(const TFinalPage& page) {
    return Control<QComboBox>(page, "OrgNamesComboBox");
}
inline QComboBox* Contacts(const TFinalPage& page) {
    return Control<QComboBox>(page, "NamesComboBox");
}
inline QLineEdit* Comment(const TFinalPage& page) {
    return Control<QLineEdit>(page, "CommentEdit");
}
inline QPlainTextEdit* Memo(const TFinalPage& page) {
    return Control<QPlainTextEdit>(page, "PSMemo");
}
// "Не более 10 строк примечаний"
inline QLabel* LimitHint(const TFinalPage& page) {
    // The notes tests expect this label hidden while the memo is within its limit and shown once a
    // line more is refused.
    return Control<QLabel>(page, "NotesLimitLabel");
}
