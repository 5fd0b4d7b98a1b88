#pragma once

#include <QStringList>

#include "mail/mailer.h"

// The freedesktop way: xdg-email opens the user's preferred mail composer with the message filled in.
class XdgEmailMailer : public Mailer {
public:
    int Send(const MailMessage& message, QWidget* parent) override;
};

// The command line after the program name, one argument per entry (no shell ever sees it).
QStringList XdgEmailArguments(const MailMessage& message);

// The Simple MAPI result code that an exit status of xdg-email stands for.
int XdgEmailResult(int exitStatus);
