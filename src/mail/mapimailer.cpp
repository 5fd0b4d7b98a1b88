#include "mail/mapimailer.h"

#include <QDir>
#include <QWidget>
#include <climits>

#include "mail/mapisend.h"

namespace {

// The client reads its texts in the system's ANSI code page, which is Qt's local 8-bit encoding there.
std::string Ansi(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

}  // namespace

int MapiMailer::Send(const MailMessage& message, QWidget* parent) {
    const MapiOutgoingMessage outgoing{Ansi(message.subject), Ansi(message.body), Ansi(message.address),
                                       Ansi(QDir::toNativeSeparators(message.attachmentPath)),
                                       Ansi(message.attachmentName)};
    const std::uintptr_t window =
        parent != nullptr ? static_cast<std::uintptr_t>(parent->window()->winId()) : 0;
    const std::optional<unsigned long> result = SendThroughDefaultMailClient(outgoing, window);
    if (!result) {
        return kMailClientMissing;
    }
    // A code beyond int (no client returns one) must not look like kMailClientMissing.
    return *result > static_cast<unsigned long>(INT_MAX) ? INT_MAX : static_cast<int>(*result);
}
