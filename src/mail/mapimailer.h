#pragma once

#include "mail/mailer.h"

// Windows: the default mail client through its Simple MAPI library.
class MapiMailer : public Mailer {
public:
    int Send(const MailMessage& message, QWidget* parent) override;
};
