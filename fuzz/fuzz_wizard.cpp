#include <fuzzer/FuzzedDataProvider.h>

#include <QFile>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

#include "check.h"
#include "common/cp1251.h"
#include "order/systemtypes.h"
#include "storage/orderfilenames.h"
#include "wizard/systemcounts.h"

using namespace Qt::StringLiterals;

// The wizard's pure decisions on random input, against their invariants:
// - counts as typed or read from a file (any 32-bit values): the arrows leave them and the records
//   alone, CountsWithinLimits brings them within 0..15 each and 15 together, the card's walk names a
//   type of the catalogue (or none) for every system, and over the counts within limits every type
//   names exactly its count of systems, in catalogue order;
// - a random run of arrow presses: every count stays within 0..15, the total within 15, and the
//   records stay in step with the counts: each keeps its data and its type's block, a new one is
//   blank, everything behind the total is blank, and the type of system n is its record's;
// - file names of saved orders: the date part never holds a character a file name cannot, and the
//   names are built exactly from their parts.
namespace {

qint64 Total(const TSystemCounts& counts) {
    return std::accumulate(counts.begin(), counts.end(), qint64{0});
}

bool WithinLimits(const TSystemCounts& counts) {
    return Total(counts) <= kMaxSystems &&
           std::all_of(counts.begin(), counts.end(), [](qint32 c) { return c >= 0 && c <= kMaxTypeCount; });
}

// The type of system n: the card walks the counts as a file gives them, the pages the counts within
// limits; systems beyond the counts repeat the last type.
void CheckSystemTypes(const TSystemCounts& typed) {
    TypeWalk walk(typed);
    for (int n = 1; n <= kMaxSystems; ++n) {
        const int type = SystemTypeOf(typed, n);
        Check(type >= -1 && type < kTypeCount && walk.Next() == type);
    }

    const TSystemCounts counts = CountsWithinLimits(typed);
    const qint64 total = Total(counts);
    TSystemCounts seen{};
    int last = -1;
    for (int n = 1; n <= kMaxSystems; ++n) {
        const int type = SystemTypeOf(counts, n);
        if (n > total) {
            Check(type == last);
            continue;
        }
        Check(type >= 0 && type >= last);  // catalogue order
        last = type;
        ++seen[type];
    }
    Check(seen == counts);
    Check(SystemTypeOf(counts, 0) == -1 && SystemTypeOf(counts, kMaxSystems + 1) == -1);
}

void CheckCountsWithinLimits(const TSystemCounts& counts) {
    const TSystemCounts limited = CountsWithinLimits(counts);
    Check(WithinLimits(limited));
    Check(CountsWithinLimits(limited) == limited);
    TSystemCounts clamped;
    for (int k = 0; k < kTypeCount; ++k) {
        clamped[k] = std::clamp<qint32>(counts[k], 0, kMaxTypeCount);
        Check(limited[k] <= clamped[k]);
    }
    // Only the total is cut, and only as far as it must.
    Check(Total(clamped) <= kMaxSystems ? limited == clamped : Total(limited) == kMaxSystems);
}

// The system list as the arrows should leave it: per record its type and a mark of its data.
struct Record {
    int type;
    int mark;
};

class ListModel {
public:
    explicit ListModel(const TSystemCounts& counts) : counts_(counts) {
        for (int k = 0; k < kTypeCount; ++k) {
            for (int i = 0; i < counts[k]; ++i) {
                records_.push_back({k, next_++});
            }
        }
    }

    void Mark(std::array<TSystemParams, kMaxSystems>& systems) const {
        for (std::size_t i = 0; i < records_.size(); ++i) {
            systems[i].diam_t_1 = records_[i].mark;
        }
    }

    // The arrow on type k; returns where a blank record was opened, or -1.
    int Press(int k, bool up) {
        if (k < 0 || k >= kTypeCount) {
            return -1;
        }
        if (!up) {
            if (counts_[k] > 0) {
                records_.erase(records_.begin() + (Behind(k) - 1));
                --counts_[k];
            }
            return -1;
        }
        if (counts_[k] == kMaxTypeCount) {
            return -1;
        }
        if (records_.size() == kMaxSystems) {
            int j = 0;
            while (j == k || counts_[j] == 0) {
                ++j;
            }
            records_.erase(records_.begin() + (Behind(j) - 1));
            --counts_[j];
        }
        const int at = Behind(k);
        records_.insert(records_.begin() + at, {k, next_++});
        ++counts_[k];
        return at;
    }

    // The records carry their marks in place, blank beyond; types are grouped in catalogue order.
    void Compare(const TSystemCounts& counts, std::array<TSystemParams, kMaxSystems>& systems, int opened) {
        Check(counts == counts_ && WithinLimits(counts));
        Check(Total(counts) == static_cast<qint64>(records_.size()));
        if (opened >= 0) {
            Check(systems[opened] == TSystemParams{});
            systems[opened].diam_t_1 = records_[opened].mark;
        }
        for (int i = 0; i < kMaxSystems; ++i) {
            if (i < static_cast<int>(records_.size())) {
                Check(systems[i].diam_t_1 == records_[i].mark);
                Check(i == 0 || records_[i - 1].type <= records_[i].type);
            } else {
                Check(systems[i] == TSystemParams{});
            }
        }
        const int last = records_.empty() ? -1 : records_.back().type;
        for (int i = 0; i < kMaxSystems; ++i) {
            Check(SystemTypeOf(counts, i + 1) ==
                  (i < static_cast<int>(records_.size()) ? records_[i].type : last));
        }
    }

private:
    int Behind(int k) const { return std::accumulate(counts_.begin(), counts_.begin() + k + 1, 0); }

    TSystemCounts counts_;
    std::vector<Record> records_;
    int next_ = 1;
};

void RunArrows(FuzzedDataProvider& in) {
    TSystemCounts typed;
    const bool wild = in.ConsumeBool();
    for (qint32& count : typed) {
        count = wild ? in.ConsumeIntegral<qint32>() : in.ConsumeIntegralInRange<qint32>(0, kMaxTypeCount);
    }
    CheckCountsWithinLimits(typed);
    CheckSystemTypes(typed);

    // Counts outside the limits: the arrows change nothing.
    std::array<TSystemParams, kMaxSystems> systems{};
    for (int i = 0; i < kMaxSystems; ++i) {
        systems[i].diam_t_1 = 1000 + i;
    }
    if (!WithinLimits(typed)) {
        const auto keptSystems = systems;
        TSystemCounts counts = typed;
        ChangeSystemCount(counts, systems, in.ConsumeIntegralInRange(0, kTypeCount - 1), in.ConsumeBool());
        Check(counts == typed && systems == keptSystems);
    }

    TSystemCounts counts = CountsWithinLimits(typed);
    ListModel model(counts);
    systems = {};
    model.Mark(systems);
    model.Compare(counts, systems, -1);
    const int presses = in.ConsumeIntegralInRange(0, 64);
    for (int p = 0; p < presses; ++p) {
        const int k = in.ConsumeIntegralInRange(-1, kTypeCount);
        const bool up = in.ConsumeBool();
        const int opened = model.Press(k, up);
        ChangeSystemCount(counts, systems, k, up);
        model.Compare(counts, systems, opened);
    }
}

bool Forbidden(QChar c) {
    return c.unicode() < 0x20 || u"\\/:*?\"<>|"_s.contains(c);
}

// A text as a date or field might hold: Windows-1251 text, or any UTF-16 at all.
QString ConsumeText(FuzzedDataProvider& in) {
    const bool anyUnicode = in.ConsumeBool();
    const std::string bytes = in.ConsumeRandomLengthString(40);
    if (!anyUnicode) {
        return cp1251::Decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
    QString text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        text.append(QChar(
            char16_t(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
    return text;
}

void CheckForbidden(const QString& text) {
    const std::optional<QChar> found = ForbiddenFileNameChar(text);
    const auto first = std::find_if(text.begin(), text.end(), Forbidden);
    Check(found.has_value() == (first != text.end()));
    Check(!found || *found == *first);
    // All of them, each once, in the order they come.
    const QString all = ForbiddenFileNameChars(text);
    Check(all.isEmpty() == !found && (!found || all.front() == *found));
    for (qsizetype i = 0; i < all.size(); ++i) {
        Check(Forbidden(all[i]) && text.contains(all[i]) && all.indexOf(all[i]) == i);
        Check(i == 0 || text.indexOf(all[i - 1]) < text.indexOf(all[i]));
    }
    for (const QChar c : text) {
        Check(!Forbidden(c) || all.contains(c));
    }
}

void RunFileNames(FuzzedDataProvider& in) {
    const QString date = ConsumeText(in);
    const QString number = ConsumeText(in);
    const QString comment = ConsumeText(in);
    for (const QString* text : {&date, &number, &comment}) {
        CheckForbidden(*text);
    }

    const QString dated = DateForFileName(date);
    Check(dated.size() == date.size() && !ForbiddenFileNameChar(dated));
    for (qsizetype i = 0; i < date.size(); ++i) {
        Check(dated[i] == (Forbidden(date[i]) ? QChar(u'.') : date[i]));
    }

    const QString complete = CompleteOrderFileName(date, number, comment);
    // Any name can be measured against both platforms' limits.
    for (const FileNameLimits& limits : {FileNameLimits{false, 255, 4095}, FileNameLimits{true, 255, 259}}) {
        const QString problem = FileNameLengthProblem(u"/orders"_s, complete, limits);
        const qsizetype length = limits.utf16Units ? complete.size() : QFile::encodeName(complete).size();
        Check(problem.isEmpty() == (length <= limits.name && length + 8 <= limits.path));
    }
    Check(complete == dated + u'_' + number + u'_' + comment + u".kvo"_s);
    Check(ForbiddenFileNameChar(complete) == ForbiddenFileNameChar(number + comment));
    const QString draft = DraftFileName(date, number);
    Check(draft == dated + u'_' + number + u"_.kvn"_s);
    Check(ForbiddenFileNameChar(draft) == ForbiddenFileNameChar(number));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    RunFileNames(in);
    RunArrows(in);
    return 0;
}
