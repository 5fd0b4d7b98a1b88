// The settings file keeps the bytes it loaded and writes unchanged lines back as they were read;
// these tests hold it to writing exactly what the lines say.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "storage/settingsfile.h"

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::function<void(TSettingsFile&)>)

namespace {

using Change = std::function<void(TSettingsFile&)>;

// ООО «Альфа», ЗАО «Бета» and a contact person, in Windows-1251.
const QByteArray kAlpha = "\xCE\xCE\xCE \xAB\xC0\xEB\xFC\xF4\xE0\xBB"_ba;
const QByteArray kBeta = "\xC7\xC0\xCE \xAB\xC1\xE5\xF2\xE0\xBB"_ba;
const QByteArray kIvan = "\xC8\xE2\xE0\xED"_ba;

QByteArray Record(int i, const QByteArray& org, const QByteArray& name, const char* end = "\r\n") {
    const QByteArray n = QByteArray::number(i);
    return "Org_Name" + n + '=' + org + end + "Phone" + n + "=1" + end + "Fax" + n + '=' + end + "E-mail" +
           n + '=' + end + "Name" + n + '=' + name + end;
}

}  // namespace

class TestSettingsBytes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writtenAsTheLinesSay_data();
    void writtenAsTheLinesSay();
    void recordsAreFoundByKeyWhereverTheyStand();
    void aFileTooLargeIsRefused();
};

void TestSettingsBytes::writtenAsTheLinesSay_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QByteArray>("written");

    const QByteArray three =
        Record(0, kAlpha, {}) + Record(1, kAlpha, kIvan) + Record(2, kBeta, {}) + "N_ORDER=7\r\n";
    QTest::newRow("unchanged") << three << Change() << three;
    QTest::newRow("LF, lone CR, no last line end")
        << Record(0, kAlpha, {}, "\n") + "N_ORDER=7\r" << Change() << Record(0, kAlpha, {}) + "N_ORDER=7\r\n";
    QTest::newRow("empty lines kept") << "a\n\nb\r\n\r\n\n"_ba << Change() << "a\r\n\r\nb\r\n\r\n\r\n"_ba;
    QTest::newRow("order number") << three << Change([](TSettingsFile& f) { f.SetOrderNumber(u"0012"_s); })
                                  << three.chopped(3) + "12\r\n";
    QTest::newRow("first organisation deleted: the rest renumbered")
        << three << Change([](TSettingsFile& f) { f.DeleteOrganisation(f.ListOrganisations().first()); })
        << Record(0, kBeta, {}) + "N_ORDER=7\r\n";
    QTest::newRow("last organisation deleted: the rest as read")
        << three << Change([](TSettingsFile& f) { f.DeleteOrganisation(f.ListOrganisations().last()); })
        << Record(0, kAlpha, {}) + Record(1, kAlpha, kIvan) + "N_ORDER=7\r\n";
    // Keys in other letter case, and lines without "=", take the keys of their positions.
    QTest::newRow("odd keys renumbered")
        << "org_name0=a\r\nPHONE0=1\r\nFax0\r\nE-mail0=\r\nName0=\r\n"_ba + Record(1, "b", {}) +
               "N_ORDER=1\r\n"
        << Change([](TSettingsFile& f) { f.DeleteContact(u"b"_s, QString()); })
        << Record(0, "a", {}) + "N_ORDER=1\r\n";
    // Every byte from 0x80 up (0x98 included) passes through untouched.
    QByteArray high;
    for (int b = 0x80; b <= 0xFF; ++b) {
        high += static_cast<char>(b);
    }
    QTest::newRow("bytes 0x80 to 0xFF")
        << Record(0, high, high) + "N_ORDER=1\r\n"
        << Change([](TSettingsFile& f) { f.AddContact(f.ListOrganisations().first(), u"Пётр"_s); })
        << Record(0, high, high) + Record(1, high, "\xCF\xB8\xF2\xF0"_ba) + "N_ORDER=1\r\n";
}

void TestSettingsBytes::writtenAsTheLinesSay() {
    QFETCH(QByteArray, file);
    QFETCH(Change, change);
    QFETCH(QByteArray, written);
    TSettingsFile settings = TSettingsFile::FromBytes(file);
    if (change) {
        change(settings);
    }
    QCOMPARE(settings.ToBytes(), written);
    // The lines as text say the same.
    QCOMPARE(TSettingsFile(settings.Lines()).ToBytes(), written);
}

void TestSettingsBytes::recordsAreFoundByKeyWhereverTheyStand() {
    // Record 1 is written before record 0, and a later line repeats a key of record 0.
    const TSettingsFile file =
        TSettingsFile::FromBytes(Record(1, "b", kIvan) + Record(0, "a", {}) + "ORG_NAME0=c\r\nN_ORDER=1\r\n");
    QCOMPARE(file.RecordValue(0, TSettingsFile::OrgName), u"a"_s);
    QCOMPARE(file.ListOrganisations(), (QStringList{u"a"_s, u"b"_s}));
    QCOMPARE(file.ListContacts(u"b"_s), QStringList{u"Иван"_s});
    QCOMPARE(file.FindRecord(u"b"_s, u"Иван"_s), 1);

    // Lines made in memory: "я" (U+044F) shares its low byte with "O" and is still no "O".
    TSettingsFile made(QStringList{u"\u044Frg_Name0=x"_s, u"Phone0=1"_s, u"Fax0="_s, u"E-mail0="_s,
                                   u"Name0="_s, u"N_ORDER=1"_s});
    QCOMPARE(made.RecordValue(0, TSettingsFile::OrgName), QString());
    made.AddOrganisation(u"y"_s, u"2"_s, QString(), QString());
    made.DeleteOrganisation(u"y"_s);
    QCOMPARE(made.Lines().first(), u"Org_Name0=x"_s);
}

void TestSettingsBytes::aFileTooLargeIsRefused() {
    QTemporaryDir dir;
    QFile file(settings::PathIn(dir.path()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(TSettingsFile::kMaxFileBytes + 1));  // sparse: nothing is written
    file.close();
    const settings::Loaded loaded = settings::Load(dir.path());
    QVERIFY(loaded.exists);
    QVERIFY(!loaded.result.ok);
    QVERIFY2(loaded.result.error.contains(u"слишком велик"_s), qPrintable(loaded.result.error));
    QCOMPARE(loaded.file.RecordCount(), 0);
}

QTEST_APPLESS_MAIN(TestSettingsBytes)
#include "test_settingsbytes.moc"
