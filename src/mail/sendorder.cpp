/*
 * Turns the outcome of handing an order to the mail client into message boxes. SendOrderByMail
 * builds the message with PrepareOrderMessage and passes it to Mailer::Hand, then reports the
 * result Hand returns now and, through a callback, one that arrives later. ReportMailResult
 * chooses between the mailer's missing-client text and a message from the MAPI code table.
 */
#include "mail/sendorder.h"

#include <QPointer>
#include <QWidget>
#include <array>

#include "mail/mailer.h"
#include "mail/mailmessage.h"
#include "ui/dialogs.h"

using namespace Qt::StringLiterals;

namespace {

// Indexed by the Simple MAPI result code; 7 is not one of them.
constexpr std::array<const char16_t*, 27> kMapiResultTexts{
    u"SUCCESS_SUCCESS",
    u"Операция прервана",
    u"Ошибка",
    u"Ошибка регистрации",
    u"Не достаточно места на диске",
    u"Недостаточно памяти",
    u"Доступ запрещен",
    u"UNKNOWN",
    u"Слишком много сессий",
    u"Слишком много файлов",
    u"Слишком много получателей",
    u"Не найден присоединенный файл",
    u"Невозможно открыть присоединенный файл",
    u"Невозможно записать присоединенный файл",
    u"Неизвестный получатель",
    u"Неверный тип получателя",
    u"Нет сообщения",
    u"Неверное сообщение",
    u"Слишком большое сообщение",
    u"Нет сессии",
    u"Не поддерживаемый тип",
    u"Неопределенный получатель",
    u"Сообщение используется в данный момент",
    u"Проблема с сетью",
    u"Неверные поля",
    u"Неверные получатели",
    u"MAPI не поддерживается",
};

}  // namespace

// The bounds check comes before indexing, so -1 or 27 both give "UNKNOWN" instead of reading past
// the 27 entries.
QString MapiErrorText(int code) {
    if (code < 0 || code >= static_cast<int>(kMapiResultTexts.size())) {
        return u"UNKNOWN"_s;
    }
    return QString::fromUtf16(kMapiResultTexts[static_cast<std::size_t>(code)]);
}

// A result of kMailClientOpen means the composer is still open and the outcome is not known yet,
// so it stays silent, like success.
void ReportMailResult(Dialogs& dialogs, QWidget* parent, const Mailer& mailer, int result) {
    if (result == kMailClientMissing) {
        ShowMessage(dialogs, parent, u"ОШИБКА"_s, mailer.MissingClientText(), true);
    } else if (result != 0 && result != kMailClientOpen) {
        ShowMessage(dialogs, parent, u"Status"_s, MapiErrorText(result), true);
    }
}

void SendOrderByMail(Dialogs& dialogs, QWidget* parent, Mailer& mailer, const QString& orderPath) {
    // A result that comes after the program went on is shown over the same window, if it still exists.
    const QPointer<QWidget> window(parent);
    // QPointer also becomes null once its window is destroyed, so this flag tells a null parent
    // (still reported) from a window that has since gone (report dropped).
    const bool hadWindow = parent != nullptr;
    const int result = mailer.Hand(PrepareOrderMessage(orderPath), parent, dialogs,
                                   [&dialogs, &mailer, window, hadWindow](int late) {
                                       if (!hadWindow || window) {
                                           ReportMailResult(dialogs, window, mailer, late);
                                       }
                                   });
    // When Hand returned kMailClientOpen, nothing is shown here; the lambda reports the final
    // result.
    ReportMailResult(dialogs, parent, mailer, result);
}
