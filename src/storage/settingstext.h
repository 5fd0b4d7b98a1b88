#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <array>
#include <string_view>

// The pieces TSettingsFile is built from, so that a big directory loads without a string per line:
// views of its text, which is either the file's Windows-1251 bytes as read or characters made in
// memory, and the scanning of lines and keys.
namespace settingstext {

constexpr int kFields = 5;
// The key prefixes of a record's five lines, in their order.
inline constexpr std::array<std::string_view, kFields> kPrefixes = {"Org_Name", "Phone", "Fax", "E-mail",
                                                                    "Name"};

// The key of `field` of `record`, as the program writes it: "Phone12".
QString KeyOf(int record, int field);

// A stretch of text, not owned.
struct Text {
    const void* data = nullptr;
    qsizetype size = 0;
    bool bytes = false;  // Windows-1251 bytes; otherwise QChars

    static Text Of(QStringView chars) { return {chars.data(), chars.size(), false}; }
    Text Sliced(qsizetype from) const;
    // The position of the first "=", or -1.
    qsizetype FindEquals() const;
    QString ToString() const;
    // Writes the text in Windows-1251 (at most `size` bytes); returns the end.
    char* EncodeTo(char* out) const;
};

bool operator==(const Text& a, const Text& b);
// Equal texts hash alike, whichever form they are in.
size_t qHash(const Text& text, size_t seed = 0);

// A name to compare texts with, exactly. Every byte decodes to a character that encodes back to
// it, so decoded bytes equal the name exactly when the bytes equal its encoding; a name the code
// page cannot hold equals no bytes of a file.
class Wanted {
public:
    explicit Wanted(const QString& name);
    bool Equals(const Text& text) const;

private:
    const QString& name_;
    bool encodable_;
    QByteArray bytes_;
};

// A key as a record key: one of the five prefixes in any letter case, then a record number in
// decimal without leading zeros; field -1 when it is not one.
struct RecordKey {
    int field = -1;
    int record = -1;
};
RecordKey ParseRecordKey(const Text& key);

// The end of the line that starts at `from`: the first CR or LF, or `size`.
qsizetype LineEnd(const char* bytes, qsizetype from, qsizetype size);

// A record number in decimal, counted up one by one, to recognise keys spelt as the program writes
// them without parsing them.
class RecordNumber {
public:
    void Increment();
    // True when the line starts with the prefix of `field`, this number and "=".
    bool StartsLine(const Text& line, int field) const;
    // Writes prefix of `field`, number and "="; returns the end.
    static char* WriteKey(char* out, int field, quint32 record);

private:
    char digits_[10] = {'0'};
    int size_ = 1;
};

}  // namespace settingstext
