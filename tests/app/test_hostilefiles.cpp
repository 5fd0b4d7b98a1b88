// Files that are not what an order file should be, opened as the user opens them (the start menu's
// open step) and as the order desk does (kvo): each opens, or is refused with the program's reason;
// nothing reaches beyond the fifteen systems; the program stays usable; an order that opened can be
// walked through every page and saved again.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QtTest>
#include <numeric>

#include "common/cp1251.h"
#include "common/linefile.h"
#include "filetools.h"
#include "order/orderfile.h"
#include "order/systemfields.h"
#include "storage/orderstore.h"
#include "wizard/systemheading.h"
#include "wizard/systemspage.h"
#include "wizardharness.h"

using namespace Qt::StringLiterals;

namespace {

// A sound order: two o1c systems and one cw, two note lines, the harness's organisation and
// contact. Its lines are the base the hostile variants change.
QStringList BaseLines() {
    TOrder order;
    order.number = 12;
    order.date = u"01.02.2024"_s;
    order.customer = {u"Школа №5"_s, u"ООО «Альфа»"_s, u"111"_s, u"222"_s, u"a@b"_s, u"Иванов"_s};
    order.extras.system_counts[0] = 2;
    order.extras.system_counts[10] = 1;
    order.extras.product_counts[3] = 4;
    order.notes.comment = u"корпус 2"_s;
    order.notes.lines[0] = u"первая"_s;
    order.notes.lines[1] = u"вторая"_s;
    for (int s = 0; s < 3; ++s) {
        TSystemParams& system = order.systems[s];
        system.filled = true;
        system.diam_t_1 = 50;
        system.diap_1 = u"Д1 0,3-30 м3/ч"_s;
        system.length_term = u"120"_s;
    }
    return WriteOrderLines(order);
}

QByteArray Bytes(const QStringList& lines, QByteArrayView end = "\r\n") {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += cp1251::Encode(line);
        bytes += end;
    }
    return bytes;
}

// The base with line `index` replaced.
QByteArray WithLine(qsizetype index, const QString& text) {
    QStringList lines = BaseLines();
    lines[index] = text;
    return Bytes(lines);
}

// The base with every text line (date, comment, notes, customer, the systems' texts) replaced.
QByteArray WithEveryText(const QByteArray& text) {
    const QStringList base = BaseLines();
    const qsizetype notes = base[2].toInt();
    QList<bool> isText(base.size(), false);
    isText[1] = isText[3] = true;
    for (qsizetype i = 4; i < 10 + notes; ++i) {
        isText[i] = true;
    }
    for (qsizetype block = 35 + notes; block + kSystemFieldCount <= base.size(); block += kSystemFieldCount) {
        for (int f = 0; f < kSystemFieldCount; ++f) {
            isText[block + f] = kSystemFields[f].kind == FieldKind::Text;
        }
    }
    QByteArray bytes;
    for (qsizetype i = 0; i < base.size(); ++i) {
        bytes += isText[i] ? text : cp1251::Encode(base[i]);
        bytes += "\r\n";
    }
    return bytes;
}

QByteArray RandomBytes(qsizetype size, quint32 seed, bool withNul) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes) {
        c = static_cast<char>(withNul ? random.bounded(256) : 1 + random.bounded(255));
    }
    return bytes;
}

QByteArray Repeated(QByteArrayView piece, qsizetype times) {
    QByteArray bytes;
    bytes.reserve(piece.size() * times);
    for (qsizetype i = 0; i < times; ++i) {
        bytes += piece;
    }
    return bytes;
}

// Answers whatever the walk asks as a user pressing on would: "Продолжить" to a missing value,
// "Да" to the next system and to the draft, "Выход" from the save dialog, keep the draft.
int PressOn(QDialog& dialog) {
    const QString name = dialog.objectName();
    if (name == u"ErrorForm"_s || name == u"CheckForm"_s || name == u"SaveNotFullForm"_s) {
        return PressIn(dialog, u"Button1"_s);
    }
    if (name == u"SaveFullForm"_s) {
        return PressIn(dialog, u"Button3"_s);
    }
    if (name == u"DeletingForm"_s) {
        return PressIn(dialog, u"Button2"_s);
    }
    dialog.reject();
    return dialog.result();
}

QString NotesText(const TOrderNotes& notes) {
    return QStringList(notes.lines.begin(), notes.lines.end()).join(QString());
}

// The order files in the program folder's two folders.
QStringList SavedFiles(const WizardHarness& h) {
    const QDir folder(h.folder.path());
    QStringList files;
    for (const QString& sub : {kOrdersFolderName, kDraftsFolderName}) {
        for (const QString& name : QDir(folder.filePath(sub)).entryList(QDir::Files, QDir::Name)) {
            files << folder.filePath(sub + u'/' + name);
        }
    }
    return files;
}

void CheckCountsWithinLimits(const TSystemCounts& counts) {
    for (qint32 count : counts) {
        QVERIFY2(count >= 0 && count <= kMaxSystems, qPrintable(QString::number(count)));
    }
    QVERIFY(std::accumulate(counts.begin(), counts.end(), qint64{0}) <= kMaxSystems);
}

}  // namespace

class TestHostileFiles : public QObject {
    Q_OBJECT

private:
    QTemporaryDir files_;

    // Walks the opened order forward through every page, as a user pressing "Далее >>" would, and
    // saves it: the file written is the order the pages held.
    static void WalkAndSave(WizardHarness& h) {
        const TOrder opened = h.form->order;
        for (int i = 0; i < 200; ++i) {
            h.dialogs.Queue(PressOn);
        }
        h.Click(u"NextButton1"_s);
        if (h.CurrentPage() == u"Panel2"_s) {
            // Nothing to walk yet: the user names the object and adds a system.
            auto* name = h.Find<QLineEdit>(u"ObjectNameEdit"_s);
            if (name->text().isEmpty()) {
                name->setText(u"Объект"_s);
            }
            const TSystemCounts counts = h.Find<TSystemsPage>(u"Panel2"_s)->Counts();
            if (std::all_of(counts.begin(), counts.end(), [](qint32 c) { return c == 0; })) {
                h.Arrow(u"UpDown1"_s, true);
            }
            h.Click(u"NextButton1"_s);
        }
        QCOMPARE(h.CurrentPage(), u"Panel3"_s);
        const int systems = h.form->TotalSystems();
        QVERIFY(systems >= 1 && systems <= kMaxSystems);
        int last = 0;
        for (int step = 0; step < 2 * kMaxSystems + 2; ++step) {
            const QString page = h.CurrentPage();
            if (page != u"Panel3"_s && page != u"Panel4"_s) {
                break;
            }
            const int n = h.form->CurrentSystem();
            QVERIFY2(n >= 1 && n <= systems, qPrintable(QString::number(n)));
            last = n;
            h.Click(page == u"Panel3"_s ? u"NextButton2"_s : u"NextButton3"_s);
        }
        QCOMPARE(last, systems);
        QCOMPARE(h.CurrentPage(), u"Panel5"_s);
        h.Click(u"NextButton4"_s);
        h.Click(u"NextButton5"_s);
        QCOMPARE(h.CurrentPage(), u"Panel7"_s);
        const TSystemCounts counts = h.Find<TSystemsPage>(u"Panel2"_s)->Counts();
        const QStringList before = SavedFiles(h);
        h.Click(u"SaveFullButton"_s);
        h.dialogs.answers.clear();
        for (const FakeDialogs::Shown& shown : h.dialogs.shown) {
            QVERIFY2(shown.title != u"Ошибка"_s || shown.className != u"QMessageBox"_s,
                     qPrintable(shown.text));
        }
        QCOMPARE(h.CurrentPage(), u"Panel1"_s);

        QStringList written = SavedFiles(h);
        for (const QString& file : before) {
            written.removeOne(file);
        }
        QCOMPARE(written.size(), 1);
        TOrder saved;
        QVERIFY(LoadOrderFile(written[0], saved).ok);
        QCOMPARE(saved.extras.system_counts, counts);
        QCOMPARE(saved.number, 17);
        if (!opened.customer.object_name.isEmpty()) {
            QCOMPARE(saved.customer.object_name, opened.customer.object_name);
        }
        // The notes memo wraps a long line into the lines it shows, and saves those: the text stays.
        QCOMPARE(saved.notes.comment, opened.notes.comment);
        QCOMPARE(NotesText(saved.notes), NotesText(opened.notes));
        for (int s = 0; s < systems; ++s) {
            QCOMPARE(saved.systems[s], h.form->order.systems[s]);
        }
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(files_.isValid()); }

    void hostileFile_data() {
        QTest::addColumn<bool>("draft");  // opened as a draft or as a complete order, in turn
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal");  // empty: the file opens
        int row = 0;
        const auto newRow = [&row](const char* name) -> QTestData& {
            return QTest::newRow(name) << (row++ % 2 == 0);
        };

        const QString binary = u"двоичные данные"_s;
        const QString tooLarge = u"больше 1 МБ"_s;
        const QStringList base = BaseLines();
        const qsizetype counts = 10 + base[2].toInt();

        newRow("empty") << QByteArray() << QString();
        newRow("one byte") << "7"_ba << QString();
        newRow("binary") << RandomBytes(64 * 1024, 1, true) << binary;
        newRow("binary without NUL") << RandomBytes(64 * 1024, 2, false) << QString();
        QByteArray withNul = Bytes(base);
        withNul[withNul.indexOf("\r\n\xd8") + 3] = '\0';  // inside the object name
        newRow("NUL bytes") << withNul << binary;
        newRow("50 MB") << Bytes(base) + Repeated("0\r\n", 50 * 1024 * 1024 / 3) << tooLarge;
        newRow("a million short lines") << Repeated("1\r\n", 1'000'000) << tooLarge;
        newRow("a million empty lines") << Repeated("\n", 1'000'000) << QString();
        newRow("1 MiB of lines of 1") << Repeated("1\n", kMaxOrderFileSize / 2) << QString();
        newRow("1 MiB and one byte") << Repeated("1\n", kMaxOrderFileSize / 2) + "1" << tooLarge;
        newRow("CR-only line ends") << Bytes(base, "\r") << QString();
        newRow("line 2 = -5") << WithLine(2, u"-5"_s) << QString();
        newRow("line 2 = 1000000000") << WithLine(2, u"1000000000"_s) << QString();
        newRow("line 2 = abc") << WithLine(2, u"abc"_s) << QString();
        newRow("count 99") << WithLine(counts, u"99"_s) << QString();
        newRow("count -3") << WithLine(counts, u"-3"_s) << QString();
        newRow("every count 99") << [&] {
            QStringList lines = base;
            for (int k = 0; k < kTypeCount; ++k) {
                lines[counts + k] = u"99"_s;
            }
            return Bytes(lines);
        }() << QString();
        newRow("texts of 10,000 characters") << WithEveryText(QByteArray(10'000, 'x')) << QString();
        QByteArray high;
        for (int c = 0x80; c <= 0xFF; ++c) {
            high += static_cast<char>(c);
        }
        newRow("every byte 0x80-0xFF") << WithEveryText(high) << QString();
    }

    // Through the start menu: "Продолжить неоконченный заказ" for a draft, "Новый заказ на основе
    // составленного ранее" for a complete order.
    void hostileFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        QFETCH(bool, draft);
        WizardHarness h;
        h.WriteSettings();
        const QDir folder(h.folder.path());
        const QString sub = draft ? kDraftsFolderName : kOrdersFolderName;
        QVERIFY(folder.mkpath(sub));
        const QString path = folder.filePath(sub + u'/' + QString::fromUtf8(QTest::currentDataTag()) +
                                             (draft ? u".kvn"_s : u".kvo"_s));
        QVERIFY(WriteBytes(path, bytes));

        h.form->order.customer.object_name = u"прежний заказ"_s;
        const TOrder before = h.form->order;
        h.dialogs.AnswerOpen(path);
        h.Click(draft ? u"Continue_Old_Button"_s : u"New_Zakaz_On_Old_Button"_s);
        QCOMPARE(h.dialogs.opened.size(), 1);

        if (!refusal.isEmpty()) {
            QCOMPARE(h.dialogs.shown.size(), 1);
            QCOMPARE(h.dialogs.shown[0].title, u"Ошибка"_s);
            const QString& text = h.dialogs.shown[0].text;
            QVERIFY2(text.startsWith(u"Файл «%1» не является файлом заказа КВАРЕЛ: "_s.arg(path)),
                     qPrintable(text));
            QVERIFY2(text.contains(refusal), qPrintable(text));
            QCOMPARE(h.CurrentPage(), u"Panel1"_s);
            QVERIFY(h.form->order == before);
        } else {
            QCOMPARE(h.dialogs.shown.size(), 0);
            QCOMPARE(h.CurrentPage(), u"Panel2"_s);
            TOrder read;
            QVERIFY(LoadOrderFile(path, read).ok);
            QVERIFY(h.form->order == read);
            QCOMPARE(h.form->state.from_draft, draft);
            QCOMPARE(h.Find<QLineEdit>(u"n_order_Edit"_s)->text(), u"17"_s);
            CheckCountsWithinLimits(h.Find<TSystemsPage>(u"Panel2"_s)->Counts());
            WalkAndSave(h);
            if (QTest::currentTestFailed()) {
                return;
            }
        }

        // The program goes on as before.
        h.dialogs.shown.clear();
        h.Click(u"New_Zakaz_Button"_s);
        QCOMPARE(h.CurrentPage(), u"Panel2"_s);
        QCOMPARE(h.Find<QLineEdit>(u"ObjectNameEdit"_s)->text(), QString());
        QCOMPARE(h.Find<TSystemsPage>(u"Panel2"_s)->Counts(), TSystemCounts{});
        QCOMPARE(h.dialogs.shown.size(), 0);
    }

    // The same files through kvo: JSON and the card, or the same refusal on one line.
    void hostileFileThroughKvo_data() { hostileFile_data(); }
    void hostileFileThroughKvo() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        const QString path = files_.filePath(QString::fromUtf8(QTest::currentDataTag()) + u"-kvo.kvo"_s);
        QVERIFY(WriteBytes(path, bytes));
        const QString pdf = files_.filePath(u"card.pdf"_s);
        QFile::remove(pdf);

        const KvoRun json = RunKvo(QStringLiteral(KVO_PATH), {u"json"_s, path});
        const KvoRun card = RunKvo(QStringLiteral(KVO_PATH), {u"card"_s, path, u"-o"_s, pdf});
        if (!refusal.isEmpty()) {
            for (const KvoRun& run : {json, card}) {
                QCOMPARE(run.status, 1);
                QVERIFY2(run.err.startsWith(u"kvo: Файл «%1» не является файлом заказа КВАРЕЛ: "_s.arg(path)),
                         qPrintable(run.err));
                QVERIFY2(run.err.contains(refusal), qPrintable(run.err));
                QCOMPARE(run.err.count(u'\n'), 1);
            }
            QCOMPARE(json.out, QByteArray());
            QVERIFY(!QFile::exists(pdf));
            return;
        }
        // Read as the program reads it; what is not an order file as the program writes it is named
        // on the error stream, as `kvo check` names it.
        TOrder read;
        QString problem;
        QVERIFY(LoadOrderFile(path, read, &problem).ok);
        const QString named = problem.isEmpty() ? QString() : path + u": "_s + problem + u'\n';
        QCOMPARE(json.status, 0);
        QCOMPARE(json.err, named);
        QJsonParseError error;
        const QJsonObject order = QJsonDocument::fromJson(json.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QVERIFY(order[u"systems"_s].toArray().size() <= kMaxSystems);
        QCOMPARE(order[u"customer"_s][u"object_name"_s].toString(), read.customer.object_name);

        QCOMPARE(card.status, 0);
        QCOMPARE(card.err, named);
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.read(5) == "%PDF-");
    }

    // Line ends are only line ends: the CR-only file is the same order as the CR LF one.
    void crOnlyIsTheSameOrder() {
        const QStringList base = BaseLines();
        TOrder crLf;
        TOrder cr;
        ReadOrderLines(crLf, SplitLines(Bytes(base)));
        ReadOrderLines(cr, SplitLines(Bytes(base, "\r")));
        QVERIFY(cr == crLf);
        QCOMPARE(cr.customer.object_name, u"Школа №5"_s);
    }
};

QTEST_MAIN(TestHostileFiles)
#include "test_hostilefiles.moc"
