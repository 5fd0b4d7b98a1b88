#pragma once

#include <QList>

#include "mail/mailer.h"

// The Mailer double: records every message and answers with a fixed result.
class RecordingMailer : public Mailer {
public:
    explicit RecordingMailer(int result = 0) : result(result) {}

    int Send(const MailMessage& message, QWidget*) override {
        sent.append(message);
        return result;
    }

    int result;
    QList<MailMessage> sent;
};
