#pragma once

#include <QPixmap>

#include "wizard/wizardpage.h"

class QGroupBox;

// The frame of the features and products pages: a heat meter's picture on the left; on the right a
// heading in bold over a group box of the page's choices.
class TExtrasPage : public TWizardPage {
    Q_OBJECT

protected:
    // The names of the frame's parts, as the tests know them.
    struct Names {
        const char* page;
        const char* heading;
        const char* pictureBox;
        const char* picture;
        const char* group;
    };

    TExtrasPage(const Names& names, const QString& heading, QWidget* parent);

    // The group box the page fills with its choices.
    QGroupBox* Group() const { return group_; }
    // Lays out the page once the group holds the choices.
    void FrameExtras(const TPageButtonNames& buttons);

private:
    QLabel* heading_;
    QWidget* picture_area_;
    QGroupBox* group_;
};

// A stylised heat meter: the electronic unit with its display, wired to a pipe with a flow sensor
// and two thermometers.
QPixmap HeatMeterPicture(QSize size);
