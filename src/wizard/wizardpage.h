#pragma once

#include <QSize>
#include <QWidget>

class QLabel;
class QLayout;
class QPixmap;
class QPushButton;

// The names and captions of a page's buttons; a null `next` leaves its place empty.
struct TPageButtonNames {
    const char* back;
    const char* cancel;
    const char* next;
    const char16_t* backText = u"<< Назад";
    const char16_t* nextText = u"Далее >>";
};

// The frame every page of the order wizard is built in: a picture area, the page's own content, and
// the page buttons, left to right back, "Отмена", next, in a row at the bottom right. The buttons
// have one size and the frame the same margins on every page, so that every button stands at the
// same place on every page. What the user asks with them reaches the main window as the page's
// signals; Enter on the page presses next, unless a button has the focus (it takes Enter itself) or a
// control uses Enter itself (the notes memo).
class TWizardPage : public QWidget {
    Q_OBJECT

public:
    // Shows the picture in the page's picture area.
    void SetPicture(const QPixmap& picture);

Q_SIGNALS:
    void backRequested();
    void cancelRequested();
    void nextRequested();

protected:
    TWizardPage(const char* name, QWidget* parent);

    // The picture area: an image of a fixed size named `imageName`, in a group box named `boxName`
    // with `margin` around the image (a negative one: the style's), or without a box when `boxName`
    // is null.
    QWidget* MakePictureArea(const char* boxName, const char* imageName, QSize size, int margin = -1);
    QLabel* Picture() const { return picture_; }
    // A heading in bold over the page's content.
    QLabel* MakeHeading(const QString& text, const char* name);

    // Lays out the page: `content` above the row of page buttons.
    void Frame(QLayout* content, const TPageButtonNames& names);
    // Content of the pages with the picture on the left, at the top, and the rest beside it.
    static QLayout* BesidePicture(QWidget* pictureArea, QLayout* rest);
    QPushButton* BackButton() const { return back_; }

private:
    QLabel* picture_ = nullptr;
    QPushButton* back_ = nullptr;
};
