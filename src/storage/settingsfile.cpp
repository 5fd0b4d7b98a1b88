/*
 * Reads and edits the settings file of customer records and the last order number, and loads and
 * saves it in the program folder. TSettingsFile keeps the lines in a TSettingsLines and addresses
 * each field by record index and Field. Lookups compare names through settingstext::Wanted against
 * the stored Text, decoding only what is returned. The functions in settings each load the file
 * afresh, change it in memory and write all of it back with Save.
 */
#include "storage/settingsfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <limits>

#include "common/decimal.h"

using settingstext::KeyOf;
using settingstext::Wanted;

using namespace Qt::StringLiterals;

namespace {

const QString kOrderNumberKey = u"N_ORDER"_s;

}  // namespace

const QString TSettingsFile::kFileName = u"Kvarel_Order.ini"_s;

TSettingsFile TSettingsFile::FromBytes(const QByteArray& bytes) {
    return TSettingsFile(TSettingsLines::FromBytes(bytes));
}

QString TSettingsFile::Value(const QString& key) const {
    return lines_.Value(key).ToString();
}

QString TSettingsFile::RecordValue(int record, Field field) const {
    return RecordText(record, field).ToString();
}

void TSettingsFile::SetRecordValue(int record, Field field, const QString& value) {
    lines_.SetValue(KeyOf(record, field), value);
}

int TSettingsFile::FindRecord(const QString& org) const {
    const Wanted wanted(org);
    const int n = RecordCount();
    for (int i = 0; i < n; ++i) {
        if (wanted.Equals(RecordText(i, OrgName))) {
            return i;
        }
    }
    return -1;
}

int TSettingsFile::FindRecord(const QString& org, const QString& name) const {
    const Wanted wantedOrg(org);
    const Wanted wantedName(name);
    const int n = RecordCount();
    for (int i = 0; i < n; ++i) {
        if (wantedOrg.Equals(RecordText(i, OrgName)) && wantedName.Equals(RecordText(i, Name))) {
            return i;
        }
    }
    return -1;
}

QStringList TSettingsFile::ListOrganisations() const {
    // Names are compared in the form they have, and only those listed are decoded.
    QStringList result;
    QSet<Text> seen;
    Text previous;
    const int n = RecordCount();
    for (int i = 0; i < n; ++i) {
        const Text org = RecordText(i, OrgName);
        // The records of an organisation usually follow each other: those need no lookup.
        if (org.size == 0 || (previous.size > 0 && org == previous)) {
            continue;
        }
        previous = org;
        const qsizetype before = seen.size();
        seen.insert(org);
        if (seen.size() > before) {
            result.append(org.ToString());
        }
    }
    return result;
}

QStringList TSettingsFile::ListContacts(const QString& org) const {
    QStringList result;
    const Wanted wanted(org);
    const int n = RecordCount();
    for (int i = 0; i < n; ++i) {
        if (wanted.Equals(RecordText(i, OrgName))) {
            const Text name = RecordText(i, Name);
            // Contacts with an empty name are left out, and a name found in two records of the
            // organisation is listed twice.
            if (name.size > 0) {
                result.append(name.ToString());
            }
        }
    }
    return result;
}

TContactDetails TSettingsFile::FindContactDetails(const QString& org) const {
    const int i = FindRecord(org);
    if (i < 0) {
        return {};  // never another organisation's details
    }
    return {RecordValue(i, Phone), RecordValue(i, Fax), RecordValue(i, Email)};
}

qint32 TSettingsFile::NextOrderNumber() const {
    const qint64 last = LenientToInt(Value(kOrderNumberKey));
    // The sum is taken in 64 bits and clamped, so a stored 2147483647 gives 2147483647 again
    // instead of wrapping to a negative number.
    return static_cast<qint32>(std::min<qint64>(last + 1, std::numeric_limits<qint32>::max()));
}

void TSettingsFile::SetOrderNumber(const QString& numberText) {
    // The number is stored as LenientToInt read it, formatted again by QString::number, not as it
    // was typed.
    lines_.SetValue(kOrderNumberKey, QString::number(LenientToInt(numberText)));
}

void TSettingsFile::AddOrganisation(const QString& org, const QString& phone, const QString& fax,
                                    const QString& email) {
    // The first line written into an empty file is the closing N_ORDER=0 line, so that
    // RecordCount, which leaves out the last line, counts the new record; with five record lines
    // and no closing line it would give (5 - 1) / 5 = 0.
    if (lines_.IsEmpty()) {
        lines_.SetValue(kOrderNumberKey, u"0"_s);
    }
    lines_.AppendRecord({org, phone, fax, email, QString()});
}

void TSettingsFile::AddContact(const QString& org, const QString& name) {
    if (lines_.IsEmpty()) {
        return;  // an empty file has no closing line: treated like a missing one
    }
    const int i = FindRecord(org);
    // With no record of the organisation, the new record holds only the contact's name. Otherwise
    // the stored organisation name and the first record's phone, fax and e-mail are copied into
    // it.
    if (i < 0) {
        lines_.AppendRecord({QString(), QString(), QString(), QString(), name});
        return;
    }
    lines_.AppendRecord(
        {RecordValue(i, OrgName), RecordValue(i, Phone), RecordValue(i, Fax), RecordValue(i, Email), name});
}

void TSettingsFile::ChangeOrganisation(const QString& oldOrg, const QString& org, const QString& phone,
                                       const QString& fax, const QString& email) {
    const Wanted old(oldOrg);
    const int n = RecordCount();
    // Every record of the old organisation is changed, not only the first, because each contact
    // record carries its own copy of the organisation's details.
    for (int i = 0; i < n; ++i) {
        if (!old.Equals(RecordText(i, OrgName))) {
            continue;
        }
        SetRecordValue(i, OrgName, org);
        SetRecordValue(i, Phone, phone);
        // An emptied fax or e-mail field keeps what was stored.
        if (!fax.isEmpty()) {
            SetRecordValue(i, Fax, fax);
        }
        if (!email.isEmpty()) {
            SetRecordValue(i, Email, email);
        }
    }
}

void TSettingsFile::ChangeContact(const QString& org, const QString& oldName, const QString& name) {
    const Wanted wantedOrg(org);
    const Wanted old(oldName);
    const int n = RecordCount();
    for (int i = 0; i < n; ++i) {
        // Each record matching both names is renamed, so duplicate contacts of one organisation
        // all change.
        if (wantedOrg.Equals(RecordText(i, OrgName)) && old.Equals(RecordText(i, Name))) {
            SetRecordValue(i, Name, name);
        }
    }
}

void TSettingsFile::DeleteOrganisation(const QString& org) {
    const int first = FindRecord(org);
    if (first < 0) {
        return;
    }
    // After the first deletion the records are renumbered, so every later record is found at its
    // position: all of the organisation's groups of five go in one pass.
    const Wanted wanted(org);
    lines_.RemoveRecords(first, [&wanted](const Text& orgName) { return wanted.Equals(orgName); });
}

void TSettingsFile::DeleteContact(const QString& org, const QString& name) {
    const int k = FindRecord(org, name);
    if (k < 0) {
        return;
    }
    // The predicate accepts no further record, so only record k, the first with this organisation
    // and name, is removed.
    lines_.RemoveRecords(k, [](const Text&) { return false; });
}

namespace settings {

QString PathIn(const QString& folder) {
    return QDir(folder).filePath(TSettingsFile::kFileName);
}

bool Exists(const QString& folder) {
    return QFileInfo::exists(PathIn(folder));
}

Loaded Load(const QString& folder) {
    Loaded loaded;
    // A missing file returns exists false with the default successful result and an empty
    // TSettingsFile; callers that must not create a file test exists.
    if (!Exists(folder)) {
        return loaded;
    }
    loaded.exists = true;
    QFile file(PathIn(folder));
    QByteArray bytes;
    loaded.result = OpenForReading(file);
    // The reported size is checked before reading, so an oversized file fails with its name and
    // nothing is read.
    if (loaded.result.ok && file.size() > TSettingsFile::kMaxFileBytes) {
        loaded.result =
            FileResult::Failure(u"Не удалось прочитать файл «%1»: файл слишком велик"_s.arg(file.fileName()));
    }
    if (loaded.result.ok) {
        loaded.result = ReadBytes(file, bytes);  // a file grown meanwhile beyond the limit gives no lines
    }
    if (loaded.result.ok) {
        loaded.file = TSettingsFile::FromBytes(bytes);
    }
    return loaded;
}

FileResult Save(const QString& folder, const TSettingsFile& file) {
    return WriteFileBytes(PathIn(folder), file.ToBytes());
}

FileResult StoreOrderNumber(const QString& folder, const QString& numberText) {
    Loaded loaded = Load(folder);
    // With no file, the default successful result is returned and nothing is written.
    if (!loaded.exists || !loaded.result.ok) {
        return loaded.result;
    }
    loaded.file.SetOrderNumber(numberText);
    return Save(folder, loaded.file);
}

FileResult AddOrganisation(const QString& folder, const QString& org, const QString& phone,
                           const QString& fax, const QString& email) {
    Loaded loaded = Load(folder);
    // A missing file is not an error here: the empty TSettingsFile receives its N_ORDER=0 line and
    // the record, and Save creates the file.
    if (!loaded.result.ok) {
        return loaded.result;
    }
    loaded.file.AddOrganisation(org, phone, fax, email);
    return Save(folder, loaded.file);
}

FileResult AddContact(const QString& folder, const QString& org, const QString& name) {
    Loaded loaded = Load(folder);
    if (!loaded.exists || !loaded.result.ok) {
        return loaded.result;
    }
    loaded.file.AddContact(org, name);
    return Save(folder, loaded.file);
}

}  // namespace settings
