#pragma once

class QLayout;
class QPushButton;
class QWidget;

// The buttons of a wizard page.
struct TPageButtons {
    QPushButton* back = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* next = nullptr;
};

// The names and captions of a page's buttons; a null `next` leaves its place empty.
struct TPageButtonNames {
    const char* back;
    const char* cancel;
    const char* next;
    const char16_t* backText = u"<< Назад";
    const char16_t* nextText = u"Далее >>";
};

// Lays out a wizard page: `content` above, the page buttons in a row at the bottom right, left to
// right back, "Отмена", next, each of one size and with the same margins on every page, so that every
// button stands at the same place on every page. Enter on the page presses next, unless a button has
// the focus (it takes Enter itself) or a control uses Enter itself (the notes memo).
TPageButtons FramePage(QWidget* page, QLayout* content, const TPageButtonNames& names);
