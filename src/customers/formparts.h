#pragma once

#include <QString>

class QDialog;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Building blocks shared by the windows of the customer directory.
namespace customers {

// A button that Enter presses only while it has the focus or is the dialog's default.
QPushButton* MakeButton(const char* name, const QString& caption, QWidget* parent);
// An edit that takes only what the settings file can hold.
QLineEdit* MakeEdit(const char* name, QWidget* parent);

// Ends a dialog's column with its confirming and cancelling buttons on the right and fixes the
// dialog's size to what it holds.
void AddButtonRow(QVBoxLayout& layout, QPushButton* confirm, QPushButton* cancel);

// A fixed-size dialog with a caption and no title-bar buttons: it closes only through its own
// buttons.
void MakeClosedByButtonsOnly(QDialog& dialog, const char* name, const QString& caption);

}  // namespace customers
