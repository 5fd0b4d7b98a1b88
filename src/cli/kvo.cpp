/*
 * Runs the kvo command line: RunKvo picks the command from the first argument, answers help and
 * version itself, hands check every remaining path, and for card and json gathers one order path
 * (and, for card, a PDF path) before loading the order. Card and json read leniently, so a file
 * with form problems still yields a PDF or JSON after its problem line goes to the error stream.
 * Every message is flushed as it is written, so output and error lines keep their order, and each
 * function returns the exit status that RunKvo passes on.
 */
#include "cli/kvo.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include "card/cardpage.h"
#include "cli/orderjson.h"
#include "storage/orderstore.h"

using namespace Qt::StringLiterals;

namespace {

const QString kUsage =
    uR"(Использование:
  kvo card ЗАКАЗ.kvo [-o КАРТА.pdf]  карта заказа в PDF: одна альбомная страница A4
                                     (без -o файл ложится рядом с заказом, с расширением .pdf)
  kvo json ЗАКАЗ.kvo                 заказ в JSON (UTF-8) на стандартный вывод
  kvo check ФАЙЛ...                  проверка, что каждый файл - файл заказа в том виде, в каком
                                     его записывает программа: строк 35 + N + 39*S, каждая строка
                                     числа или флага - простое число, N от 0 до 10, каждое
                                     количество систем от 0 до 15 и их сумма не больше 15, тексты
                                     блоков систем не длиннее своих полей; для каждого файла, который
                                     не проходит, - одна строка с первой неверной строкой и причиной
  kvo --help                         эта справка
  kvo --version                      версия программы
card и json читают файл, как его читает программа (любой текстовый файл); если файл не проходит
проверку, они пишут ту же строку, что и check, на стандартный поток ошибок и все равно выполняют
свою работу.
Код выхода: 0 - готово (check: все файлы - файлы заказов), 1 - файл не прочитан, не является файлом
заказа (check: хотя бы один файл не проходит проверку) или не записан, 2 - неверная команда.
)"_s;

// The exit statuses the usage text promises: 1 for any file failure, 2 for a wrong command line,
// and 0 for success.
constexpr int kFileError = 1;
constexpr int kUsageError = 2;

void Write(std::FILE* stream, const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// Errors are one line each.
int Fail(std::FILE* err, int status, QString message) {
    // A message with line breaks would become several lines and break the one-line-per-failure
    // form, so each break turns into a space.
    message.replace(u'\n', u' ');
    Write(err, (u"kvo: "_s + message + u'\n').toUtf8());
    return status;
}

int UsageError(std::FILE* err, const QString& message) {
    return Fail(err, kUsageError, message + u" (kvo --help — справка)"_s);
}

// The line `check` gives for a file that is not an order file as the program writes it.
void WriteFormLine(std::FILE* stream, const QString& orderPath, QString problem) {
    problem.replace(u'\n', u' ');
    Write(stream, (orderPath + u": "_s + problem + u'\n').toUtf8());
}

// Reads the order as the program does; a file that does not have the written form is named on the
// error stream, and read all the same.
bool LoadLeniently(const QString& orderPath, TOrder& order, std::FILE* err) {
    QString problem;
    if (const FileResult read = LoadOrderFile(orderPath, order, &problem); !read.ok) {
        Fail(err, kFileError, read.error);
        return false;
    }
    // A form problem is reported but not fatal: the caller still gets true and uses the order as
    // it was read.
    if (!problem.isEmpty()) {
        WriteFormLine(err, orderPath, problem);
    }
    return true;
}

int Check(const QStringList& paths, std::FILE* out, std::FILE* err) {
    if (paths.isEmpty()) {
        return UsageError(err, u"не указан файл заказа"_s);
    }
    int status = 0;
    for (const QString& path : paths) {
        TOrder order;
        QString problem;
        // A file that cannot be read at all is reported like a form problem, on the standard
        // output, and the loop goes on to the next path; one bad file makes the status 1 while the
        // rest are still checked.
        if (const FileResult read = LoadOrderFile(path, order, &problem); !read.ok) {
            problem = read.error;
        }
        if (!problem.isEmpty()) {
            WriteFormLine(out, path, problem);
            status = kFileError;
        }
    }
    return status;
}

int Card(const QString& orderPath, QString pdfPath, std::FILE* err) {
    TOrder order;
    if (!LoadLeniently(orderPath, order, err)) {
        return kFileError;
    }
    if (pdfPath.isEmpty()) {
        const QFileInfo info(orderPath);
        // Only the last suffix is replaced: dir/order.v2.kvo gives dir/order.v2.pdf.
        pdfPath = info.dir().filePath(info.completeBaseName() + u".pdf"_s);
    }
    if (const FileResult written = WriteCardPdf(order, pdfPath); !written.ok) {
        return Fail(err, kFileError, written.error);
    }
    return 0;
}

int Json(const QString& orderPath, std::FILE* out, std::FILE* err) {
    TOrder order;
    if (!LoadLeniently(orderPath, order, err)) {
        return kFileError;
    }
    Write(out, QJsonDocument(OrderToJson(order)).toJson(QJsonDocument::Indented));
    return 0;
}

}  // namespace

int RunKvo(const QStringList& arguments, std::FILE* out, std::FILE* err) {
    if (arguments.isEmpty()) {
        return UsageError(err, u"не указана команда"_s);
    }
    const QString command = arguments.first();
    if (command == u"--help"_s || command == u"-h"_s || command == u"help"_s) {
        Write(out, kUsage.toUtf8());
        return 0;
    }
    if (command == u"check"_s) {
        return Check(arguments.mid(1), out, err);
    }
    if (command == u"--version"_s) {
        Write(out, QByteArrayLiteral("kvo " KVAREL_VERSION "\n"));
        return 0;
    }
    if (command != u"card"_s && command != u"json"_s) {
        return UsageError(err, u"неизвестная команда «%1»"_s.arg(command));
    }

    QString orderPath;
    QString pdfPath;
    // Only card takes -o; for json it counts as the order path, so kvo json -o x ends with x
    // reported as an extra argument. A repeated -o keeps the last name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (command == u"card"_s && (argument == u"-o"_s || argument == u"--output"_s)) {
            // The index moves onto the file name; when -o was the last argument there is none.
            if (++i == arguments.size()) {
                return UsageError(err, u"после %1 нужно имя PDF-файла"_s.arg(argument));
            }
            pdfPath = arguments[i];
        } else if (orderPath.isEmpty()) {
            orderPath = argument;
        } else {
            return UsageError(err, u"лишний аргумент «%1»"_s.arg(argument));
        }
    }
    if (orderPath.isEmpty()) {
        return UsageError(err, u"не указан файл заказа"_s);
    }
    return command == u"card"_s ? Card(orderPath, pdfPath, err) : Json(orderPath, out, err);
}

void PrepareHeadlessPlatform() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // An explicit platform choice or an available display is left alone; only a machine with none
    // of the three gets the off-screen platform, which must be set before the application object
    // reads it.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#endif
}
