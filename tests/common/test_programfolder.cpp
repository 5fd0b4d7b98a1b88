/*
 * Checks ProgramFolderFor, which picks where the program keeps its files from the folder holding
 * the executable. Each row gives an executable folder and says whether the answer must be that
 * folder or the writable AppDataLocation. When the user folder is chosen, it must also exist
 * afterwards.
 */
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "common/programfolder.h"

using namespace Qt::StringLiterals;

// Where a Linux copy keeps its files: beside itself where it may write, in the user's folder when
// installed into the system's folders, even for root, who may write anywhere.
class TestProgramFolder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Test mode points QStandardPaths at test locations, so the user's real data folder is
        // never touched.
        QStandardPaths::setTestModeEnabled(true);
        // The application name becomes part of the AppDataLocation path that the expected answer
        // is compared with.
        QCoreApplication::setApplicationName(u"KvarelOrder"_s);
    }

    void choice_data() {
        QTest::addColumn<QString>("executableFolder");
        QTest::addColumn<bool>("beside");
        QTest::newRow("unpacked into a writable folder") << u"TEMP"_s << true;
        // The path merely ends in usr/bin inside the temporary folder. The answer still has to be
        // "beside", so a look at the text alone is not enough.
        QTest::newRow("a folder named like the system's") << u"TEMP/usr/bin"_s << true;
        QTest::newRow("installed by the package") << u"/usr/bin"_s << false;
        QTest::newRow("installed into /usr/local") << u"/usr/local/bin"_s << false;
        // After resolving "..", this is /usr/bin, so it must be treated like the installed case.
        QTest::newRow("reached through a relative path") << u"/usr/lib/../bin"_s << false;
        QTest::newRow("the system folder itself") << u"/usr"_s << false;
    }
    void choice() {
        QFETCH(QString, executableFolder);
        QFETCH(bool, beside);
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        executableFolder.replace(u"TEMP"_s, temporary.path());
        // mkpath also succeeds for a folder that already exists, so the system folders pass
        // without being created.
        QVERIFY(QDir().mkpath(executableFolder));
        const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QCOMPARE(ProgramFolderFor(executableFolder), beside ? executableFolder : userFolder);
        if (!beside) {
            // In this case the chosen folder has to exist after the call.
            QVERIFY(QFileInfo(userFolder).isDir());
        }
    }
};

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "test_programfolder.moc"
