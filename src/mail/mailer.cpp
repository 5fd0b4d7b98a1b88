#include "mail/mailer.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include "mail/mapimailer.h"
#else
#include "mail/xdgemailmailer.h"
#endif

Mailer& PlatformMailer() {
#ifdef Q_OS_WIN
    static MapiMailer mailer;
#else
    static XdgEmailMailer mailer;
#endif
    return mailer;
}
