#include <cstddef>
#include <cstdint>

#include "card/drawordercard.h"
#include "check.h"
#include "common/linefile.h"
#include "order/orderfile.h"
#include "recordingsurface.h"

// Any bytes, read as an order file, drawn as the order card at the scales of a screen, a high
// resolution screen and printers. Besides no crash and no undefined behaviour: whatever the file
// holds, the card's lines and texts stay within the card (at most 15 systems, 10 notes, 11
// products; long texts wrap or are cut), and every scale draws the same lines.
namespace {

struct Scale {
    float x, y, screen;
};
constexpr Scale kScales[] = {{1, 1, 1}, {1, 1, 1.25f}, {1, 1, 2}, {6.25f, 6.25f, 1}, {0.75f, 1.3f, 1}};

// The lowest a card can reach in card units: 15 two-row systems with additional channels, customer
// values of five lines each, 10 notes of five lines each.
constexpr int kCardBottom = 2300;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TOrder order;
    ReadOrderLines(order, SplitLines(QByteArrayView(data, static_cast<qsizetype>(size))));

    RecordingSurface plain;
    DrawOrderCard(order, plain, 1, 1, 1);
    for (const RecordingSurface::Line& line : std::as_const(plain.lines)) {
        for (int x : {line.x1, line.x2}) {
            Check(x >= 20 && x <= 1020);
        }
        for (int y : {line.y1, line.y2}) {
            Check(y >= 0 && y <= kCardBottom);
        }
    }
    for (const RecordingSurface::Text& text : std::as_const(plain.texts)) {
        Check(!text.text.isEmpty() && text.y >= 0 && text.y <= kCardBottom);
        Check(text.x >= 0 && text.x + RecordingSurface::WidthRule(text.text, text.size) <= 1020);
    }

    for (const Scale& scale : kScales) {
        RecordingSurface scaled;
        DrawOrderCard(order, scaled, scale.x, scale.y, scale.screen);
        Check(scaled.lines.size() == plain.lines.size());
    }
    return 0;
}
