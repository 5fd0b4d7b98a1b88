#include "storage/recoverystore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/today.h"
#include "storage/orderfilenames.h"
#include "storage/orderstore.h"

using namespace Qt::StringLiterals;

namespace {

const QString kRecoveryFolderName = u"Восстановление"_s;
const QString kCopySuffix = u".kvn"_s;
const QString kLockSuffix = u".lock"_s;

// The lock of a copy, kept for as long as its program runs. Only a dead owner (or one from before the
// last restart of the machine) makes it stale: the lock's age says nothing here, a run may stay open
// for hours.
std::unique_ptr<QLockFile> LockOf(const QString& lockPath) {
    auto lock = std::make_unique<QLockFile>(lockPath);
    lock->setStaleLockTime(0);
    return lock;
}

// The copies' lock files are made inside the folder, so a file of its name is a failure here.
FileResult MakeSubfolder(const QString& path) {
    return QFileInfo(path).isDir() ? FileResult{} : MakeFolder(path);
}

QString LockPathOf(const QFileInfo& copy) {
    return copy.dir().filePath(copy.completeBaseName() + kLockSuffix);
}

}  // namespace

QString RecoveryFolderIn(const QString& programFolder) {
    return QDir(programFolder).filePath(kRecoveryFolderName);
}

TRecoveryStore::TRecoveryStore(QString programFolder) : program_folder_(std::move(programFolder)) {}

TRecoveryStore::~TRecoveryStore() {
    Release();
}

void TRecoveryStore::Release() {
    lock_.reset();
    copy_path_.clear();
}

std::vector<RecoveryLeftover> TRecoveryStore::Leftovers() const {
    const QDir folder(RecoveryFolderIn(program_folder_));
    std::vector<RecoveryLeftover> leftovers;
    for (const QFileInfo& copy :
         folder.entryInfoList({u'*' + kCopySuffix}, QDir::Files, QDir::Time | QDir::Reversed)) {
        std::unique_ptr<QLockFile> lock = LockOf(LockPathOf(copy));
        if (!lock->tryLock(0)) {
            continue;  // its program still runs (this one included), or another one is asking
        }
        RecoveryLeftover leftover{copy.filePath(), {}, copy.lastModified(), std::move(lock)};
        // A copy gone since the listing (its run just ended) is refused here too.
        if (LoadOrderFile(leftover.path, leftover.order).ok) {
            leftovers.push_back(std::move(leftover));
        }
    }
    // A run that ended before its first write leaves a lock alone.
    for (const QFileInfo& lockFile : folder.entryInfoList({u'*' + kLockSuffix}, QDir::Files)) {
        if (!folder.exists(lockFile.completeBaseName() + kCopySuffix)) {
            std::unique_ptr<QLockFile> lock = LockOf(lockFile.filePath());
            if (lock->tryLock(0)) {
                lock->unlock();
            }
        }
    }
    return leftovers;
}

FileResult TRecoveryStore::Start() {
    if (Active()) {
        return {};
    }
    if (FileResult made = MakeSubfolder(RecoveryFolderIn(program_folder_)); !made.ok) {
        return made;
    }
    const QDir folder(RecoveryFolderIn(program_folder_));
    // The process number tells two running programs apart; the time, this run from an ended one whose
    // number the system has given again.
    const QString stem = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s) + u'-' +
                         QString::number(QCoreApplication::applicationPid());
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? stem : stem + u'-' + QString::number(n);
        const QString copyPath = folder.filePath(name + kCopySuffix);
        const QString lockPath = folder.filePath(name + kLockSuffix);
        if (QFile::exists(copyPath) || QFile::exists(lockPath)) {
            continue;
        }
        std::unique_ptr<QLockFile> lock = LockOf(lockPath);
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            copy_path_ = copyPath;
            return {};
        }
        if (lock->error() != QLockFile::LockFailedError) {
            const QString reason = qt_error_string();
            return FileResult::Failure(u"Не удалось создать файл «%1»: %2"_s.arg(lockPath, reason));
        }
    }
}

FileResult TRecoveryStore::Write(const TOrder& order) {
    if (FileResult started = Start(); !started.ok) {
        return started;
    }
    const QFileInfo copy(copy_path_);
    return SaveOrderFile({copy.absolutePath(), copy.fileName()}, order).result;
}

void TRecoveryStore::Finish() {
    if (Active()) {
        QFile::remove(copy_path_);  // before the lock: a copy is never left without one while running
    }
    Release();
}

TOrder TRecoveryStore::TakeOver(RecoveryLeftover leftover) {
    Release();
    lock_ = std::move(leftover.lock);
    copy_path_ = leftover.path;
    return std::move(leftover.order);
}

FileResult TRecoveryStore::KeepAsDraft(RecoveryLeftover leftover, QString* draftPath) const {
    if (FileResult made = MakeSubfolder(QDir(program_folder_).filePath(kDraftsFolderName)); !made.ok) {
        return made;
    }
    const QDir drafts(QDir(program_folder_).filePath(kDraftsFolderName));
    const TOrder& order = leftover.order;
    const QFileInfo draft(
        DraftFileName(order.date.isEmpty() ? ShortDateText(leftover.lastChanged.date()) : order.date,
                      QString::number(order.number)));
    for (int n = 1;; ++n) {
        // Joined, not filled in: a date read from the copy may hold "%1".
        const QString name =
            n == 1 ? draft.fileName()
                   : draft.completeBaseName() + u" ("_s + QString::number(n) + u")."_s + draft.suffix();
        if (const QString tooLong = FileNameLengthProblem(drafts.path(), name, PlatformFileNameLimits());
            !tooLong.isEmpty()) {
            return FileResult::Failure(tooLong);
        }
        const QString target = drafts.filePath(name);
        if (QFile::exists(target)) {
            continue;
        }
        // A rename never replaces a file: one made under this name meanwhile sends us to the next.
        QFile copy(leftover.path);
        if (copy.rename(target)) {
            if (draftPath) {
                *draftPath = target;
            }
            return {};  // the lock goes with `leftover`
        }
        if (!QFile::exists(target)) {
            return FileResult::Failure(u"Не удалось перенести файл «%1» в «%2»: %3"_s.arg(
                leftover.path, target, copy.errorString()));
        }
    }
}
