#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <span>

#include "check.h"
#include "common/cp1251.h"
#include "common/decimal.h"
#include "common/linefile.h"
#include "storage/settingsfile.h"

using namespace Qt::StringLiterals;

// Any bytes as a settings file, put through every listing and every changing operation of the
// customer directory, then written and loaded again. TSettingsFile keeps an index of its lines;
// here the same operations run on a plain list of lines that is scanned for every lookup, and both
// must agree line for line after every step. Besides, each operation must leave the number of
// records it promises.
namespace {

const std::array<QString, TSettingsFile::kRecordLines> kPrefixes = {u"Org_Name"_s, u"Phone"_s, u"Fax"_s,
                                                                    u"E-mail"_s, u"Name"_s};
const QString kOrderNumberKey = u"N_ORDER"_s;

// The directory the slow, obvious way.
class PlainDirectory {
public:
    explicit PlainDirectory(QStringList lines) : lines(std::move(lines)) {}

    QStringList lines;

    int RecordCount() const { return lines.isEmpty() ? 0 : static_cast<int>((lines.size() - 1) / 5); }

    int LineOf(const QString& key) const {
        int i = 0;
        for (const QString& line : lines) {
            const qsizetype eq = line.indexOf(u'=');
            if (eq == key.size() && QStringView(line).first(eq).compare(key, Qt::CaseInsensitive) == 0) {
                return i;
            }
            ++i;
        }
        return -1;
    }
    QString Value(const QString& key) const {
        const int i = LineOf(key);
        return i < 0 ? QString() : lines[i].mid(lines[i].indexOf(u'=') + 1);
    }
    QString RecordValue(int record, int field) const {
        return Value(kPrefixes[field] + QString::number(record));
    }
    void SetValue(const QString& key, const QString& value) {
        const int i = LineOf(key);
        if (i < 0) {
            lines.append(key + u'=' + value);
        } else {
            lines[i] = key + u'=' + value;
        }
    }

    int FindRecord(const QString& org) const {
        for (int i = 0; i < RecordCount(); ++i) {
            if (RecordValue(i, TSettingsFile::OrgName) == org) {
                return i;
            }
        }
        return -1;
    }
    int FindRecord(const QString& org, const QString& name) const {
        for (int i = 0; i < RecordCount(); ++i) {
            if (RecordValue(i, TSettingsFile::OrgName) == org &&
                RecordValue(i, TSettingsFile::Name) == name) {
                return i;
            }
        }
        return -1;
    }
    QStringList ListOrganisations() const {
        QStringList result;
        for (int i = 0; i < RecordCount(); ++i) {
            const QString org = RecordValue(i, TSettingsFile::OrgName);
            if (!org.isEmpty() && !result.contains(org)) {
                result.append(org);
            }
        }
        return result;
    }
    QStringList ListContacts(const QString& org) const {
        QStringList result;
        for (int i = 0; i < RecordCount(); ++i) {
            const QString name = RecordValue(i, TSettingsFile::Name);
            if (RecordValue(i, TSettingsFile::OrgName) == org && !name.isEmpty()) {
                result.append(name);
            }
        }
        return result;
    }
    TContactDetails FindContactDetails(const QString& org) const {
        const int i = FindRecord(org);
        if (i < 0) {
            return {};
        }
        return {RecordValue(i, TSettingsFile::Phone), RecordValue(i, TSettingsFile::Fax),
                RecordValue(i, TSettingsFile::Email)};
    }
    qint32 NextOrderNumber() const {
        const qint64 next = qint64{LenientToInt(Value(kOrderNumberKey))} + 1;
        return static_cast<qint32>(std::min<qint64>(next, std::numeric_limits<qint32>::max()));
    }

    void SetOrderNumber(const QString& text) {
        SetValue(kOrderNumberKey, QString::number(LenientToInt(text)));
    }
    void AppendRecord(const QStringList& values) {
        const int n = RecordCount();
        const QString closing = lines.takeLast();
        for (int f = 0; f < TSettingsFile::kRecordLines; ++f) {
            lines.append(kPrefixes[f] + QString::number(n) + u'=' + values[f]);
        }
        lines.append(closing);
    }
    void AddOrganisation(const QString& org, const QString& phone, const QString& fax, const QString& email) {
        if (lines.isEmpty()) {
            lines = {kOrderNumberKey + u"=0"_s};
        }
        AppendRecord({org, phone, fax, email, QString()});
    }
    void AddContact(const QString& org, const QString& name) {
        if (lines.isEmpty()) {
            return;
        }
        const int i = FindRecord(org);
        QStringList values(TSettingsFile::kRecordLines);
        for (int f = 0; f < TSettingsFile::Name && i >= 0; ++f) {
            values[f] = RecordValue(i, f);
        }
        values[TSettingsFile::Name] = name;
        AppendRecord(values);
    }
    void ChangeOrganisation(const QString& old, const QString& org, const QString& phone, const QString& fax,
                            const QString& email) {
        const int n = RecordCount();
        for (int i = 0; i < n; ++i) {
            if (RecordValue(i, TSettingsFile::OrgName) != old) {
                continue;
            }
            SetValue(kPrefixes[TSettingsFile::OrgName] + QString::number(i), org);
            SetValue(kPrefixes[TSettingsFile::Phone] + QString::number(i), phone);
            if (!fax.isEmpty()) {
                SetValue(kPrefixes[TSettingsFile::Fax] + QString::number(i), fax);
            }
            if (!email.isEmpty()) {
                SetValue(kPrefixes[TSettingsFile::Email] + QString::number(i), email);
            }
        }
    }
    void ChangeContact(const QString& org, const QString& old, const QString& name) {
        const int n = RecordCount();
        for (int i = 0; i < n; ++i) {
            if (RecordValue(i, TSettingsFile::OrgName) == org && RecordValue(i, TSettingsFile::Name) == old) {
                SetValue(kPrefixes[TSettingsFile::Name] + QString::number(i), name);
            }
        }
    }
    void Renumber() {
        for (int r = 0; r < RecordCount(); ++r) {
            for (int f = 0; f < TSettingsFile::kRecordLines; ++f) {
                QString& line = lines[qsizetype{r} * 5 + f];
                const qsizetype eq = line.indexOf(u'=');
                line = kPrefixes[f] + QString::number(r) + u'=' + (eq < 0 ? QString() : line.mid(eq + 1));
            }
        }
    }
    // Each matching record goes, then the records are renumbered and the same place is looked at again.
    void DeleteOrganisation(const QString& org) {
        for (int k = 0; k < RecordCount();) {
            if (RecordValue(k, TSettingsFile::OrgName) == org) {
                lines.remove(qsizetype{k} * 5, 5);
                Renumber();
            } else {
                ++k;
            }
        }
    }
    void DeleteContact(const QString& org, const QString& name) {
        const int k = FindRecord(org, name);
        if (k >= 0) {
            lines.remove(qsizetype{k} * 5, 5);
            Renumber();
        }
    }
};

// The lines and the listings of both must agree, for the organisation and the contact given and,
// when `everyone`, also for the empty name and the organisations at both ends of the list.
void CheckListings(const TSettingsFile& file, const PlainDirectory& plain, const QString& org,
                   const QString& name, bool everyone = false) {
    Check(file.Lines() == plain.lines);
    Check(file.RecordCount() == plain.RecordCount());
    const QStringList organisations = file.ListOrganisations();
    Check(organisations == plain.ListOrganisations());
    Check(file.NextOrderNumber() == plain.NextOrderNumber());
    QStringList asked{org};
    if (everyone && !organisations.isEmpty()) {
        asked << QString() << organisations.constFirst() << organisations.constLast();
    }
    for (const QString& o : std::as_const(asked)) {
        Check(file.ListContacts(o) == plain.ListContacts(o));
        Check(file.FindContactDetails(o) == plain.FindContactDetails(o));
        Check(file.FindRecord(o) == plain.FindRecord(o));
        Check(file.FindRecord(o, name) == plain.FindRecord(o, name));
    }
}

// One change applied to both, then compared; `records` is the record count the change promises,
// or -1 where only the plain directory tells (changes that append keys no line carried).
template <typename Change>
void Apply(TSettingsFile& file, PlainDirectory& plain, const QString& org, const QString& name, int records,
           Change change) {
    change(file, plain);
    if (records >= 0) {
        Check(file.RecordCount() == records);
    }
    CheckListings(file, plain, org, name);
}

// The organisation renamed to the same name in capitals: another organisation, though only the
// letter case differs. A capital that the file cannot hold (µ becomes a Greek letter) would never
// come from the program's edits.
QString Capitals(const QString& org) {
    const QString upper = org.toUpper();
    return cp1251::CanEncode(upper) ? upper : org + u'*';
}

// Every changing operation in turn on the organisation `org` and the contact `name`.
void RunChanges(TSettingsFile& file, PlainDirectory& plain, const QString& org, const QString& name) {
    const QString other = u"Новая=организация"_s;
    const QString person = u"Новый контакт"_s;
    const QString renamed = Capitals(org);
    CheckListings(file, plain, org, name, true);

    const int afterAdding = plain.lines.isEmpty() ? 1 : plain.RecordCount() + 1;
    Apply(file, plain, org, name, afterAdding, [&](TSettingsFile& f, PlainDirectory& p) {
        f.AddOrganisation(other, u"1"_s, QString(), u"a@b"_s);
        p.AddOrganisation(other, u"1"_s, QString(), u"a@b"_s);
    });
    const int afterContact = plain.lines.isEmpty() ? 0 : plain.RecordCount() + 1;
    Apply(file, plain, org, name, afterContact, [&](TSettingsFile& f, PlainDirectory& p) {
        f.AddContact(org, person);
        p.AddContact(org, person);
    });
    Apply(file, plain, org, name, -1, [&](TSettingsFile& f, PlainDirectory& p) {
        f.ChangeContact(org, name, person);
        p.ChangeContact(org, name, person);
    });
    Apply(file, plain, org, name, -1, [&](TSettingsFile& f, PlainDirectory& p) {
        f.ChangeOrganisation(org, renamed, u"2"_s, QString(), u"x=y"_s);
        p.ChangeOrganisation(org, renamed, u"2"_s, QString(), u"x=y"_s);
    });
    const bool hasNumber = plain.LineOf(kOrderNumberKey) >= 0;
    const qsizetype lines = plain.lines.size() + (hasNumber ? 0 : 1);
    Apply(file, plain, org, name, static_cast<int>((lines - 1) / 5),
          [&](TSettingsFile& f, PlainDirectory& p) {
              f.SetOrderNumber(name);
              p.SetOrderNumber(name);
          });
    Check(file.NextOrderNumber() == static_cast<qint32>(std::min<qint64>(
                                        qint64{LenientToInt(name)} + 1, std::numeric_limits<qint32>::max())));

    const bool contactFound = plain.FindRecord(renamed, person) >= 0;
    Apply(file, plain, org, name, plain.RecordCount() - (contactFound ? 1 : 0),
          [&](TSettingsFile& f, PlainDirectory& p) {
              f.DeleteContact(renamed, person);
              p.DeleteContact(renamed, person);
          });
    for (const QString& gone : {renamed, other, org}) {
        const int count = plain.RecordCount();
        const bool found = plain.FindRecord(gone) >= 0;
        Apply(file, plain, org, name, -1, [&](TSettingsFile& f, PlainDirectory& p) {
            f.DeleteOrganisation(gone);
            p.DeleteOrganisation(gone);
        });
        Check(found ? plain.RecordCount() < count : plain.RecordCount() == count);
        // Every record of the organisation is gone. Only a stray line of a hand-made file, found first
        // for some record's key, can still name it, and then the plain reference lists it as well.
        Check(!file.ListOrganisations().contains(gone) || plain.ListOrganisations().contains(gone));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = SplitLines(bytes);
    // The program loads from the file's bytes and keeps them; built from lines, the directory has
    // no bytes to point into. Both must behave alike, and like the plain list.
    const TSettingsFile fromBytes = TSettingsFile::FromBytes(bytes);
    const TSettingsFile fromLines(lines);
    Check(fromBytes.Lines() == lines);
    Check(fromLines.Lines() == lines);
    // An unchanged directory writes back what a line file of its lines is.
    Check(fromBytes.ToBytes() == fromLines.ToBytes());
    Check(fromLines.ToBytes() == JoinLines(lines));
    const QStringList organisations = fromBytes.ListOrganisations();

    // The organisation the changes work on: the first or the last of the list, one that no record
    // carries, or the empty name; which one follows from the bytes, so that an input always takes
    // the same path. The contact is the organisation's first, if any.
    const QStringList orgs{organisations.isEmpty() ? QString() : organisations.constFirst(),
                           organisations.isEmpty() ? QString() : organisations.constLast(), u"нет такой"_s,
                           QString()};
    const auto span = std::span(data, size);
    const QString& org = orgs[std::accumulate(span.begin(), span.end(), 0u) % orgs.size()];
    const QStringList contacts = fromBytes.ListContacts(org);
    const QString name = contacts.isEmpty() ? QString() : contacts.constFirst();

    for (const TSettingsFile* loaded : {&fromBytes, &fromLines}) {
        TSettingsFile file = *loaded;
        PlainDirectory plain(lines);
        RunChanges(file, plain, org, name);

        // Written and loaded again, the file is the same.
        const QByteArray written = file.ToBytes();
        Check(written == JoinLines(plain.lines));
        CheckListings(TSettingsFile::FromBytes(written), plain, org, name, true);
    }
    return 0;
}
