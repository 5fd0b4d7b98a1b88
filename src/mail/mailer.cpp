/*
 * Supplies Mailer's default steps and picks this platform's mailer, one instance kept for the
 * whole run.
 */
#include "mail/mailer.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include "mail/mapimailer.h"
#else
#include "mail/xdgemailmailer.h"
#endif

using namespace Qt::StringLiterals;

// By default `dialogs` and `later` go unused: Send's result is returned at once.
int Mailer::Hand(const MailMessage& message, QWidget* parent, Dialogs&, std::function<void(int)>) {
    return Send(message, parent);
}

QString Mailer::MissingClientText() const {
    return u"MAPI не установлен"_s;
}

Mailer& PlatformMailer() {
#ifdef Q_OS_WIN
    // Built on the first call and kept until the program ends.
    static MapiMailer mailer;
#else
    static XdgEmailMailer mailer;
#endif
    return mailer;
}
