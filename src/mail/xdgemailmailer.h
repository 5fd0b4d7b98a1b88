#pragma once

#include <QStringList>

#include "mail/mailer.h"

// The freedesktop way: xdg-email opens the user's preferred mail composer with the message filled in.
// With some composers xdg-email returns only when the composer is closed again, so the send step does
// not wait for it on the window's thread (see Hand).
class XdgEmailMailer : public Mailer {
public:
    // How long the notice waits for xdg-email before the program goes on.
    static constexpr int kPatienceMs = 4000;

    explicit XdgEmailMailer(int patienceMs = kPatienceMs) : patience_ms_(patienceMs) {}

    int Send(const MailMessage& message, QWidget* parent) override;
    int Hand(const MailMessage& message, QWidget* parent, Dialogs& dialogs,
             std::function<void(int)> later) override;
    QString MissingClientText() const override;

private:
    int patience_ms_;
};

// The command line after the program name, one argument per entry (no shell ever sees it).
QStringList XdgEmailArguments(const MailMessage& message);

// The Simple MAPI result code that an exit status of xdg-email stands for.
int XdgEmailResult(int exitStatus);
