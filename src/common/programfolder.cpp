#include "common/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifdef Q_OS_WIN
#include <windows.h>
// windows.h first: the shell header relies on its types.
#include <shlobj.h>
#endif

using namespace Qt::StringLiterals;

namespace {

#ifdef Q_OS_WIN
// Program Files is meant to be read-only for the programs in it, even where an administrator could
// write there (and where Wine lets anyone): orders and settings belong to the user.
bool InProgramFiles(const QString& folder) {
    const QString cleaned = QDir::cleanPath(QDir::fromNativeSeparators(folder)) + u'/';
    for (const KNOWNFOLDERID& id :
         {FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86, FOLDERID_ProgramFilesX64}) {
        PWSTR path = nullptr;
        if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) {
            const QString programFiles =
                QDir::cleanPath(QDir::fromNativeSeparators(QString::fromWCharArray(path))) + u'/';
            CoTaskMemFree(path);
            if (cleaned.startsWith(programFiles, Qt::CaseInsensitive)) {
                return true;
            }
        }
    }
    return false;
}
#else
// /usr and /opt belong to the package manager (the program installed by its package lives in
// /usr/bin), even for root, who could write there: orders and settings belong to the user.
bool InSystemFolders(const QString& folder) {
    const QFileInfo info(folder);
    const QString real = info.canonicalFilePath();
    const QString cleaned = QDir::cleanPath(real.isEmpty() ? info.absoluteFilePath() : real) + u'/';
    return cleaned.startsWith(u"/usr/"_s) || cleaned.startsWith(u"/opt/"_s);
}
#endif

// Asks the file system itself: on Windows a folder's attributes do not say whether files may be made.
bool AcceptsNewFiles(const QString& folder) {
#ifdef Q_OS_WIN
    if (InProgramFiles(folder)) {
        return false;
    }
#else
    if (InSystemFolders(folder)) {
        return false;
    }
#endif
    if (!QFileInfo(folder).isDir()) {
        return false;
    }
    QTemporaryFile probe(folder + u"/.kvarel-write-check-XXXXXX"_s);
    return probe.open();
}

}  // namespace

QString ProgramFolderFor(const QString& executableFolder) {
    if (AcceptsNewFiles(executableFolder)) {
        return executableFolder;
    }
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(userFolder);
    return userFolder;
}

QString DefaultProgramFolder() {
    return ProgramFolderFor(QCoreApplication::applicationDirPath());
}
