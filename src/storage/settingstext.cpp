#include "storage/settingstext.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "common/cp1251.h"

namespace settingstext {
namespace {

const unsigned char* BytesOf(const Text& text) {
    return static_cast<const unsigned char*>(text.data);
}
const QChar* CharsOf(const Text& text) {
    return static_cast<const QChar*>(text.data);
}

// Keys longer than this are never record keys (the record number would not fit an int).
constexpr qsizetype kMaxRecordDigits = 9;

// Keys come from a Windows-1251 file, whose only characters that fold to ASCII letters are ASCII
// letters, so comparing ASCII without case is the same as comparing the lower-case keys. Works on
// bytes and characters alike.
template <typename Unit>
RecordKey ParseRecordKey(const Unit* key, qsizetype size) {
    const auto lower = [](unsigned c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    if (size < 2) {
        return {};
    }
    // The five prefixes differ in their first letter.
    static constexpr std::string_view kFirst = "opfen";
    if (static_cast<unsigned>(key[0]) > 0x7F) {
        return {};
    }
    const std::size_t f = kFirst.find(static_cast<char>(lower(static_cast<unsigned>(key[0]))));
    if (f == std::string_view::npos) {
        return {};
    }
    const std::string_view prefix = kPrefixes[f];
    const qsizetype digits = size - static_cast<qsizetype>(prefix.size());
    if (digits < 1 || digits > kMaxRecordDigits) {
        return {};
    }
    for (std::size_t i = 1; i < prefix.size(); ++i) {
        if (lower(static_cast<unsigned>(key[i])) != lower(static_cast<unsigned char>(prefix[i]))) {
            return {};
        }
    }
    const Unit* number = key + prefix.size();
    if (number[0] == '0' && digits > 1) {
        return {};
    }
    int record = 0;
    for (qsizetype i = 0; i < digits; ++i) {
        const unsigned c = static_cast<unsigned>(number[i]);
        if (c < '0' || c > '9') {
            return {};
        }
        record = record * 10 + static_cast<int>(c - '0');
    }
    return {static_cast<int>(f), record};
}

}  // namespace

QString KeyOf(int record, int field) {
    return QString::fromLatin1(kPrefixes[static_cast<std::size_t>(field)]) + QString::number(record);
}

Text Text::Sliced(qsizetype from) const {
    return {bytes ? static_cast<const void*>(BytesOf(*this) + from) : CharsOf(*this) + from, size - from,
            bytes};
}

qsizetype Text::FindEquals() const {
    if (bytes) {
        // Keys are short: a plain loop beats a call.
        for (qsizetype i = 0; i < size; ++i) {
            if (BytesOf(*this)[i] == '=') {
                return i;
            }
        }
        return -1;
    }
    return QStringView(CharsOf(*this), size).indexOf(u'=');
}

QString Text::ToString() const {
    if (bytes) {
        return cp1251::Decode(QByteArrayView(BytesOf(*this), size));
    }
    return QStringView(CharsOf(*this), size).toString();
}

char* Text::EncodeTo(char* out) const {
    if (bytes) {
        std::memcpy(out, data, static_cast<std::size_t>(size));  // bytes of the file stay as read
        return out + size;
    }
    const QByteArray encoded = cp1251::Encode(QStringView(CharsOf(*this), size));
    std::memcpy(out, encoded.constData(), static_cast<std::size_t>(encoded.size()));
    return out + encoded.size();
}

bool operator==(const Text& a, const Text& b) {
    if (a.bytes && b.bytes) {
        return a.size == b.size && std::memcmp(a.data, b.data, static_cast<std::size_t>(a.size)) == 0;
    }
    return a.ToString() == b.ToString();
}

size_t qHash(const Text& text, size_t seed) {
    // FNV-1a over the bytes: names are short, and Qt's hash of a byte array costs more than this.
    const auto fnv = [seed](QByteArrayView bytes) {
        quint64 hash = 0xcbf29ce484222325ULL ^ seed;
        for (char byte : bytes) {
            hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ULL;
        }
        return static_cast<size_t>(hash);
    };
    if (text.bytes) {
        return fnv(QByteArrayView(BytesOf(text), text.size));
    }
    // Characters the code page holds hash as their bytes, so that they meet equal bytes of the file.
    const QStringView chars(CharsOf(text), text.size);
    return cp1251::CanEncode(chars) ? fnv(cp1251::Encode(chars)) : ::qHash(chars, seed);
}

Wanted::Wanted(const QString& name) : name_(name), encodable_(cp1251::CanEncode(name)) {
    if (encodable_) {
        bytes_ = cp1251::Encode(name);
    }
}

bool Wanted::Equals(const Text& text) const {
    if (!text.bytes) {
        return QStringView(CharsOf(text), text.size) == name_;
    }
    return encodable_ && text.size == bytes_.size() &&
           std::memcmp(text.data, bytes_.constData(), static_cast<std::size_t>(text.size)) == 0;
}

RecordKey ParseRecordKey(const Text& key) {
    return key.bytes ? ParseRecordKey(BytesOf(key), key.size)
                     : ParseRecordKey(reinterpret_cast<const char16_t*>(CharsOf(key)), key.size);
}

qsizetype LineEnd(const char* bytes, qsizetype from, qsizetype size) {
    // Eight bytes at a time while none of them is below 0x0E, the smallest byte that cannot be CR
    // (0x0D) or LF (0x0A).
    constexpr quint64 kOnes = 0x0101010101010101ULL;
    qsizetype i = from;
    while (i < size) {
        if (i + 8 <= size) {
            quint64 word;
            std::memcpy(&word, bytes + i, 8);
            if (((word - kOnes * 0x0E) & ~word & (kOnes * 0x80)) == 0) {
                i += 8;
                continue;
            }
        }
        for (const qsizetype stop = std::min(i + 8, size); i < stop; ++i) {
            if (bytes[i] == '\r' || bytes[i] == '\n') {
                return i;
            }
        }
    }
    return size;
}

void RecordNumber::Increment() {
    int i = size_ - 1;
    while (i >= 0 && digits_[i] == '9') {
        digits_[i--] = '0';
    }
    if (i >= 0) {
        ++digits_[i];
    } else if (size_ < static_cast<int>(sizeof digits_)) {
        std::memmove(digits_ + 1, digits_, static_cast<std::size_t>(size_));
        digits_[0] = '1';
        ++size_;
    }
}

bool RecordNumber::StartsLine(const Text& line, int field) const {
    const std::string_view prefix = kPrefixes[field];
    const qsizetype keySize = static_cast<qsizetype>(prefix.size()) + size_;
    // A character of the key against a unit of the line (a byte or a UTF-16 unit), never narrowed.
    const auto same = [](char c, auto unit) {
        return static_cast<unsigned char>(c) == static_cast<std::make_unsigned_t<decltype(unit)>>(unit);
    };
    const auto starts = [&](const auto* units) {
        return units[keySize] == '=' && std::equal(prefix.begin(), prefix.end(), units, same) &&
               std::equal(digits_, digits_ + size_, units + prefix.size(), same);
    };
    return line.size > keySize &&
           (line.bytes ? starts(BytesOf(line)) : starts(reinterpret_cast<const char16_t*>(CharsOf(line))));
}

char* RecordNumber::WriteKey(char* out, int field, quint32 record) {
    const std::string_view prefix = kPrefixes[field];
    out = std::copy(prefix.begin(), prefix.end(), out);
    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + record % 10);
        record /= 10;
    } while (record != 0);
    while (count > 0) {
        *out++ = digits[--count];
    }
    *out++ = '=';
    return out;
}

}  // namespace settingstext
