#pragma once

#include "mail/mailmessage.h"

class QWidget;

// Result of Mailer::Send when no mail client can be reached at all.
inline constexpr int kMailClientMissing = -1;

// Hands a prepared message to the desktop's mail client and waits until the user has sent or
// cancelled it there.
class Mailer {
public:
    virtual ~Mailer() = default;

    // Returns a Simple MAPI result code (0: sent, 1: cancelled by the user, ...) or kMailClientMissing.
    // `parent` is the window the client's windows belong to.
    virtual int Send(const MailMessage& message, QWidget* parent) = 0;
};

// The mail client of this platform: Simple MAPI on Windows, xdg-email elsewhere.
Mailer& PlatformMailer();
