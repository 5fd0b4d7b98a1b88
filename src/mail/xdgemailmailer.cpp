#include "mail/xdgemailmailer.h"

#include <QProcess>
#include <QStandardPaths>
#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMapiFailure = 2;

// xdg-email's exit statuses 0 to 5: success, syntax error, file missing, no mail composer found,
// action failed, no permission to read the file.
constexpr std::array<int, 6> kResultOfStatus{0, kMapiFailure, 11, kMailClientMissing, kMapiFailure, 12};

}  // namespace

QStringList XdgEmailArguments(const MailMessage& message) {
    return {u"--subject"_s, message.subject,        u"--body"_s,    message.body,
            u"--attach"_s,  message.attachmentPath, message.address};
}

int XdgEmailResult(int exitStatus) {
    if (exitStatus < 0 || exitStatus >= static_cast<int>(kResultOfStatus.size())) {
        return kMapiFailure;
    }
    return kResultOfStatus[static_cast<std::size_t>(exitStatus)];
}

int XdgEmailMailer::Send(const MailMessage& message, QWidget*) {
    const QString program = QStandardPaths::findExecutable(u"xdg-email"_s);
    if (program.isEmpty()) {
        return kMailClientMissing;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(XdgEmailArguments(message));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1)) {
        return kMailClientMissing;
    }
    // Waits as for any mail client: the user finishes the message before the program goes on.
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit) {
        return kMapiFailure;
    }
    return XdgEmailResult(process.exitCode());
}
