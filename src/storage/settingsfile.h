#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "common/linefile.h"
#include "storage/settingstext.h"

// The settings file: lines of key=value. Customer records of five lines each (Org_Name<i>,
// Phone<i>, Fax<i>, E-mail<i>, Name<i>), then a closing line N_ORDER=<number of the last complete
// order>. Keys match without regard to letter case, the first matching line wins; organisation and
// contact names compare exactly.
//
// A loaded file keeps its bytes: its lines point into them, are decoded only when a value is asked
// for and are written back as they were read. Lines made by a change keep their text beside. The
// lines are indexed once per load (and after each change), so that no lookup rescans them: record
// keys (a prefix and a record number) by number and field, every other key by its lower-case text;
// records whose lines carry the keys of their positions, as the program writes them, need no index.

struct TContactDetails {
    QString phone;
    QString fax;
    QString email;

    bool operator==(const TContactDetails&) const = default;
};

class TSettingsFile {
public:
    enum Field { OrgName, Phone, Fax, Email, Name };
    static constexpr int kRecordLines = 5;
    static const QString kFileName;  // "Kvarel_Order.ini"

    TSettingsFile() = default;
    explicit TSettingsFile(const QStringList& lines);
    // The lines of a file's bytes: Windows-1251, each ended by CR LF, LF or CR. Files are at most
    // kMaxFileBytes long (2 GiB; the program's own would have millions of organisations); a longer
    // one gives no lines.
    static constexpr qint64 kMaxFileBytes = 0x7FFF'FFFF;
    static TSettingsFile FromBytes(const QByteArray& bytes);

    // The file's bytes: every line in Windows-1251, ended by CR LF. Lines that were read are
    // written as they were read.
    QByteArray ToBytes() const;
    QStringList Lines() const;

    // (number of lines - 1) / 5: the closing line is never part of a record.
    int RecordCount() const;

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

    static QString KeyOf(int record, Field field);

private:
    using Text = settingstext::Text;

    // Eight bytes a line: a big directory has hundreds of thousands of them.
    struct Line {
        quint32 start = 0;  // where its text begins: in bytes_, or from bytes_.size() on in made_
        quint32 size : 31 = 0;
        // The line carries the key of its position (record = position / 5, field = position % 5)
        // and its text is only its value. Renumbering makes lines so, and whatever moves lines
        // afterwards moves whole records and renumbers.
        quint32 positional : 1 = 0;
    };

    Text TextOf(const Line& line) const;
    Text ValueOf(const Line& line) const;
    QString StringOf(int line) const;
    Line MadeLine(const QString& text);
    bool RecordIsPositional(int record, const settingstext::RecordNumber& number) const;
    void Reindex();
    void IndexLine(int line);           // unless an earlier line carries its key
    int LineOf(QStringView key) const;  // -1 when no line carries the key
    int RecordLine(int record, Field field) const;
    Text RecordText(int record, Field field) const;
    void SetValue(const QString& key, const QString& value);
    void AppendRecord(const std::array<QString, kRecordLines>& values);
    void Renumber();

    // Lines point into these two by position; both only ever grow, so a view taken from them is
    // valid until the next line is made.
    QByteArray bytes_;  // the file as loaded
    QString made_;      // the text of every line made since, one after the other
    std::vector<Line> lines_;
    // The first records, whose lines all carry the keys of their positions as they come first: they
    // need no index.
    int positional_ = 0;
    // [record - positional_][field] -> first line carrying the key, -1 when none; for records up to
    // one beyond what the lines hold.
    std::vector<std::array<int, kRecordLines>> recordIndex_;
    QHash<QString, int> otherIndex_;  // lower-case key -> first line, for all other keys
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
