#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>
#include <algorithm>

#include "card/cardpage.h"
#include "card/drawordercard.h"
#include "card/paintersurface.h"
#include "fakedialogs.h"
#include "finalcontrols.h"
#include "wizard/notesmemo.h"

using namespace Qt::StringLiterals;

// The notes of the final page: what the memo takes, and how its lines reach the order and the card.

namespace {

// A paragraph that wraps into a few note lines.
const QString kParagraph =
    u"Просим поставить теплосчетчик до конца месяца: монтаж выполнит наша организация своими силами, "
    u"пусконаладку просим провести вашими специалистами в удобное для вас время, схема узла учета и "
    u"паспорта на трубопроводы будут переданы вместе с подписанным договором."_s;

// Types the text key by key, letters outside ASCII included.
void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The lines as the memo lays them out on the screen.
QStringList MemoLines(const TFinalPage& page) {
    QStringList lines;
    QTextDocument* doc = Memo(page)->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        doc->documentLayout()->blockBoundingRect(block);  // lays the block out
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            lines << block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
        }
    }
    return lines;
}

// The card drawn with its real font, noting where each text ends.
class MeasuringSurface : public PainterSurface {
public:
    using PainterSurface::PainterSurface;
    struct Drawn {
        QString text;
        int x;
        int right;
    };
    void TextOut(int x, int y, const QString& text) override {
        texts.append({text, x, x + TextWidth(text)});
        PainterSurface::TextOut(x, y, text);
    }
    QList<Drawn> texts;
};

}  // namespace

class TestFinalNotes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void notes_data() {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QStringList>("lines");  // all ten
        QTest::addColumn<int>("noteLines");
        const QString empty;
        QTest::newRow("empty") << QString() << QStringList(10, empty) << 0;
        QTest::newRow("three lines") << u"a\nb\nc"_s
                                     << QStringList{u"a"_s, u"b"_s, u"c"_s} + QStringList(7, empty) << 3;
        // An empty entry would end the notes and drop what follows it.
        QTest::newRow("empty lines left out")
            << u"\na\n\nc\n\n"_s << QStringList{u"a"_s, u"c"_s} + QStringList(8, empty) << 2;
        QTest::newRow("blanks kept") << u"  a\u00a0b \n"_s
                                     << QStringList{u"  a\u00a0b "_s} + QStringList(9, empty) << 1;
        const QString longWord(300, u'ж');
        const QStringList pieces = NoteMemoLines(longWord);
        QTest::newRow("long word wrapped")
            << longWord << pieces + QStringList(10 - pieces.size(), empty) << static_cast<int>(pieces.size());
        // Only text set from code can hold more lines than the order; then the typed lines are taken
        // whole, so that nothing is lost, up to ten.
        QStringList twelve;
        for (int i = 1; i <= 12; ++i) {
            twelve << QString::number(i);
        }
        QTest::newRow("beyond ten") << twelve.join(u'\n') << twelve.mid(0, 10) << 10;
        const QStringList tenLong(10, QString(150, u'ш'));
        QTest::newRow("ten long lines kept whole") << tenLong.join(u'\n') << tenLong << 10;
    }
    void notes() {
        QFETCH(QString, memo);
        QFETCH(QStringList, lines);
        QFETCH(int, noteLines);
        FakeDialogs dialogs;
        TFinalPage page(dialogs, folder_.path());
        page.resize(798, 598);
        page.show();
        // An order with five note lines was shown before.
        TOrderNotes shown;
        shown.comment = u"Школа №5"_s;
        for (int i = 0; i < 5; ++i) {
            shown.lines[i] = u"старая %1"_s.arg(i);
        }
        page.ShowNotes(shown);
        QCOMPARE(Comment(page)->text(), shown.comment);
        QCOMPARE(Memo(page)->toPlainText(), u"старая 0\nстарая 1\nстарая 2\nстарая 3\nстарая 4"_s);

        Memo(page)->setPlainText(memo);
        TOrderNotes notes;
        page.CollectNotes(notes);
        QCOMPARE(notes.comment, shown.comment);
        QCOMPARE(QStringList(notes.lines.begin(), notes.lines.end()), lines);
        QCOMPARE(NoteLineCount(notes), noteLines);
    }

    // Every non-empty line an order holds is shown, also after an empty one (a file may hold that);
    // shown and collected again, the notes stay as they were.
    void showNotes() {
        FakeDialogs dialogs;
        TFinalPage page(dialogs, folder_.path());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        TOrderNotes notes;
        notes.lines[0] = u"a"_s;
        notes.lines[2] = u"c"_s;
        Memo(page)->setPlainText(u"old"_s);
        page.ShowNotes(notes);
        QCOMPARE(Memo(page)->toPlainText(), u"a\nc"_s);
        page.ShowNotes(TOrderNotes{});
        QVERIFY(Memo(page)->toPlainText().isEmpty());

        TOrderNotes wrapped;  // a wrapped paragraph, a blank line, and the paragraph again
        Memo(page)->setPlainText(kParagraph + u"\n\n"_s + kParagraph);
        page.CollectNotes(wrapped);
        const int count = NoteLineCount(wrapped);
        QCOMPARE(count, 2 * NoteMemoLines(kParagraph).size());
        page.ShowNotes(wrapped);
        QCOMPARE(MemoLines(page), QStringList(wrapped.lines.begin(), wrapped.lines.begin() + count));
        TOrderNotes again;
        page.CollectNotes(again);
        QCOMPARE(again, wrapped);
        QVERIFY(LimitHint(page)->isHidden());
    }

    // A long line wraps into several note lines, just as the memo shows it, and none is lost.
    void longLinesWrapAsShown_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("prose") << kParagraph;
        QTest::newRow("one long word") << QString(130, u'Ж');
        QTest::newRow("wide latin") << u"WWWWWWWWWW MMMMMMMMMM "_s.repeated(6);
        QTest::newRow("blanks after a word") << u"слово"_s + QString(200, u' ') + u"конец"_s;
    }
    void longLinesWrapAsShown() {
        QFETCH(QString, typed);
        FakeDialogs dialogs;
        TFinalPage page(dialogs, folder_.path());
        page.resize(798, 598);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        Memo(page)->setPlainText(typed);
        TOrderNotes notes;
        page.CollectNotes(notes);
        const int count = NoteLineCount(notes);
        QVERIFY(count > 1);
        const QStringList lines(notes.lines.begin(), notes.lines.begin() + count);
        QCOMPARE(lines.join(QString()), typed);
        QCOMPARE(lines, MemoLines(page));
    }

    // Whatever the memo takes stays left of the products table on the card, on the screen and on
    // paper (measured with the card's own font).
    void notesStayWithinTheCard() {
#ifdef Q_OS_WIN
        // Off screen under Wine, Qt measures with unhinted FreeType outlines and the memo's layout rounds
        // otherwise than the card's measuring: the check needs the platform's own font engine.
        QSKIP("needs the font engine of a real Windows display");
#endif
        FakeDialogs dialogs;
        TFinalPage page(dialogs, folder_.path());
        TOrder order;
        order.extras.product_counts.fill(1);  // the products table beside the notes
        Memo(page)->setPlainText(
            u"%1\n%2\n%3"_s.arg(kParagraph, QString(120, u'Ж'), u"WWWWWWWWWW MMMMMMMMMM "_s.repeated(4)));
        page.CollectNotes(order.notes);
        const int count = NoteLineCount(order.notes);
        QVERIFY(count > 3);  // wrapped

        const auto check = [&order, count](QPaintDevice& device, float sx, float sy, const char* where) {
            QPainter painter(&device);
            MeasuringSurface surface(painter);
            DrawOrderCard(order, surface, sx, sy, 1.0f);
            int notes = 0;
            for (const auto& [text, x, right] : surface.texts) {
                if (std::find(order.notes.lines.begin(), order.notes.lines.end(), text) !=
                    order.notes.lines.end()) {
                    ++notes;
                    QVERIFY2(right < 720 * sx,
                             qPrintable(u"%1: %2 ends at %3"_s.arg(QString::fromLatin1(where), text,
                                                                   QString::number(right / sx))));
                }
            }
            QCOMPARE(notes, count);
        };
        for (const float scale : {1.0f, 1.25f, 1.5f}) {
            QImage image(PreviewImageSize(scale), QImage::Format_RGB32);
            const int dotsPerMeter = qRound(96.0 * scale / 0.0254);
            image.setDotsPerMeterX(dotsPerMeter);
            image.setDotsPerMeterY(dotsPerMeter);
            check(image, scale, scale, "preview");
        }
        for (const int resolution : {300, 600, 1200}) {
            QBuffer pdf;
            QVERIFY(pdf.open(QIODevice::WriteOnly));
            QPdfWriter writer(&pdf);
            writer.setResolution(resolution);
            writer.setPageSize(QPageSize(QPageSize::A4));
            const QSize portrait = writer.pageLayout().paintRectPixels(writer.resolution()).size();
            const CardPrintFactors factors = ComputePrintFactors(portrait, kPreviewImageSize96);
            writer.setPageOrientation(QPageLayout::Landscape);
            check(writer, static_cast<float>(factors.kx), static_cast<float>(factors.ky), "paper");
        }
    }

    // The memo takes only what the order file can hold, and every line break makes a note line.
    void memoRefusesWhatTheFileCannotHold() {
        FakeDialogs dialogs;
        TFinalPage page(dialogs, folder_.path());
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        Memo(page)->setFocus();
        Type(Memo(page), u"a中€b"_s);
        QTest::keyClick(Memo(page), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(Memo(page), u"c"_s);
        TOrderNotes notes;
        page.CollectNotes(notes);
        QCOMPARE(NoteLineCount(notes), 2);
        QCOMPARE(notes.lines[0], u"a€b"_s);
        QCOMPARE(notes.lines[1], u"c"_s);

        Memo(page)->clear();
        QApplication::clipboard()->setText(u"x\r\ny\u2028z"_s);
        Memo(page)->paste();
        QApplication::clipboard()->setText(u"w中"_s);
        Memo(page)->paste();
        page.CollectNotes(notes);
        QCOMPARE(NoteLineCount(notes), 3);
        QCOMPARE(notes.lines[0], u"x"_s);
        QCOMPARE(notes.lines[2], u"z"_s);
    }

    // The memo never holds more lines than the order: a line more is refused however it would come,
    // the hint is shown, and the memo keeps what it held.
    void memoHoldsAtMostTenLines() {
        FakeDialogs dialogs;
        TFinalPage page(dialogs, folder_.path());
        page.resize(798, 598);
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QPlainTextEdit* memo = Memo(page);
        memo->setFocus();
        for (int i = 1; i <= 9; ++i) {
            QTest::keyClicks(memo, QString::number(i));
            QTest::keyClick(memo, Qt::Key_Return);
        }
        Type(memo, u"десять"_s);
        QVERIFY(LimitHint(page)->isHidden());
        const QString ten = memo->toPlainText();
        // All ten lines are in view at once, and the memo is no taller than they need.
        QCOMPARE(memo->verticalScrollBar()->value(), 0);
        QVERIFY(memo->cursorRect().bottom() <= memo->viewport()->height());
        QVERIFY(memo->viewport()->height() < memo->fontMetrics().lineSpacing() * 11);

        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(memo->toPlainText(), ten);
        QVERIFY(!LimitHint(page)->isHidden());
        LimitHint(page)->hide();
        QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(memo->toPlainText(), ten);
        QVERIFY(!LimitHint(page)->isHidden());

        // The last line takes what fits on it, and not the character that would wrap it.
        Type(memo, QString(80, u'Ж'));
        const QString full = memo->toPlainText();
        QVERIFY(full.startsWith(ten + u'Ж'));
        QVERIFY(full.size() < ten.size() + 80);
        QCOMPARE(NoteMemoLines(full).size(), 10);
        QCOMPARE(MemoLines(page).size(), 10);

        // Pasted lines are refused whole, wherever they go.
        memo->moveCursor(QTextCursor::Start);
        for (const QString& pasted : {u"x\ny"_s, QStringList(11, u"z"_s).join(u'\n'), QString(80, u'Щ')}) {
            QApplication::clipboard()->setText(pasted);
            memo->paste();
            QCOMPARE(memo->toPlainText(), full);
            QCOMPARE(memo->textCursor().position(), 0);
        }
        // What was refused cannot be brought back by Redo.
        QVERIFY(!memo->document()->isRedoAvailable());

        // Without its last line the memo takes a line again, and the hint goes.
        QTextCursor cursor = memo->textCursor();
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
        QTest::keyClick(memo, Qt::Key_Backspace);
        QVERIFY(LimitHint(page)->isHidden());
        QApplication::clipboard()->setText(u"\nвставка"_s);
        memo->paste();
        TOrderNotes notes;
        page.CollectNotes(notes);
        QCOMPARE(QStringList(notes.lines.begin(), notes.lines.end()),
                 (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s,
                              u"вставка"_s}));
    }

    // Deleting a blank can join two words into one that no longer fits beside the word before it,
    // so the line wraps into one line more: at the limit that is refused too.
    void deletionThatWrapsAnewIsRefused() {
        int fit = 1;
        while (NoteMemoLines(QString(fit + 1, u'Ж')).size() == 1) {
            ++fit;
        }
        const QString w1(fit / 2, u'Ж'), w2(fit / 2 - 2, u'Ж'), w3(fit - 2, u'Ж');
        const QString last = w1 + u' ' + w2 + u' ' + w3;
        QCOMPARE(NoteMemoLines(last).size(), 2);
        QCOMPARE(NoteMemoLines(w1 + u' ' + w2 + w3).size(), 3);
        QCOMPARE(NoteMemoLines(w1 + w2 + u' ' + w3).size(), 2);

        FakeDialogs dialogs;
        TFinalPage page(dialogs, folder_.path());
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QPlainTextEdit* memo = Memo(page);
        const QString text = u"1\n2\n3\n4\n5\n6\n7\n8\n"_s + last;
        memo->setPlainText(text);
        memo->setFocus();
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(static_cast<int>(text.size() - w3.size() - 1));
        memo->setTextCursor(cursor);
        QTest::keyClick(memo, Qt::Key_Delete);
        QCOMPARE(memo->toPlainText(), text);
        QCOMPARE(memo->textCursor().position(), cursor.position());
        QVERIFY(!LimitHint(page)->isHidden());

        cursor.setPosition(static_cast<int>(text.size() - last.size() + w1.size()));
        memo->setTextCursor(cursor);
        QTest::keyClick(memo, Qt::Key_Delete);
        QCOMPARE(memo->toPlainText(), u"1\n2\n3\n4\n5\n6\n7\n8\n"_s + w1 + w2 + u' ' + w3);
    }

    // Shown from a file with more lines than the memo may hold, the memo can still be shortened, but
    // takes nothing that adds a line.
    void overfullMemoCanBeShortened() {
        FakeDialogs dialogs;
        TFinalPage page(dialogs, folder_.path());
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        TOrderNotes notes;
        notes.lines.fill(QString(120, u'ш'));
        page.ShowNotes(notes);
        QCOMPARE(Memo(page)->toPlainText(), QStringList(10, QString(120, u'ш')).join(u'\n'));
        QVERIFY(NoteMemoLines(Memo(page)->toPlainText()).size() > 10);
        QVERIFY(!LimitHint(page)->isHidden());

        Memo(page)->setFocus();
        Memo(page)->moveCursor(QTextCursor::End);
        QTest::keyClick(Memo(page), Qt::Key_Return);
        QApplication::clipboard()->setText(QString(120, u'щ'));
        Memo(page)->paste();
        QTest::keyClick(Memo(page), Qt::Key_Backspace);
        QCOMPARE(Memo(page)->toPlainText().size(), 10 * 121 - 2);
        QVERIFY(!LimitHint(page)->isHidden());
    }

private:
    QTemporaryDir folder_;
};

QTEST_MAIN(TestFinalNotes)
#include "test_finalnotes.moc"
