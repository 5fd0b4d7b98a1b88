#include "storage/settingsfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringView>
#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "common/decimal.h"

using settingstext::ParseRecordKey;
using settingstext::RecordKey;
using settingstext::RecordNumber;
using settingstext::Text;
using settingstext::Wanted;

namespace {

const QString kOrderNumberKey = QStringLiteral("N_ORDER");

constexpr std::array<int, TSettingsFile::kRecordLines> kNoLines = {-1, -1, -1, -1, -1};

}  // namespace

const QString TSettingsFile::kFileName = QStringLiteral("Kvarel_Order.ini");

TSettingsFile::TSettingsFile(const QStringList& lines) {
    lines_.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString& line : lines) {
        lines_.push_back(MadeLine(line));
    }
    Reindex();
}

TSettingsFile TSettingsFile::FromBytes(const QByteArray& bytes) {
    TSettingsFile file;
    if (bytes.size() > kMaxFileBytes) {
        return file;
    }
    file.bytes_ = bytes;
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    // Room for lines of sixteen bytes on average, more than real files need.
    file.lines_.reserve(static_cast<std::size_t>(size / 16 + 1));
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = settingstext::LineEnd(data, start, size);
        file.lines_.push_back({static_cast<quint32>(start), static_cast<quint32>(end - start)});
        if (end + 1 < size && data[end] == '\r' && data[end + 1] == '\n') {
            ++end;
        }
        start = end + 1;
    }
    file.Reindex();
    return file;
}

int TSettingsFile::RecordCount() const {
    return lines_.empty() ? 0 : static_cast<int>((lines_.size() - 1) / 5);
}

QString TSettingsFile::KeyOf(int record, Field field) {
    return QString::fromLatin1(settingstext::kPrefixes[field]) + QString::number(record);
}

TSettingsFile::Text TSettingsFile::TextOf(const Line& line) const {
    if (line.size == 0) {
        return {};
    }
    if (line.start < bytes_.size()) {
        return {bytes_.constData() + line.start, line.size, true};
    }
    return Text::Of(QStringView(made_).sliced(line.start - bytes_.size(), line.size));
}

TSettingsFile::Text TSettingsFile::ValueOf(const Line& line) const {
    const Text text = TextOf(line);
    if (line.positional) {
        return text;
    }
    const qsizetype eq = text.FindEquals();
    return eq < 0 ? Text() : text.Sliced(eq + 1);
}

QString TSettingsFile::StringOf(int index) const {
    const Line& line = lines_[static_cast<std::size_t>(index)];
    if (!line.positional) {
        return TextOf(line).ToString();
    }
    return KeyOf(index / kRecordLines, Field(index % kRecordLines)) + u'=' + TextOf(line).ToString();
}

TSettingsFile::Line TSettingsFile::MadeLine(const QString& text) {
    // Positions are 32 bits and sizes 31: made text beyond that (a directory never comes near) is cut.
    const qsizetype start = bytes_.size() + made_.size();
    const qsizetype size = std::clamp<qsizetype>(std::numeric_limits<quint32>::max() - start, 0,
                                                 std::min<qsizetype>(text.size(), kMaxFileBytes));
    made_.append(QStringView(text).first(size));
    return {static_cast<quint32>(std::min<qsizetype>(start, std::numeric_limits<quint32>::max())),
            static_cast<quint32>(size)};
}

QByteArray TSettingsFile::ToBytes() const {
    // Lines read from the file go out as they came in: runs of them that followed each other with
    // CR LF are copied in one piece, and an unchanged file is its own bytes.
    const char* in = bytes_.constData();
    const auto readWithCrLf = [&](const Line& line) {
        const qsizetype end = qsizetype{line.start} + line.size;
        return !line.positional && line.start < bytes_.size() && end + 1 < bytes_.size() && in[end] == '\r' &&
               in[end + 1] == '\n';
    };
    qsizetype size = 0;
    bool unchanged = true;
    for (const Line& line : lines_) {
        unchanged = unchanged && readWithCrLf(line) && line.start == size;
        // A character becomes at most one byte; a key is a prefix, at most ten digits and "=".
        size += line.size + 2 + (line.positional ? 20 : 0);
    }
    if (unchanged && size == bytes_.size()) {
        return bytes_;
    }

    QByteArray bytes(size, Qt::Uninitialized);
    char* out = bytes.data();
    qsizetype runStart = 0;
    qsizetype runEnd = 0;
    const auto flush = [&] {
        if (runEnd > runStart) {
            std::memcpy(out, in + runStart, static_cast<std::size_t>(runEnd - runStart));
            out += runEnd - runStart;
        }
        runStart = runEnd = 0;
    };
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (readWithCrLf(line)) {
            if (runEnd != line.start) {
                flush();
                runStart = line.start;
            }
            runEnd = qsizetype{line.start} + line.size + 2;
            continue;
        }
        flush();
        if (line.positional) {
            out = RecordNumber::WriteKey(out, static_cast<int>(i % kRecordLines),
                                         static_cast<quint32>(i / kRecordLines));
        }
        out = TextOf(line).EncodeTo(out);
        *out++ = '\r';
        *out++ = '\n';
    }
    flush();
    bytes.truncate(out - bytes.constData());
    return bytes;
}

QStringList TSettingsFile::Lines() const {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(lines_.size()));
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        lines.append(StringOf(i));
    }
    return lines;
}

bool TSettingsFile::RecordIsPositional(int record, const RecordNumber& number) const {
    for (int f = 0; f < kRecordLines; ++f) {
        const Line& line = lines_[static_cast<std::size_t>(record) * kRecordLines + f];
        if (!line.positional && !number.StartsLine(TextOf(line), f)) {
            return false;
        }
    }
    return true;
}

void TSettingsFile::Reindex() {
    // Lines spelt as the program writes them are recognised by comparing with the key of their
    // position rather than parsed.
    const int records = RecordCount();
    RecordNumber number;
    positional_ = 0;
    while (positional_ < records && RecordIsPositional(positional_, number)) {
        ++positional_;
        number.Increment();
    }
    // Records up to one beyond what the lines can hold, so that every record of the file and one
    // appended after it are looked up by number.
    recordIndex_.assign(lines_.size() / kRecordLines + 1 - static_cast<std::size_t>(positional_), kNoLines);
    otherIndex_.clear();
    for (int i = positional_ * kRecordLines; i < static_cast<int>(lines_.size()); ++i) {
        IndexLine(i);
    }
}

void TSettingsFile::IndexLine(int index) {
    const Line& line = lines_[static_cast<std::size_t>(index)];
    RecordKey recordKey{index % kRecordLines, index / kRecordLines};
    Text key = TextOf(line);
    if (!line.positional) {
        key.size = key.FindEquals();
        if (key.size < 0) {
            return;
        }
        recordKey = ParseRecordKey(key);
    }
    if (recordKey.field >= 0 && recordKey.record < positional_) {
        return;  // the record's own line comes first
    }
    const int slot = recordKey.record - positional_;
    if (recordKey.field >= 0 && slot < static_cast<int>(recordIndex_.size())) {
        int& first = recordIndex_[static_cast<std::size_t>(slot)][recordKey.field];
        if (first < 0) {
            first = index;
        }
        return;
    }
    const QString lowerKey =
        (line.positional ? KeyOf(recordKey.record, Field(recordKey.field)) : key.ToString()).toLower();
    if (!otherIndex_.contains(lowerKey)) {
        otherIndex_.insert(lowerKey, index);
    }
}

int TSettingsFile::LineOf(QStringView key) const {
    const RecordKey recordKey = ParseRecordKey(Text::Of(key));
    if (recordKey.field >= 0) {
        if (recordKey.record < positional_) {
            return recordKey.record * kRecordLines + recordKey.field;
        }
        const int slot = recordKey.record - positional_;
        if (slot < static_cast<int>(recordIndex_.size())) {
            return recordIndex_[static_cast<std::size_t>(slot)][recordKey.field];
        }
    }
    return otherIndex_.value(key.toString().toLower(), -1);
}

int TSettingsFile::RecordLine(int record, Field field) const {
    if (record >= 0 && record < positional_) {
        return record * kRecordLines + field;
    }
    const int slot = record - positional_;
    if (record >= 0 && slot < static_cast<int>(recordIndex_.size())) {
        return recordIndex_[static_cast<std::size_t>(slot)][field];
    }
    return LineOf(KeyOf(record, field));
}

TSettingsFile::Text TSettingsFile::RecordText(int record, Field field) const {
    const int line = RecordLine(record, field);
    return line < 0 ? Text() : ValueOf(lines_[static_cast<std::size_t>(line)]);
}

QString TSettingsFile::Value(const QString& key) const {
    const int line = LineOf(key);
    return line < 0 ? QString() : ValueOf(lines_[static_cast<std::size_t>(line)]).ToString();
}

QString TSettingsFile::RecordValue(int record, Field field) const {
    return RecordText(record, field).ToString();
}

void TSettingsFile::SetValue(const QString& key, const QString& value) {
    const int line = LineOf(key);
    if (line >= 0) {
        // The same key, perhaps in another letter case: the index stays as it is.
        lines_[static_cast<std::size_t>(line)] = MadeLine(key + u'=' + value);
    } else {
        lines_.push_back(MadeLine(key + u'=' + value));
        IndexLine(static_cast<int>(lines_.size() - 1));
    }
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
    return static_cast<qint32>(std::min<qint64>(last + 1, std::numeric_limits<qint32>::max()));
}

void TSettingsFile::SetOrderNumber(const QString& numberText) {
    SetValue(kOrderNumberKey, QString::number(LenientToInt(numberText)));
}

void TSettingsFile::AppendRecord(const std::array<QString, kRecordLines>& values) {
    // The new record goes in before the closing line, which stays last.
    const int n = RecordCount();
    const Line closing = lines_.back();
    lines_.pop_back();
    for (int f = 0; f < kRecordLines; ++f) {
        lines_.push_back(MadeLine(KeyOf(n, static_cast<Field>(f)) + u'=' + values[f]));
    }
    lines_.push_back(closing);
    Reindex();
}

void TSettingsFile::AddOrganisation(const QString& org, const QString& phone, const QString& fax,
                                    const QString& email) {
    if (lines_.empty()) {
        lines_.push_back(MadeLine(kOrderNumberKey + QStringLiteral("=0")));
    }
    AppendRecord({org, phone, fax, email, QString()});
}

void TSettingsFile::AddContact(const QString& org, const QString& name) {
    if (lines_.empty()) {
        return;  // an empty file has no closing line: treated like a missing one
    }
    const int i = FindRecord(org);
    if (i < 0) {
        AppendRecord({QString(), QString(), QString(), QString(), name});
        return;
    }
    AppendRecord(
        {RecordValue(i, OrgName), RecordValue(i, Phone), RecordValue(i, Fax), RecordValue(i, Email), name});
}

void TSettingsFile::ChangeOrganisation(const QString& oldOrg, const QString& org, const QString& phone,
                                       const QString& fax, const QString& email) {
    const Wanted old(oldOrg);
    const int n = RecordCount();
    for (int i = 0; i < n; ++i) {
        if (!old.Equals(RecordText(i, OrgName))) {
            continue;
        }
        SetValue(KeyOf(i, OrgName), org);
        SetValue(KeyOf(i, Phone), phone);
        // An emptied fax or e-mail field keeps what was stored.
        if (!fax.isEmpty()) {
            SetValue(KeyOf(i, Fax), fax);
        }
        if (!email.isEmpty()) {
            SetValue(KeyOf(i, Email), email);
        }
    }
}

void TSettingsFile::ChangeContact(const QString& org, const QString& oldName, const QString& name) {
    const Wanted wantedOrg(org);
    const Wanted old(oldName);
    const int n = RecordCount();
    for (int i = 0; i < n; ++i) {
        if (wantedOrg.Equals(RecordText(i, OrgName)) && old.Equals(RecordText(i, Name))) {
            SetValue(KeyOf(i, Name), name);
        }
    }
}

void TSettingsFile::Renumber() {
    // Each record line keeps its value and takes the key of its position. Lines that already spell
    // it stay as they are (so that they are written as they were read); in the others the key is
    // not spelt out: writing puts it together.
    const int records = RecordCount();
    RecordNumber number;
    for (int i = 0; i < records * kRecordLines; ++i) {
        Line& line = lines_[static_cast<std::size_t>(i)];
        const int field = i % kRecordLines;
        if (!line.positional && !number.StartsLine(TextOf(line), field)) {
            const qsizetype eq = TextOf(line).FindEquals();
            line.start += static_cast<quint32>(eq + 1);  // no "=": an empty value
            line.size = eq < 0 ? 0 : line.size - static_cast<quint32>(eq + 1);
            line.positional = 1;
        }
        if (field == kRecordLines - 1) {
            number.Increment();
        }
    }
    positional_ = records;
    recordIndex_.assign(lines_.size() / kRecordLines + 1 - static_cast<std::size_t>(records), kNoLines);
    otherIndex_.clear();
    for (int i = records * kRecordLines; i < static_cast<int>(lines_.size()); ++i) {
        IndexLine(i);
    }
}

void TSettingsFile::DeleteOrganisation(const QString& org) {
    const int first = FindRecord(org);
    if (first < 0) {
        return;
    }
    // After the first deletion the records are renumbered, so every later record is found at its
    // position: drop all of the organisation's groups of five in one pass, then renumber once.
    const Wanted wanted(org);
    const int n = RecordCount();
    const auto linesOf = [this](int record) {
        return lines_.begin() + std::ptrdiff_t{record} * kRecordLines;
    };
    auto kept = linesOf(first);  // the records kept move up in place
    for (int k = first + 1; k < n; ++k) {
        if (!wanted.Equals(ValueOf(*linesOf(k)))) {
            kept = std::copy(linesOf(k), linesOf(k + 1), kept);
        }
    }
    kept = std::copy(linesOf(n), lines_.end(), kept);
    lines_.erase(kept, lines_.end());
    Renumber();
}

void TSettingsFile::DeleteContact(const QString& org, const QString& name) {
    const int k = FindRecord(org, name);
    if (k < 0) {
        return;
    }
    const auto start = lines_.begin() + std::ptrdiff_t{k} * kRecordLines;
    lines_.erase(start, start + kRecordLines);
    Renumber();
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
    if (!Exists(folder)) {
        return loaded;
    }
    loaded.exists = true;
    QFile file(PathIn(folder));
    QByteArray bytes;
    loaded.result = OpenForReading(file);
    if (loaded.result.ok && file.size() > TSettingsFile::kMaxFileBytes) {
        loaded.result = FileResult::Failure(
            QStringLiteral("Не удалось прочитать файл «%1»: файл слишком велик").arg(file.fileName()));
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
    if (!loaded.exists || !loaded.result.ok) {
        return loaded.result;
    }
    loaded.file.SetOrderNumber(numberText);
    return Save(folder, loaded.file);
}

FileResult AddOrganisation(const QString& folder, const QString& org, const QString& phone,
                           const QString& fax, const QString& email) {
    Loaded loaded = Load(folder);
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
