#pragma once

#include <QString>

#include "mail/mailer.h"

class Dialogs;
class QWidget;

// The text for a Simple MAPI result code; "UNKNOWN" for codes it does not define.
QString MapiErrorText(int code);

// Shows what a result of the mail client means: nothing for 0 and for a client still open, else a
// message box.
void ReportMailResult(Dialogs& dialogs, QWidget* parent, const Mailer& mailer, int result);

// Hands the order file to the mail client as the attachment of the order desk's message and reports
// a failure in a message box: the client missing, or its result code when that is not 0, also when
// the client gives it after the program went on.
void SendOrderByMail(Dialogs& dialogs, QWidget* parent, Mailer& mailer, const QString& orderPath);
