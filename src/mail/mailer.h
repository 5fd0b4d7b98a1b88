#pragma once

#include <QString>
#include <functional>

#include "mail/mailmessage.h"

class Dialogs;
class QWidget;

// Result of Mailer::Send when no mail client can be reached at all.
inline constexpr int kMailClientMissing = -1;
// Result of Mailer::Hand when the client has the message and is still open: its own result, if it
// gives one, comes later.
inline constexpr int kMailClientOpen = -2;

// Hands a prepared message to the desktop's mail client.
class Mailer {
public:
    virtual ~Mailer() = default;

    // Waits until the user has sent or cancelled the message in the client. Returns a Simple MAPI
    // result code (0: sent, 1: cancelled by the user, ...) or kMailClientMissing. `parent` is the
    // window the client's windows belong to.
    virtual int Send(const MailMessage& message, QWidget* parent) = 0;

    // What the send step calls. By default Send. A client that may stay open long after it took the
    // message is waited for without blocking the window: a notice is shown through `dialogs`
    // meanwhile, kMailClientOpen is returned once the client has had a few seconds, and a result it
    // gives after that goes to `later`.
    virtual int Hand(const MailMessage& message, QWidget* parent, Dialogs& dialogs,
                     std::function<void(int)> later);

    // The text shown when no mail client can be reached.
    virtual QString MissingClientText() const;
};

// The mail client of this platform: Simple MAPI on Windows, xdg-email elsewhere.
Mailer& PlatformMailer();
