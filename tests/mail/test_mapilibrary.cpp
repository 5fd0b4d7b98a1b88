/*
 * Checks how MapiLibraryPath finds a mail library path from two registry values and the
 * environment. The registry reader answers from a map keyed "key|value name", and Environment
 * covers three cases: a set variable, a variable set to an empty text, and an unset one. Each row
 * gives the default value of the mail clients' key, which names the client, and that client's
 * DllPath. The expected path is empty when no usable library is found.
 */
#include <QtTest>
#include <map>

#include "mail/mapilibrary.h"

using namespace Qt::StringLiterals;

namespace {

const std::string kClientKey = "SOFTWARE\\Clients\\Mail\\Client";

// Looks a registry value up by "key|value name"; what is not there reads as empty.
RegistryReader Registry(std::map<std::string, std::string> values) {
    // The map is captured by value, so the reader keeps working after Registry returns.
    return [values](const std::string& key, const std::string& valueName) {
        const auto found = values.find(key + "|" + valueName);
        return found == values.end() ? std::string() : found->second;
    };
}

// Keeps set-but-empty apart from unset. Empty yields an empty string, while any name other than
// ProgramFiles and Empty yields nullopt.
std::optional<std::string> Environment(const std::string& name) {
    if (name == "ProgramFiles") {
        return "C:\\Program Files";
    }
    if (name == "Empty") {
        return std::string();
    }
    return std::nullopt;
}

}  // namespace

class TestMapiLibrary : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resolves_data() {
        QTest::addColumn<QString>("client");  // default value of the mail clients' key
        QTest::addColumn<QString>("dllPath");
        QTest::addColumn<QString>("library");  // empty: no usable library
        QTest::newRow("plain path") << u"Client"_s << u"C:\\Mail\\mapi.dll"_s << u"C:\\Mail\\mapi.dll"_s;
        QTest::newRow("variable") << u"Client"_s << u"%ProgramFiles%\\Client\\mapi.dll"_s
                                  << u"C:\\Program Files\\Client\\mapi.dll"_s;
        QTest::newRow("variable set but empty") << u"Client"_s << u"%Empty%\\mapi.dll"_s << u"\\mapi.dll"_s;
        QTest::newRow("no separator after variable")
            << u"Client"_s << u"%ProgramFiles%mapi.dll"_s << u"C:\\Program Files\\mapi.dll"_s;
        // A backslash follows the expanded value when the rest does not start with one, so
        // "%ProgramFiles%" alone gives "C:\Program Files\".
        QTest::newRow("variable alone") << u"Client"_s << u"%ProgramFiles%"_s << u"C:\\Program Files\\"_s;
        // Only a reference at the start is expanded; the later %Empty% stays as written.
        QTest::newRow("only a leading reference") << u"Client"_s << u"%ProgramFiles%\\%Empty%\\mapi.dll"_s
                                                  << u"C:\\Program Files\\%Empty%\\mapi.dll"_s;
        QTest::newRow("unset variable") << u"Client"_s << u"%NoSuchVariable%\\mapi.dll"_s << QString();
        QTest::newRow("no second percent") << u"Client"_s << u"%ProgramFiles\\mapi.dll"_s << QString();
        QTest::newRow("no default client") << QString() << u"C:\\Mail\\mapi.dll"_s << QString();
        QTest::newRow("no DllPath") << u"Client"_s << QString() << QString();
        QTest::newRow("other client's key") << u"Other"_s << u"C:\\Mail\\mapi.dll"_s << QString();
    }
    void resolves() {
        QFETCH(QString, client);
        QFETCH(QString, dllPath);
        QFETCH(QString, library);
        // An empty value name reads the key's default value, hence the bare "|". DllPath is stored
        // only under the key ending in Client, so a row naming another client finds nothing.
        std::map<std::string, std::string> values{{"SOFTWARE\\Clients\\Mail|", client.toStdString()},
                                                  {kClientKey + "|DllPath", dllPath.toStdString()}};
        const std::string path = MapiLibraryPath(Registry(values), Environment);
        QCOMPARE(QString::fromStdString(path), library);
    }
};

QTEST_MAIN(TestMapiLibrary)
#include "test_mapilibrary.moc"
