#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <functional>
#include <vector>

#include "storage/settingstext.h"

// The lines of a settings file as TSettingsFile keeps them, and their index: lines of key=value,
// every five from the first a record, the last line closing the file. Keys match without regard to
// letter case, the first matching line wins.
//
// A loaded file keeps its bytes: its lines point into them, are decoded only when a value is asked
// for and are written back as they were read. Lines made by a change keep their text beside. The
// lines are indexed once per load (and after each change), so that no lookup rescans them: record
// keys (a prefix and a record number) by number and field, every other key by its lower-case text;
// records whose lines carry the keys of their positions, as the program writes them, need no index.
class TSettingsLines {
public:
    using Text = settingstext::Text;
    static constexpr int kRecordLines = settingstext::kFields;
    // Files are at most this long (2 GiB; the program's own would have millions of organisations).
    static constexpr qint64 kMaxFileBytes = 0x7FFF'FFFF;

    TSettingsLines() = default;
    explicit TSettingsLines(const QStringList& lines);
    // The lines of a file's bytes: Windows-1251, each ended by CR LF, LF or CR. A file longer than
    // kMaxFileBytes gives no lines.
    static TSettingsLines FromBytes(const QByteArray& bytes);

    // Every line in Windows-1251, ended by CR LF; lines that were read go out as they were read.
    QByteArray ToBytes() const;
    QStringList Lines() const;

    bool IsEmpty() const { return lines_.empty(); }
    // (number of lines - 1) / 5: the closing line is never part of a record.
    int RecordCount() const;

    // The value of the first line whose key is `key`; of the first line carrying the key of
    // `field` of `record`; of the line at the record's first position. Empty when there is none.
    Text Value(QStringView key) const;
    Text RecordValue(int record, int field) const;
    Text FirstLineValue(int record) const;

    // Gives the first line carrying `key` the value, or appends a line when none does.
    void SetValue(const QString& key, const QString& value);
    // Appends a record before the closing line, which stays last.
    void AppendRecord(const std::array<QString, kRecordLines>& values);
    // Removes record `first` and every later one whose FirstLineValue `alsoRemoved` picks, then
    // gives the records left the keys of their positions.
    void RemoveRecords(int first, const std::function<bool(const Text&)>& alsoRemoved);

private:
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
    Text ValueOf(int line) const;  // empty for -1
    QString StringOf(int line) const;
    Line MadeLine(const QString& text);
    bool RecordIsPositional(int record, const settingstext::RecordNumber& number) const;
    void Reindex();
    void IndexRest();                   // every line after the positional records
    void IndexLine(int line);           // unless an earlier line carries its key
    int LineOf(QStringView key) const;  // -1 when no line carries the key
    int RecordLine(int record, int field) const;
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
