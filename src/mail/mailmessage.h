#pragma once

#include <QString>

// Where orders are sent. One constant, every way of sending uses it; set when the program is built
// (the CMake cache variable KVAREL_ORDER_DESK_ADDRESS).
extern const QString kOrderDeskAddress;

// The message handed to the mail client, which shows it to the user for sending.
struct MailMessage {
    QString subject;
    QString body;
    QString address;         // the recipient, a plain e-mail address
    QString attachmentPath;  // full path of the attached file
    QString attachmentName;  // its file name without folders
};

// The message that carries an order file to the order desk.
MailMessage PrepareOrderMessage(const QString& orderPath);
