// The main window, off screen: built and shown up to its first painted frame, against a window of as
// many plain labels; and fifteen systems walked forward and back through the wizard's pages, against
// as many page switches of a plain stacked widget.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <memory>

#include "paired.h"
#include "wizardharness.h"

using namespace Qt::StringLiterals;

namespace {

// Builds a window, shows it and returns when its first frame has been painted.
class FirstFrame : public QObject {
public:
    static void Show(QWidget& window) {
        FirstFrame watcher;
        window.installEventFilter(&watcher);
        window.show();
        QElapsedTimer waited;
        waited.start();
        // The whole frame, children included, is painted within the event that paints the window.
        while (!watcher.painted_) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (waited.elapsed() > 10'000) {
                qFatal("no frame painted within 10 s");
            }
        }
        window.removeEventFilter(&watcher);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted_ = true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
};

// The windows the previous run left are closed outside the timed part.
void Drain(std::unique_ptr<QWidget>& window) {
    window.reset();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void BM_MainWindowFirstFrame(benchmark::State& state) {
    WizardHarness h;  // its program folder, with a settings file so that no data window opens
    h.WriteSettings();
    h.form.reset();
    const qsizetype widgets = TMainForm(h.dialogs, h.folder.path()).findChildren<QWidget*>().size();

    std::unique_ptr<QWidget> window;
    Paired pair;
    pair.prepare = [&window] { Drain(window); };
    pair.operation = [&] {
        window = std::make_unique<TMainForm>(h.dialogs, h.folder.path());
        FirstFrame::Show(*window);
    };
    pair.baselines = {{"plain", [&window, widgets] {
                           window = std::make_unique<QWidget>();
                           window->resize(800, 600);
                           for (qsizetype i = 0; i < widgets; ++i) {
                               auto* label = new QLabel(QString::number(i), window.get());
                               label->setGeometry(static_cast<int>(i % 20) * 40,
                                                  static_cast<int>(i / 20) * 20, 40, 20);
                           }
                           FirstFrame::Show(*window);
                       }}};
    RunPaired(state, pair);
    Drain(window);
    state.counters["widgets"] = static_cast<double>(widgets);
}
BENCHMARK(BM_MainWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

constexpr int kSystems = kMaxSystems;
constexpr int kClosedHeating = 1;  // a two-channel type: both pipes on the measurement page

// The wizard with fifteen systems whose pages were filled once, back on the systems page.
struct FilledWizard {
    FilledWizard() {
        h.WriteSettings();
        h.form->show();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        h.StartOrder({{kClosedHeating, kSystems}});
        for (const char* name :
             {"NextButton1", "NextButton2", "NextButton3", "BackButton2", "BackButton3", "BackButton4"}) {
            buttons.push_back(h.Find<QPushButton>(QString::fromLatin1(name)));
        }
        next1()->click();
        for (int n = 1; n <= kSystems; ++n) {
            h.Pick(u"Diam_t_ComboBox"_s, u"80"_s);
            next2()->click();
            h.Pick(u"length_term_ComboBox"_s, u"120"_s);
            Next3(n);
        }
        ok = h.CurrentPage() == u"Panel5"_s;
        for (int n = 0; n < kSystems; ++n) {
            ok = ok && h.form->state.page_checks[n][0] == 0 && h.form->state.page_checks[n][1] == 0;
        }
        Back();
    }

    QPushButton* next1() const { return buttons[0]; }
    QPushButton* next2() const { return buttons[1]; }
    QPushButton* next3() const { return buttons[2]; }
    void Next3(int n) {
        if (n < kSystems) {
            h.AnswerNextSystem(true);  // "Перейти к следующей системе?"
        }
        next3()->click();
    }
    // From the features page back to the systems page.
    void Back() const {
        buttons[5]->click();
        for (int n = kSystems; n >= 1; --n) {
            buttons[4]->click();
            buttons[3]->click();
        }
    }
    // From the systems page through every system to the features page and back.
    void Walk() {
        next1()->click();
        for (int n = 1; n <= kSystems; ++n) {
            next2()->click();
            Next3(n);
        }
        Back();
    }

    WizardHarness h;
    std::vector<QPushButton*> buttons;
    bool ok = false;
};

void BM_WizardWalk(benchmark::State& state) {
    FilledWizard wizard;
    int switches = 0;
    const QMetaObject::Connection counting =
        QObject::connect(wizard.h.form->Pages, &QStackedWidget::currentChanged, [&switches] { ++switches; });
    wizard.Walk();
    QObject::disconnect(counting);
    if (!wizard.ok || wizard.h.CurrentPage() != u"Panel2"_s) {
        state.SkipWithError("the fifteen systems could not be walked");
        return;
    }

    QWidget plain;
    plain.resize(800, 600);
    auto* stack = new QStackedWidget(&plain);
    stack->setGeometry(1, 1, 798, 598);
    for (int page = 0; page < 7; ++page) {
        stack->addWidget(new QWidget);
    }
    plain.show();

    Paired pair;
    pair.prepare = [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
    pair.operation = [&wizard] { wizard.Walk(); };
    pair.baselines = {{"stack", [stack, switches] {
                           for (int i = 0; i < switches; ++i) {
                               stack->setCurrentIndex((stack->currentIndex() + 1) % stack->count());
                           }
                       }}};
    RunPaired(state, pair);
    state.counters["switches"] = switches;
}
BENCHMARK(BM_WizardWalk)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
