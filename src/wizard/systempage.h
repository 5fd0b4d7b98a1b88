#pragma once

#include "wizard/wizardpage.h"

class TSystemHeading;

// The frame of the two pages every system of the order has: a wizard page whose picture area shows
// the system's scheme and whose heading area holds the heading with the system's number and type. The
// two pages share one heading, which moves onto whichever of them is shown.
class TSystemPage : public TWizardPage {
    Q_OBJECT

public:
    // Moves the heading into this page's heading area.
    void PlaceHeading(TSystemHeading& heading);
    // Shows system n (1-based) of type `typeIndex` (0-based): its number and type in the heading, moved
    // here, and its scheme.
    void ShowSystem(TSystemHeading& heading, int n, int typeIndex);

protected:
    using TWizardPage::TWizardPage;

    // The heading area, "heading_area", empty until a heading is placed in it.
    QWidget* MakeHeadingArea();

private:
    QWidget* heading_area_ = nullptr;
};
