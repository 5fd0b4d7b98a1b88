#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <vector>

#include "common/linefile.h"
#include "order/order.h"

// Recovery copies: while a wizard run is open, the order as the pages show it is kept in a file of
// its own, so that a crash, a killed process or a power cut loses nothing. The copies live in the
// program folder's subfolder "Восстановление", one a running program: "<time>-<process>.kvn" in the
// order file's form (the bytes a draft of the order would have) with "<time>-<process>.lock" beside
// it, held by the running program. A copy is offered again only once its lock can be taken, that is
// when its owner has ended without removing it: two programs running on one folder never offer each
// other's copy.

// The folder of the recovery copies inside the program folder.
QString RecoveryFolderIn(const QString& programFolder);

// A copy left by a run that did not end. While this object lives it holds the copy's lock, so that
// a second program starting at the same moment does not offer the same copy.
struct RecoveryLeftover {
    QString path;           // the copy
    TOrder order;           // what it holds
    QDateTime lastChanged;  // its last write, local time
    std::unique_ptr<QLockFile> lock;
};

class TRecoveryStore {
public:
    explicit TRecoveryStore(QString programFolder);
    // The lock goes, the copy stays: a run that was not finished is offered at the next start.
    ~TRecoveryStore();
    TRecoveryStore(const TRecoveryStore&) = delete;
    TRecoveryStore& operator=(const TRecoveryStore&) = delete;

    // Copies left by runs that ended without Finish, oldest first, each with its lock taken. A copy
    // whose owner still runs is not listed, nor one the order file reader refuses (it stays where it
    // is, untouched). Locks left without a copy are cleared away.
    std::vector<RecoveryLeftover> Leftovers() const;

    // Takes the lock of a copy under a fresh name, making the folder when needed. Nothing to do while
    // a copy is kept already: one copy a running program, which the next run writes over.
    FileResult Start();
    // Replaces the copy with the order in one step (Start first when no copy is kept yet). A failed
    // write leaves the previous copy whole.
    FileResult Write(const TOrder& order);
    // The normal end of a run: the copy and its lock are removed.
    void Finish();

    // Continues in the leftover's copy: its lock becomes this program's and later writes go to its
    // file, so the copy is never without a lock nor gone before the run has written its own. A copy
    // kept until now is left for the next start to offer. Returns the leftover's order.
    TOrder TakeOver(RecoveryLeftover leftover);

    // Keeps the leftover as a draft: moves it into "Черновики" under the draft name of its date and
    // number, with " (2)", " (3)", … before ".kvn" when that name is taken (no draft is ever replaced),
    // then drops its lock. On failure the copy stays in place and is offered again at the next start.
    FileResult KeepAsDraft(RecoveryLeftover leftover, QString* draftPath = nullptr) const;

    bool Active() const { return lock_ != nullptr; }
    QString CopyPath() const { return copy_path_; }  // empty while no copy is kept

private:
    void Release();

    const QString program_folder_;
    QString copy_path_;
    std::unique_ptr<QLockFile> lock_;
};
