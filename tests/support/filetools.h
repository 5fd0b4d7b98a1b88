#pragma once

#include <QtGlobal>
#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <csignal>

// Files and processes for the tests: whole files read and written, writes that fail half-way, and
// the kvo program run as the order desk runs it.

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

#ifdef Q_OS_WIN
// Windows has no per-process file size limit (RLIMIT_FSIZE), so a write cannot be cut off half-way
// from inside the process: the limit stays inactive and the tests that need it skip.
using rlim_t = unsigned long long;
inline constexpr rlim_t RLIM_INFINITY = ~0ULL;
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t) {}
    bool active() const { return false; }
};
#define REQUIRE_FILE_SIZE_LIMIT(limit) QSKIP("Windows has no RLIMIT_FSIZE to cut a write off half-way")
#else
// While it lives, no file of the process may grow beyond `bytes`, and a write beyond that fails with
// EFBIG instead of ending the process (SIGXFSZ is ignored): the way a full disk fails a write half-way.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit lowered = previous_;
        lowered.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
    bool active_ = false;
};
#define REQUIRE_FILE_SIZE_LIMIT(limit) QVERIFY((limit).active())
#endif

struct KvoRun {
    int status = -1;  // -1 when kvo did not end by itself within a minute
    QByteArray out;
    QString err;
};

// Runs the kvo program at `kvoPath` with no display at all, as the order desk does.
inline KvoRun RunKvo(const QString& kvoPath, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    process.setProcessEnvironment(environment);
    process.start(kvoPath, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}
