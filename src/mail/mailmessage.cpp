#include "mail/mailmessage.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

const QString kOrderDeskAddress = QStringLiteral(KVAREL_ORDER_DESK_ADDRESS);

MailMessage PrepareOrderMessage(const QString& orderPath) {
    // QFileInfo knows the platform's separators: on Windows both '\' and '/' end a folder.
    return MailMessage{u"Заказ на теплосчетчик КВАРЕЛ"_s, u"Просим выписать и прислать счет"_s,
                       kOrderDeskAddress, orderPath, QFileInfo(orderPath).fileName()};
}
