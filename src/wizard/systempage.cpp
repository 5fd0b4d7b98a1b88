/*
 * A single heading widget is shared by both per-system pages. ShowSystem fills it with the number
 * and the type's caption, moves it into this page's heading area, and draws the type's scheme with
 * the number into the page's picture. An unknown type gets an empty caption and an empty scheme.
 */
#include "wizard/systempage.h"

#include <QVBoxLayout>

#include "order/systemtypes.h"
#include "ui/named.h"
#include "wizard/schemepictures.h"
#include "wizard/systemheading.h"

void TSystemPage::PlaceHeading(TSystemHeading& heading) {
    // Adding the widget to this layout takes it from the other page. If it is already here,
    // nothing is done.
    if (heading.parentWidget() != heading_area_) {
        heading_area_->layout()->addWidget(&heading);
    }
}

void TSystemPage::ShowSystem(TSystemHeading& heading, int n, int typeIndex) {
    const bool known = typeIndex >= 0 && typeIndex < kTypeCount;
    heading.Show(n, known ? QString::fromUtf16(kSystemTypes[typeIndex].caption) : QString());
    PlaceHeading(heading);
    ShowSchemePicture(Picture(), n, typeIndex);
}

QWidget* TSystemPage::MakeHeadingArea() {
    heading_area_ = Named(new QWidget(this), "heading_area");
    (new QVBoxLayout(heading_area_))->setContentsMargins(0, 0, 0, 0);
    return heading_area_;
}
