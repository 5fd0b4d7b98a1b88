/*
 * Builds the start panel: the picture on the left, and on the right a read-only introduction above
 * a grid with one button and one label per kStartMenu entry. A click on a button is re-emitted as
 * that entry's signal, so the panel itself acts on nothing. The buttons are kept in table order,
 * which lets EnableSettingsButtons and FocusFirstButton address them by row.
 */
#include "app/startmenu.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/named.h"
#include "wizard/startpicture.h"

using namespace Qt::StringLiterals;

namespace {

// The buttons with the labels beside them, top to bottom; the first five need the settings file.
struct StartMenuEntry {
    // The signal that a click on this entry's button re-emits.
    void (TStartMenu::*request)();
    const char* name;
    const char16_t* label;
    QStyle::StandardPixmap icon;
};
const std::array<StartMenuEntry, 7> kStartMenu = {{
    {&TStartMenu::newOrderRequested, "New_Zakaz_Button", u"Новый заказ", QStyle::SP_FileIcon},
    {&TStartMenu::newFromEarlierRequested, "New_Zakaz_On_Old_Button",
     u"Новый заказ на основе составленного ранее", QStyle::SP_FileDialogNewFolder},
    {&TStartMenu::continueRequested, "Continue_Old_Button", u"Продолжить неоконченный заказ",
     QStyle::SP_DialogOpenButton},
    {&TStartMenu::viewRequested, "Print_View_Button", u"Просмотр и печать карты заказа",
     QStyle::SP_FileDialogContentsView},
    {&TStartMenu::mailRequested, "EmailButton", u"Отправить заказ по E-Mail", QStyle::SP_ArrowRight},
    {&TStartMenu::settingsRequested, "Preferences_Button", u"Настройки", QStyle::SP_FileDialogDetailedView},
    {&TStartMenu::exitRequested, "ExitBitBtn", u"Выход", QStyle::SP_DialogCloseButton},
}};
// Counts the first rows of kStartMenu, so moving an entry across this boundary changes which
// buttons follow the settings file.
constexpr int kSettingsButtons = 5;

const std::array<const char16_t*, 5> kIntroduction = {
    u"Теплосчетчики \"Кварел\" обладают большим числом характеристик и каждый теплосчетчик ",
    u"предназначен для работы с системами учета тепла разных конфигураций. Данная ",
    u"программа поможет Вам составить заказ, на основе которого будет подобран ",
    u"соответствующий теплосчетчик(теплосчетчики). Заказ составляется отдельно для ",
    u"каждого объекта учета тепла. ",
};

}  // namespace

TStartMenu::TStartMenu(const QPixmap& picture, QWidget* parent) : QWidget(parent) {
    setObjectName(u"Panel1"_s);
    auto* image = Named(new QLabel(this), "Image7");
    image->setFixedSize(kStartPictureSize);
    image->setPixmap(picture);

    auto* memo = Named(new QPlainTextEdit(this), "Memo3");
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    // Five lines of a paragraph, each shown whole.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->viewport()->setAutoFillBackground(false);
    QFont memoFont = memo->font();
    // Shrinks the inherited font to 85 percent: 10 points become 8.5.
    memoFont.setPointSizeF(memoFont.pointSizeF() * 0.85);
    memo->setFont(memoFont);
    for (const char16_t* line : kIntroduction) {
        memo->appendPlainText(QString::fromUtf16(line));
    }
    // Gives room for the five appended lines plus one more line, with no scroll bars to reach
    // anything cut off.
    memo->setFixedHeight(QFontMetrics(memoFont).lineSpacing() * 6);

    auto* rows = new QGridLayout;
    rows->setVerticalSpacing(8);
    // Row i of the grid, buttons_ and labels_ all hold entry i, and the two methods below rely on
    // that.
    for (int row = 0; row < static_cast<int>(kStartMenu.size()); ++row) {
        const StartMenuEntry& entry = kStartMenu[row];
        auto* button = Named(new QPushButton(this), entry.name);
        button->setFixedSize(65, 49);
        button->setIcon(style()->standardIcon(entry.icon));
        button->setIconSize(QSize(32, 32));
        auto* label = new QLabel(QString::fromUtf16(entry.label), this);
        label->setObjectName(QLatin1StringView(entry.name) + u"_Label"_s);
        label->setBuddy(button);
        buttons_[row] = button;
        labels_[row] = label;
        rows->addWidget(button, row, 0);
        rows->addWidget(label, row, 1);
        // Connecting to a signal forwards the click, and clicked's bool argument is dropped
        // because the signals take none.
        connect(button, &QPushButton::clicked, this, entry.request);
    }
    // Spare width goes to the label column, so the buttons keep their fixed size.
    rows->setColumnStretch(1, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(memo);
    right->addLayout(rows);
    right->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(image, 0, Qt::AlignTop);
    layout->addLayout(right, 1);
}

void TStartMenu::EnableSettingsButtons(bool enabled) {
    for (int i = 0; i < kSettingsButtons; ++i) {
        buttons_[i]->setEnabled(enabled);
        labels_[i]->setEnabled(enabled);
    }
}

void TStartMenu::FocusFirstButton() {
    // Scans in table order. With the settings buttons disabled, the first enabled one is Settings
    // in row 5. If none is enabled, the focus stays where it was.
    for (QPushButton* button : buttons_) {
        if (button->isEnabled()) {
            button->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
