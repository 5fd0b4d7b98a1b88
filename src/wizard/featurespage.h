#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>

#include "order/order.h"
#include "wizard/pageframe.h"

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// "Panel5": the additional features of the heat meter. The page only holds them; the order takes
// them with Collect when it is written or previewed.
class TFeaturesPage : public QWidget {
    Q_OBJECT

public:
    // The picture area of this page; the products page shows the same picture in an area of the
    // same size.
    static const QSize kPictureSize;

    explicit TFeaturesPage(QWidget* parent = nullptr);

    void Collect(TExtras& extras) const;
    void Show(const TExtras& extras);
    void Clear();

    QLabel* Label84 = nullptr;
    QGroupBox* GroupBox15 = nullptr;
    QLabel* Image4 = nullptr;
    QGroupBox* GroupBox14 = nullptr;
    // CheckBox1 air temperature, CheckBox2 printer, CheckBox3 modem.
    std::array<QCheckBox*, 3> feature_boxes{};
    QPushButton* BackButton4 = nullptr;
    QPushButton* CancelButton4 = nullptr;
    QPushButton* NextButton4 = nullptr;
};

// A stylised heat meter: the electronic unit with its display, wired to a pipe with a flow sensor
// and two thermometers.
QPixmap HeatMeterPicture(QSize size);

// The layout of the features and products pages: a group on the left, the picture above a second
// group on the right, the page buttons below.
TPageButtons LayOutExtrasPage(QWidget* page, QWidget* left, QWidget* picture, QWidget* right,
                              const TPageButtonNames& names);
