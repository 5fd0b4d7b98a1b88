// The customer directory far beyond real use: 10,000 organisations with three contact persons each
// (40,000 records, 200,001 lines), and a tenth of that to show that the cost grows linearly. Every
// operation is timed as the program does it: load the file, operate, write the file. Its baselines
// read and write the same file's bytes, once without parsing ("raw") and once with only the
// Windows-1251 decoding and encoding in between ("decode").
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "common/cp1251.h"
#include "common/linefile.h"
#include "paired.h"
#include "storage/settingsfile.h"

using namespace Qt::StringLiterals;

namespace {

// Each organisation gets its own record plus three contact records, four in all: 10,000
// organisations make 40,000 records.
constexpr int kContactsEach = 3;
// Passed on as the pair's target: the operation may take at most three times each baseline.
constexpr double kTarget = 3;

// Each index gives a distinct name, so the middle name matches exactly one organisation.
QString OrgName(int i) {
    return u"ООО «Организация %1»"_s.arg(i);
}

QStringList DirectoryLines(int organisations) {
    QStringList lines;
    // Organisations × 4 records × kRecordLines, plus one for the final order number line; the loop
    // writes five lines a record, so 10,000 organisations give 10,000 × 4 × 5 + 1 = 200,001 lines.
    lines.reserve(qsizetype{organisations} * (kContactsEach + 1) * TSettingsFile::kRecordLines + 1);
    // Record numbers run on across organisations, so keys go from Org_Name0 to Org_Name39999 for
    // 10,000 of them.
    int record = 0;
    for (int org = 0; org < organisations; ++org) {
        for (int c = 0; c <= kContactsEach; ++c, ++record) {
            const QString n = QString::number(record);
            lines << u"Org_Name"_s + n + u'=' + OrgName(org) << u"Phone"_s + n + u"=(000) 111-22-33"_s
                  << u"Fax"_s + n + u"=(000) 111-22-34"_s << u"E-mail"_s + n + u"=info@example.ru"_s
                  << u"Name"_s + n + u'=' + (c == 0 ? QString() : u"Контактное лицо %1"_s.arg(c));
        }
    }
    lines << u"N_ORDER=1234"_s;
    return lines;
}

// A program folder holding the directory of one size; the bytes are put back before every timed run.
struct Directory {
    // The bytes are built once; middle is OrgName(organisations / 2), e.g. OrgName(500) for 1,000.
    explicit Directory(int organisations)
        : bytes(JoinLines(DirectoryLines(organisations))), middle(OrgName(organisations / 2)) {
        // Writing at construction means the file exists before the first timed run.
        Restore();
    }

    QString Folder() const { return dir.path(); }
    QString Path() const { return settings::PathIn(dir.path()); }
    void Restore() const {
        QFile file(Path());
        // Truncate drops any longer content a previous run left; a short write stops the
        // benchmark.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
            qFatal("cannot write %s", qPrintable(Path()));
        }
    }

    QTemporaryDir dir;
    QByteArray bytes;
    QString middle;  // the organisation in the middle of the file
};

const Directory& DirectoryOf(int organisations) {
    // One directory per size, built on first use and kept until the process ends, so all
    // benchmarks of one size share the same folder and bytes.
    static std::map<int, std::unique_ptr<Directory>> made;
    std::unique_ptr<Directory>& directory = made[organisations];
    if (!directory) {
        directory = std::make_unique<Directory>(organisations);
    }
    return *directory;
}

// The file's bytes with no decoding; any failure to open or read stops the benchmark.
QByteArray ReadRaw(const QString& path) {
    QFile file(path);
    QByteArray bytes;
    if (!OpenForReading(file).ok || !ReadBytes(file, bytes).ok) {
        qFatal("cannot read %s", qPrintable(path));
    }
    return bytes;
}

void Check(const FileResult& result) {
    if (!result.ok) {
        qFatal("%s", qPrintable(result.error));
    }
}

// Load, `change` the loaded file, write it back.
template <typename Change>
void LoadChangeSave(const QString& folder, Change change) {
    // The whole file is loaded and written back on every run, so each timed operation pays both
    // file passes, as the baselines do.
    settings::Loaded loaded = settings::Load(folder);
    Check(loaded.result);
    change(loaded.file);
    Check(settings::Save(folder, loaded.file));
}

void RunSettings(benchmark::State& state, Paired::Step operation) {
    // range(0) is the organisation count given by Arg.
    const Directory& d = DirectoryOf(static_cast<int>(state.range(0)));
    const QString path = d.Path();
    Paired pair;
    pair.operation = std::move(operation);
    pair.baselines = {
        {"raw", [path] { Check(WriteFileBytes(path, ReadRaw(path))); }},
        {"decode", [path] { Check(WriteFileBytes(path, cp1251::Encode(cp1251::Decode(ReadRaw(path))))); }},
    };
    // Runs before every job, baselines included, so an added contact or a deleted organisation
    // never carries into the next run.
    pair.prepare = [&d] { d.Restore(); };
    pair.target = kTarget;
    RunPaired(state, pair);
}

void BM_SettingsLoad(benchmark::State& state) {
    const QString folder = DirectoryOf(static_cast<int>(state.range(0))).Folder();
    // An empty change: load and save alone.
    RunSettings(state, [folder] { LoadChangeSave(folder, [](TSettingsFile&) {}); });
}

void BM_SettingsListOrganisations(benchmark::State& state) {
    const QString folder = DirectoryOf(static_cast<int>(state.range(0))).Folder();
    RunSettings(state, [folder] {
        LoadChangeSave(folder,
                       [](TSettingsFile& file) { benchmark::DoNotOptimize(file.ListOrganisations()); });
    });
}

void BM_SettingsListContacts(benchmark::State& state) {
    const Directory& d = DirectoryOf(static_cast<int>(state.range(0)));
    // Folder and name are captured by value in the operation; the inner lambda's reference to org
    // lives only while that operation runs.
    RunSettings(state, [folder = d.Folder(), org = d.middle] {
        LoadChangeSave(folder,
                       [&org](TSettingsFile& file) { benchmark::DoNotOptimize(file.ListContacts(org)); });
    });
}

void BM_SettingsFindContactDetails(benchmark::State& state) {
    const Directory& d = DirectoryOf(static_cast<int>(state.range(0)));
    RunSettings(state, [folder = d.Folder(), org = d.middle] {
        LoadChangeSave(
            folder, [&org](TSettingsFile& file) { benchmark::DoNotOptimize(file.FindContactDetails(org)); });
    });
}

void BM_SettingsAddContact(benchmark::State& state) {
    const Directory& d = DirectoryOf(static_cast<int>(state.range(0)));
    RunSettings(state, [folder = d.Folder(), org = d.middle] {
        // AddContact is called whole rather than through LoadChangeSave, so any loading and saving
        // is its own.
        Check(settings::AddContact(folder, org, u"Новое лицо"_s));
    });
}

void BM_SettingsChangeOrganisation(benchmark::State& state) {
    const Directory& d = DirectoryOf(static_cast<int>(state.range(0)));
    RunSettings(state, [folder = d.Folder(), org = d.middle] {
        LoadChangeSave(folder, [&org](TSettingsFile& file) {
            file.ChangeOrganisation(org, u"ООО «Новое имя»"_s, u"(000) 999-99-99"_s, QString(),
                                    u"new@example.ru"_s);
        });
    });
}

void BM_SettingsDeleteOrganisation(benchmark::State& state) {
    const Directory& d = DirectoryOf(static_cast<int>(state.range(0)));
    RunSettings(state, [folder = d.Folder(), org = d.middle] {
        // Each run deletes the middle organisation from the full file, since prepare has put the
        // file back.
        LoadChangeSave(folder, [&org](TSettingsFile& file) { file.DeleteOrganisation(org); });
    });
}

void BM_SettingsStoreOrderNumber(benchmark::State& state) {
    const QString folder = DirectoryOf(static_cast<int>(state.range(0))).Folder();
    RunSettings(state, [folder] { Check(settings::StoreOrderNumber(folder, u"1235"_s)); });
}

// The load alone against the read alone: what parsing and indexing cost beside the file system.
void BM_SettingsLoadOnly(benchmark::State& state) {
    const Directory& d = DirectoryOf(static_cast<int>(state.range(0)));
    Paired pair;
    // Nothing is written here, and no target is set, so the target counter reports 0.
    pair.operation = [folder = d.Folder()] {
        const settings::Loaded loaded = settings::Load(folder);
        Check(loaded.result);
        benchmark::DoNotOptimize(loaded);
    };
    pair.baselines = {
        {"raw", [path = d.Path()] { benchmark::DoNotOptimize(ReadRaw(path)); }},
        {"decode", [path = d.Path()] { benchmark::DoNotOptimize(cp1251::Decode(ReadRaw(path))); }},
    };
    RunPaired(state, pair);
}

// Each benchmark runs at 1,000 and 10,000 organisations; comparing the two shows how the cost
// grows.
#define SETTINGS_BENCHMARK(name) \
    BENCHMARK(name)->Arg(1'000)->Arg(10'000)->UseManualTime()->Unit(benchmark::kMillisecond)

SETTINGS_BENCHMARK(BM_SettingsLoad);
SETTINGS_BENCHMARK(BM_SettingsListOrganisations);
SETTINGS_BENCHMARK(BM_SettingsListContacts);
SETTINGS_BENCHMARK(BM_SettingsFindContactDetails);
SETTINGS_BENCHMARK(BM_SettingsAddContact);
SETTINGS_BENCHMARK(BM_SettingsChangeOrganisation);
SETTINGS_BENCHMARK(BM_SettingsDeleteOrganisation);
SETTINGS_BENCHMARK(BM_SettingsStoreOrderNumber);
SETTINGS_BENCHMARK(BM_SettingsLoadOnly);

}  // namespace
