#include "mail/xdgemailmailer.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <array>

#include "ui/dialogs.h"
#include "ui/named.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kMapiFailure = 2;

// xdg-email's exit statuses 0 to 5: success, syntax error, file missing, no mail composer found,
// action failed, no permission to read the file.
constexpr std::array<int, 6> kResultOfStatus{0, kMapiFailure, 11, kMailClientMissing, kMapiFailure, 12};

// Starts xdg-email with the message; false when there is none or it does not start.
bool StartXdgEmail(QProcess& process, const MailMessage& message) {
    const QString program = QStandardPaths::findExecutable(u"xdg-email"_s);
    if (program.isEmpty()) {
        return false;
    }
    process.setProgram(program);
    process.setArguments(XdgEmailArguments(message));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    return process.waitForStarted(-1);
}

// xdg-email still running when the window it belongs to closes: nobody is left to hear its result,
// and the composer it opened is not the program's to close.
class MailProcess : public QProcess {
public:
    using QProcess::QProcess;
    ~MailProcess() override {
        disconnect(this, &QProcess::finished, nullptr, nullptr);
        if (state() != NotRunning) {
            terminate();
            if (!waitForFinished(1000)) {
                kill();
                waitForFinished(1000);
            }
        }
    }
};

int ResultOfFinished(const QProcess& process) {
    if (process.exitStatus() != QProcess::NormalExit) {
        return kMapiFailure;
    }
    return XdgEmailResult(process.exitCode());
}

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

QString XdgEmailMailer::MissingClientText() const {
    return u"Не найдена почтовая программа. Установите почтовую программу и назначьте ее программой по "
           u"умолчанию."_s;
}

int XdgEmailMailer::Send(const MailMessage& message, QWidget*) {
    QProcess process;
    if (!StartXdgEmail(process, message)) {
        return kMailClientMissing;
    }
    process.waitForFinished(-1);
    return ResultOfFinished(process);
}

int XdgEmailMailer::Hand(const MailMessage& message, QWidget* parent, Dialogs& dialogs,
                         std::function<void(int)> later) {
    // The process outlives this call when the composer stays open; it goes with the window.
    QObject* owner =
        parent != nullptr ? static_cast<QObject*>(parent->window()) : QCoreApplication::instance();
    auto* process = new MailProcess(owner);
    if (!StartXdgEmail(*process, message)) {
        delete process;
        return kMailClientMissing;
    }

    QDialog notice(parent);
    Named(&notice, "MailNotice");
    notice.setWindowTitle(QCoreApplication::applicationName());
    notice.setModal(true);
    // Nothing to choose: a title bar without buttons, a window of its text's size.
    notice.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(&notice);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->addWidget(new QLabel(u"Письмо передается почтовой программе…"_s, &notice));

    bool finished = false;
    int result = kMailClientOpen;
    QObject::connect(process, &QProcess::finished, &notice, [&] {
        finished = true;
        result = ResultOfFinished(*process);
        notice.accept();
    });
    // Still running after a while: the composer is open with the message, the program goes on.
    QTimer::singleShot(patience_ms_, &notice, [&notice] { notice.accept(); });
    dialogs.Exec(notice);

    if (finished) {
        process->deleteLater();
        return result;
    }
    QObject::connect(process, &QProcess::finished, process, [process, later = std::move(later)] {
        process->deleteLater();
        if (later) {
            later(ResultOfFinished(*process));
        }
    });
    return kMailClientOpen;
}
