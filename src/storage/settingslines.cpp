#include "storage/settingslines.h"

#include <algorithm>
#include <cstring>
#include <limits>

using settingstext::KeyOf;
using settingstext::ParseRecordKey;
using settingstext::RecordKey;
using settingstext::RecordNumber;

namespace {

constexpr std::array<int, TSettingsLines::kRecordLines> kNoLines = {-1, -1, -1, -1, -1};

}  // namespace

TSettingsLines::TSettingsLines(const QStringList& lines) {
    lines_.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString& line : lines) {
        lines_.push_back(MadeLine(line));
    }
    Reindex();
}

TSettingsLines TSettingsLines::FromBytes(const QByteArray& bytes) {
    TSettingsLines file;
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

int TSettingsLines::RecordCount() const {
    return lines_.empty() ? 0 : static_cast<int>((lines_.size() - 1) / kRecordLines);
}

TSettingsLines::Text TSettingsLines::TextOf(const Line& line) const {
    if (line.size == 0) {
        return {};
    }
    if (line.start < bytes_.size()) {
        return {bytes_.constData() + line.start, line.size, true};
    }
    return Text::Of(QStringView(made_).sliced(line.start - bytes_.size(), line.size));
}

TSettingsLines::Text TSettingsLines::ValueOf(int index) const {
    if (index < 0) {
        return {};
    }
    const Line& line = lines_[static_cast<std::size_t>(index)];
    const Text text = TextOf(line);
    if (line.positional) {
        return text;
    }
    const qsizetype eq = text.FindEquals();
    return eq < 0 ? Text() : text.Sliced(eq + 1);
}

QString TSettingsLines::StringOf(int index) const {
    const Line& line = lines_[static_cast<std::size_t>(index)];
    if (!line.positional) {
        return TextOf(line).ToString();
    }
    return KeyOf(index / kRecordLines, index % kRecordLines) + u'=' + TextOf(line).ToString();
}

TSettingsLines::Line TSettingsLines::MadeLine(const QString& text) {
    // Positions are 32 bits and sizes 31: made text beyond that (a directory never comes near) is cut.
    const qsizetype start = bytes_.size() + made_.size();
    const qsizetype size = std::clamp<qsizetype>(std::numeric_limits<quint32>::max() - start, 0,
                                                 std::min<qsizetype>(text.size(), kMaxFileBytes));
    made_.append(QStringView(text).first(size));
    return {static_cast<quint32>(std::min<qsizetype>(start, std::numeric_limits<quint32>::max())),
            static_cast<quint32>(size)};
}

QByteArray TSettingsLines::ToBytes() const {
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

QStringList TSettingsLines::Lines() const {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(lines_.size()));
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        lines.append(StringOf(i));
    }
    return lines;
}

bool TSettingsLines::RecordIsPositional(int record, const RecordNumber& number) const {
    for (int f = 0; f < kRecordLines; ++f) {
        const Line& line = lines_[static_cast<std::size_t>(record) * kRecordLines + f];
        if (!line.positional && !number.StartsLine(TextOf(line), f)) {
            return false;
        }
    }
    return true;
}

void TSettingsLines::Reindex() {
    // Lines spelt as the program writes them are recognised by comparing with the key of their
    // position rather than parsed.
    const int records = RecordCount();
    RecordNumber number;
    positional_ = 0;
    while (positional_ < records && RecordIsPositional(positional_, number)) {
        ++positional_;
        number.Increment();
    }
    IndexRest();
}

void TSettingsLines::IndexRest() {
    // Records up to one beyond what the lines can hold, so that every record of the file and one
    // appended after it are looked up by number.
    recordIndex_.assign(lines_.size() / kRecordLines + 1 - static_cast<std::size_t>(positional_), kNoLines);
    otherIndex_.clear();
    for (int i = positional_ * kRecordLines; i < static_cast<int>(lines_.size()); ++i) {
        IndexLine(i);
    }
}

void TSettingsLines::IndexLine(int index) {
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
        (line.positional ? KeyOf(recordKey.record, recordKey.field) : key.ToString()).toLower();
    if (!otherIndex_.contains(lowerKey)) {
        otherIndex_.insert(lowerKey, index);
    }
}

int TSettingsLines::LineOf(QStringView key) const {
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

int TSettingsLines::RecordLine(int record, int field) const {
    if (record >= 0 && record < positional_) {
        return record * kRecordLines + field;
    }
    const int slot = record - positional_;
    if (record >= 0 && slot < static_cast<int>(recordIndex_.size())) {
        return recordIndex_[static_cast<std::size_t>(slot)][field];
    }
    return LineOf(KeyOf(record, field));
}

TSettingsLines::Text TSettingsLines::Value(QStringView key) const {
    return ValueOf(LineOf(key));
}

TSettingsLines::Text TSettingsLines::RecordValue(int record, int field) const {
    return ValueOf(RecordLine(record, field));
}

TSettingsLines::Text TSettingsLines::FirstLineValue(int record) const {
    return ValueOf(record * kRecordLines);
}

void TSettingsLines::SetValue(const QString& key, const QString& value) {
    const int line = LineOf(key);
    if (line >= 0) {
        // The same key, perhaps in another letter case: the index stays as it is.
        lines_[static_cast<std::size_t>(line)] = MadeLine(key + u'=' + value);
    } else {
        lines_.push_back(MadeLine(key + u'=' + value));
        IndexLine(static_cast<int>(lines_.size() - 1));
    }
}

void TSettingsLines::AppendRecord(const std::array<QString, kRecordLines>& values) {
    const int n = RecordCount();
    const Line closing = lines_.back();
    lines_.pop_back();
    for (int f = 0; f < kRecordLines; ++f) {
        lines_.push_back(MadeLine(KeyOf(n, f) + u'=' + values[f]));
    }
    lines_.push_back(closing);
    Reindex();
}

void TSettingsLines::RemoveRecords(int first, const std::function<bool(const Text&)>& alsoRemoved) {
    const int n = RecordCount();
    const auto linesOf = [this](int record) {
        return lines_.begin() + std::ptrdiff_t{record} * kRecordLines;
    };
    auto kept = linesOf(first);  // the records kept move up in place
    for (int k = first + 1; k < n; ++k) {
        if (!alsoRemoved(FirstLineValue(k))) {
            kept = std::copy(linesOf(k), linesOf(k + 1), kept);
        }
    }
    kept = std::copy(linesOf(n), lines_.end(), kept);
    lines_.erase(kept, lines_.end());
    Renumber();
}

void TSettingsLines::Renumber() {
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
    IndexRest();
}
