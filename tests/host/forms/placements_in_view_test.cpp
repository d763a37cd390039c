/*
 * Checks that placementsInView gives one in-view flag for each placement of a form layout, in the
 * layout's order. The test builds a 100 × 50 pixel client area from a table of rows written in
 * pixels and converts each number to twips. It then compares every flag with the row's expected
 * answer.
 */
#include <gtest/gtest.h>

#include "host/core/units.h"
#include "host/forms/placements_in_view.h"

namespace lirawen {
namespace {

// One placement of the table. parent names its container, and empty means the client area itself;
// inView is the answer expected for it.
struct Row {
    const char* name;
    const char* parent;
    QRect pixels;  // left, top, width, height in the parent's inner area
    bool inView;
    bool visible = true;
    Placement::Kind kind = Placement::Kind::Control;
    BorderStyle border = BorderStyle::None;
};

// A 100 × 50 client area with a framed sliding panel, as the toolbar's strips are made.
const std::vector<Row> Rows{
    {"Frame",
     "",
     {10, 10, 50, 20},
     true,
     true,
     Placement::Kind::PictureBox,
     BorderStyle::FlatSingle},
    {"Panel", "Frame", {0, 0, 200, 18}, true, true, Placement::Kind::PictureBox},
    {"InPanel", "Panel", {10, 0, 10, 10}, true},
    {"HalfPastTheFrame", "Panel", {40, 0, 10, 10}, true},
    {"PastTheFrame", "Panel", {48, 0, 10, 10}, false},
    {"UnderTheBorder", "Frame", {-4, 0, 4, 4}, false},
    {"InTheClientCorner", "", {95, 45, 10, 10}, true},
    {"PastTheClient", "", {100, 0, 10, 10}, false},
    {"Hidden", "", {0, 0, 10, 10}, false, false},
    {"HiddenBox", "", {0, 30, 50, 20}, false, false, Placement::Kind::PictureBox},
    {"InAHiddenBox", "HiddenBox", {0, 0, 10, 10}, false},
    {"InABoxNotMadeYet", "Later", {0, 0, 10, 10}, false},
    {"Later", "", {0, 30, 50, 20}, true, true, Placement::Kind::PictureBox},
};

TEST(PlacementsInView, AreThoseInsideTheClientAreaAndEveryContainerAroundThem) {
    FormLayout layout;
    layout.clientWidth = twipsFromPixels(100);
    layout.clientHeight = twipsFromPixels(50);
    // Rows are pushed in table order, so inView[i] answers Rows[i]; the order also matters because
    // InABoxNotMadeYet names Later, a container listed after it, and is expected out of view.
    for (const Row& row : Rows) {
        Placement p;
        p.kind = row.kind;
        p.name = QLatin1String(row.name);
        p.parent = QLatin1String(row.parent);
        p.left = twipsFromPixels(row.pixels.x());
        p.top = twipsFromPixels(row.pixels.y());
        p.width = twipsFromPixels(row.pixels.width());
        p.height = twipsFromPixels(row.pixels.height());
        p.visible = row.visible;
        p.border = row.border;
        layout.placements.push_back(p);
    }
    // The size is asserted first so that the loop below never indexes past the result.
    const std::vector<bool> inView = placementsInView(layout);
    ASSERT_EQ(inView.size(), Rows.size());
    // The row's name is streamed so that a failure says which placement was judged wrongly.
    for (std::size_t i = 0; i < Rows.size(); ++i)
        EXPECT_EQ(inView[i], Rows[i].inView) << Rows[i].name;
}

}  // namespace
}  // namespace lirawen
