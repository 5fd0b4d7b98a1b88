/*
 * Converts a TOrder to and from the one-value-per-line order file, and checks a list of lines
 * against the exact written form. WriteOrderLines emits the header, notes, customer, counts and
 * features, then the kSystemFields of each used system. ReadOrderLines reads the same positions
 * through LineReader, which turns any absent line into empty text or 0, so reading never fails.
 * OrderFormProblem walks the same layout with FormCheck and reports the first mismatch.
 */
#include "order/orderfile.h"

#include <QRegularExpression>
#include <algorithm>

#include "common/decimal.h"
#include "order/systemfields.h"

using namespace Qt::StringLiterals;

namespace {

// Positions relative to N, the number of note lines.
constexpr qint64 kFirstNoteLine = 4;
constexpr qint64 kCustomerLine = 4;     // + N
constexpr qint64 kCountsLine = 10;      // + N
constexpr qint64 kFirstBlockLine = 35;  // + N

// The lines of a file, where a position outside the file (negative included) is an empty line.
class LineReader {
public:
    explicit LineReader(const QStringList& lines) : lines_(lines) {}

    qint64 size() const { return lines_.size(); }
    // Negative positions occur when a foreign file gives a negative N, because the offsets add N
    // unclamped.
    QString Text(qint64 i) const {
        return i >= 0 && i < size() ? lines_[static_cast<qsizetype>(i)] : QString();
    }
    qint32 Value(qint64 i) const { return LenientToInt(Text(i)); }
    bool Flag(qint64 i) const { return Value(i) != 0; }

private:
    // A reference: the list must outlive the reader.
    const QStringList& lines_;
};

// The customer fields in file order: the contact person comes right after the organisation.
constexpr std::array kCustomerFileOrder = {&TCustomerInfo::object_name,  &TCustomerInfo::org_name,
                                           &TCustomerInfo::contact_name, &TCustomerInfo::phone,
                                           &TCustomerInfo::fax,          &TCustomerInfo::email};

// Listed in file order, after the product counts.
constexpr std::array kFeatures = {&TExtras::air_temperature, &TExtras::printer_support,
                                  &TExtras::modem_support};

}  // namespace

QStringList WriteOrderLines(const TOrder& order) {
    QStringList lines;
    const int noteCount = NoteLineCount(order.notes);
    // Writes NoteLineCount rather than all ten slots, so lines after the first empty one are
    // dropped.
    lines << QString::number(order.number) << order.date << QString::number(noteCount) << order.notes.comment;
    for (int i = 0; i < noteCount; ++i) {
        lines << order.notes.lines[i];
    }
    for (auto field : kCustomerFileOrder) {
        lines << order.customer.*field;
    }
    for (qint32 count : order.extras.system_counts) {
        lines << QString::number(count);
    }
    for (qint32 count : order.extras.product_counts) {
        lines << QString::number(count);
    }
    for (auto feature : kFeatures) {
        lines << (order.extras.*feature ? u"1"_s : u"0"_s);
    }
    // Counts typed or read from elsewhere may add up beyond the 15 records; only records exist.
    const int systems = UsedSystemCount(order.extras);
    for (int s = 0; s < systems; ++s) {
        for (const SystemField& field : kSystemFields) {
            lines << FieldToText(order.systems[s], field);
        }
    }
    return lines;
}

void ReadOrderLines(TOrder& order, const QStringList& fileLines) {
    const LineReader line(fileLines);
    const qint64 n = line.Value(2);  // may be anything in a foreign file: positions are 64-bit

    order.number = line.Value(0);
    order.date = line.Text(1);
    // Everything is cleared first, so parts the file lacks end up at their defaults and not the
    // old order's values.
    ResetSystems(order, 0, kMaxSystems);
    ResetCustomer(order);
    ResetExtras(order);
    ResetNotes(order);

    order.notes.comment = line.Text(3);
    const qint64 noteCount = std::clamp<qint64>(n, 0, kMaxNoteLines);
    for (qint64 i = 0; i < noteCount; ++i) {
        order.notes.lines[i] = line.Text(kFirstNoteLine + i);
    }

    for (std::size_t i = 0; i < kCustomerFileOrder.size(); ++i) {
        order.customer.*kCustomerFileOrder[i] = line.Text(kCustomerLine + n + static_cast<qint64>(i));
    }

    // Counts and features: only the lines the file has; the rest stay 0.
    const qint64 countsStart = kCountsLine + n;
    for (int k = 0; k < kTypeCount; ++k) {
        order.extras.system_counts[k] = line.Value(countsStart + k);
    }
    for (int k = 0; k < kProductCount; ++k) {
        order.extras.product_counts[k] = line.Value(countsStart + kTypeCount + k);
    }
    for (std::size_t k = 0; k < kFeatures.size(); ++k) {
        // The features follow the 11 type counts and the 11 product counts: countsStart+22..24.
        order.extras.*kFeatures[k] = line.Flag(countsStart + 2 * kTypeCount + static_cast<qint64>(k));
    }

    // Systems: as many blocks as the file's length holds (at least one), never beyond record 14.
    qint64 block = kFirstBlockLine + n;
    // Blocks are counted from the file's length, not from the system counts. With N=0 and 74
    // lines, block becomes 74 after the first block, and 74 >= 73 stops. The -1 keeps one trailing
    // line, such as an empty last line, from starting another block.
    for (int s = 0; s < kMaxSystems; ++s) {
        for (int f = 0; f < kSystemFieldCount; ++f) {
            FieldFromText(order.systems[s], kSystemFields[f], line.Text(block + f));
        }
        block += kSystemFieldCount;
        if (block >= line.size() - 1) {
            break;
        }
    }
}

namespace {

// Reports the first departure from the written form, walking the lines in file order.
class FormCheck {
public:
    explicit FormCheck(const QStringList& lines) : lines_(lines) {}

    // The message of the first failure; empty while every check passes, because callers return at
    // the first false.
    QString problem;

    // Each returns false once a problem has been found.
    bool Present(qsizetype i, const QString& what) {
        if (i < lines_.size()) {
            return true;
        }
        return Fail(i, what, u"строки нет, файл кончается раньше"_s);
    }
    bool Integer(qsizetype i, const QString& what, qint64 low, qint64 high, qint64* value = nullptr) {
        if (!Present(i, what)) {
            return false;
        }
        // Allows 0, or up to ten digits with an optional minus and no leading zero, so "007",
        // "+5", " 5" and "-0" fail. Ten digits can exceed qint32, which is left to the range
        // check.
        static const QRegularExpression kPlain(u"^(0|-?[1-9][0-9]{0,9})$"_s);
        const QString& line = lines_[i];
        bool ok = kPlain.match(line).hasMatch();
        const qint64 number = ok ? line.toLongLong(&ok) : 0;
        if (!ok) {
            return Fail(i, what, u"«%1» — не целое число"_s.arg(line));
        }
        if (number < low || number > high) {
            return Fail(i, what, u"%1 вне допустимых значений %2…%3"_s.arg(number).arg(low).arg(high));
        }
        if (value) {
            *value = number;
        }
        return true;
    }
    bool Flag(qsizetype i, const QString& what) {
        if (!Present(i, what)) {
            return false;
        }
        if (lines_[i] != u"0" && lines_[i] != u"1") {
            return Fail(i, what, u"«%1» — не флаг 0 или 1"_s.arg(lines_[i]));
        }
        return true;
    }
    bool Text(qsizetype i, const QString& what, int capacity = -1) {
        if (!Present(i, what)) {
            return false;
        }
        if (capacity >= 0 && lines_[i].size() > capacity) {
            return Fail(i, what, u"текст длиннее %1 знаков (%2)"_s.arg(capacity).arg(lines_[i].size()));
        }
        return true;
    }
    bool Fail(qsizetype i, const QString& what, const QString& why) {
        // i+1 turns the 0-based index into the line number shown to the user.
        problem = u"строка %1 (%2): %3"_s.arg(i + 1).arg(what, why);
        return false;
    }

private:
    const QStringList& lines_;
};

// The largest qint32, so -kAnyInteger-1..kAnyInteger accepts any value a qint32 field can hold.
constexpr qint64 kAnyInteger = 2147483647;

}  // namespace

QString OrderFormProblem(const QStringList& lines) {
    FormCheck check(lines);
    qint64 n = 0;
    // Short-circuits, so only the first failing check sets problem.
    if (!check.Integer(0, u"номер заказа"_s, -kAnyInteger - 1, kAnyInteger) || !check.Text(1, u"дата"_s) ||
        !check.Integer(2, u"число строк примечаний"_s, 0, kMaxNoteLines, &n) ||
        !check.Text(3, u"комментарий"_s)) {
        return check.problem;
    }
    qsizetype i = 4;
    for (qint64 k = 0; k < n; ++k, ++i) {
        if (!check.Text(i, u"строка примечаний %1"_s.arg(k + 1))) {
            return check.problem;
        }
    }
    for (const char16_t* what :
         {u"объект", u"организация", u"контактное лицо", u"телефон", u"факс", u"e-mail"}) {
        if (!check.Text(i++, QString::fromUtf16(what))) {
            return check.problem;
        }
    }
    qint64 systems = 0;
    // The running sum is checked after each type, so counts of 10 and 6 fail on the second type's
    // line.
    for (int k = 0; k < kTypeCount; ++k, ++i) {
        qint64 count = 0;
        const QString what = u"количество систем типа %1"_s.arg(k + 1);
        if (!check.Integer(i, what, 0, kMaxSystems, &count)) {
            return check.problem;
        }
        systems += count;
        if (systems > kMaxSystems) {
            check.Fail(i, what, u"всего систем больше %1"_s.arg(kMaxSystems));
            return check.problem;
        }
    }
    for (int k = 0; k < kProductCount; ++k, ++i) {
        if (!check.Integer(i, u"количество изделия %1"_s.arg(k + 1), -kAnyInteger - 1, kAnyInteger)) {
            return check.problem;
        }
    }
    for (const char16_t* what : {u"температура воздуха", u"поддержка принтера", u"поддержка модема"}) {
        if (!check.Flag(i++, QString::fromUtf16(what))) {
            return check.problem;
        }
    }
    for (qint64 s = 0; s < systems; ++s) {
        for (const SystemField& field : kSystemFields) {
            const QString what = u"система %1, %2"_s.arg(s + 1).arg(QLatin1StringView(field.name));
            // The field's kind selects the check, and texts are limited by the table's capacity.
            const bool ok = field.kind == FieldKind::Flag ? check.Flag(i, what)
                            : field.kind == FieldKind::Integer
                                ? check.Integer(i, what, -kAnyInteger - 1, kAnyInteger)
                                : check.Text(i, what, field.capacity);
            if (!ok) {
                return check.problem;
            }
            ++i;
        }
    }
    if (i < lines.size()) {
        check.Fail(i, u"после последней системы"_s,
                   u"лишние строки: в файле %1 строк, а заказ с %2 строками примечаний и %3 системами "
                   u"занимает %4"_s.arg(lines.size())
                       .arg(n)
                       .arg(systems)
                       .arg(i));
        return check.problem;
    }
    return {};
}
