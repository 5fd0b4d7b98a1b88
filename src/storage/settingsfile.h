#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>

#include "common/linefile.h"
#include "storage/settingslines.h"

// The settings file: lines of key=value. Customer records of five lines each (Org_Name<i>,
// Phone<i>, Fax<i>, E-mail<i>, Name<i>), then a closing line N_ORDER=<number of the last complete
// order>. Keys match without regard to letter case, the first matching line wins; organisation and
// contact names compare exactly. How the lines are kept and found: TSettingsLines.

struct TContactDetails {
    QString phone;
    QString fax;
    QString email;

    bool operator==(const TContactDetails&) const = default;
};

class TSettingsFile {
public:
    enum Field { OrgName, Phone, Fax, Email, Name };
    static constexpr int kRecordLines = TSettingsLines::kRecordLines;
    static const QString kFileName;  // "Kvarel_Order.ini"

    TSettingsFile() = default;
    explicit TSettingsFile(const QStringList& lines) : lines_(lines) {}
    // The lines of a file's bytes: Windows-1251, each ended by CR LF, LF or CR. Files are at most
    // kMaxFileBytes long (2 GiB; the program's own would have millions of organisations); a longer
    // one gives no lines.
    static constexpr qint64 kMaxFileBytes = TSettingsLines::kMaxFileBytes;
    static TSettingsFile FromBytes(const QByteArray& bytes);

    // The file's bytes: every line in Windows-1251, ended by CR LF. Lines that were read are
    // written as they were read.
    QByteArray ToBytes() const { return lines_.ToBytes(); }
    QStringList Lines() const { return lines_.Lines(); }

    // (number of lines - 1) / 5: the closing line is never part of a record.
    int RecordCount() const { return lines_.RecordCount(); }

    // The value of the first line whose key is `key` (letter case ignored); empty when none.
    QString Value(const QString& key) const;
    QString RecordValue(int record, Field field) const;

    // The first record of the organisation (and contact person), or -1.
    int FindRecord(const QString& org) const;
    int FindRecord(const QString& org, const QString& name) const;

    QStringList ListOrganisations() const;
    QStringList ListContacts(const QString& org) const;

    // Phone, fax and e-mail of the organisation's first record; empty when no record carries it.
    TContactDetails FindContactDetails(const QString& org) const;

    qint32 NextOrderNumber() const;
    void SetOrderNumber(const QString& numberText);

    void AddOrganisation(const QString& org, const QString& phone, const QString& fax, const QString& email);
    void ChangeOrganisation(const QString& oldOrg, const QString& org, const QString& phone,
                            const QString& fax, const QString& email);
    void DeleteOrganisation(const QString& org);
    void AddContact(const QString& org, const QString& name);
    void ChangeContact(const QString& org, const QString& oldName, const QString& name);
    void DeleteContact(const QString& org, const QString& name);

private:
    using Text = settingstext::Text;

    explicit TSettingsFile(TSettingsLines lines) : lines_(std::move(lines)) {}
    Text RecordText(int record, Field field) const { return lines_.RecordValue(record, field); }
    void SetRecordValue(int record, Field field, const QString& value);

    TSettingsLines lines_;
};

// The settings file in the program folder. A missing file is a normal state.
namespace settings {

QString PathIn(const QString& folder);
bool Exists(const QString& folder);

// Loads the file; `exists` tells whether there was one (a missing file gives an empty list).
struct Loaded {
    FileResult result;
    bool exists = false;
    TSettingsFile file;
};
Loaded Load(const QString& folder);
FileResult Save(const QString& folder, const TSettingsFile& file);

// The changing operations that read the file afresh, change it and write it back.
FileResult StoreOrderNumber(const QString& folder, const QString& numberText);  // nothing without a file
FileResult AddOrganisation(const QString& folder, const QString& org, const QString& phone,
                           const QString& fax,
                           const QString& email);  // creates the file
FileResult AddContact(const QString& folder, const QString& org,
                      const QString& name);  // nothing without a file

}  // namespace settings
