// Primitives called with the extreme integers and non-finite doubles a
// hostile caller can pass. The suite runs under UndefinedBehaviorSanitizer,
// which halts on the first overflow; each case must also leave the canvas
// usable.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "plotwr.h"
#include "tests/graphics/test_fonts.h"

namespace {

// Draws with out-of-range arguments on throwaway 300 x 200 canvases. The tests list their calls as
// Case tables and hand them to runCases, which gives each call a new canvas and probes that canvas
// afterwards. What the calls paint is not compared with anything: a case passes when the call
// returns, the width is unchanged and a pixel can still be written and read back. The cases share
// no state, so their order does not matter.
constexpr double kNaN = NAN;
constexpr double kInf = INFINITY;

// One named call. The member is a plain function pointer, so only lambdas without captures convert
// to it; kNaN and kInf can still be used inside them because they are constants at namespace
// scope.
struct Case {
    const char* name;
    void (*call)(DrawArea*);
};

// Creates and destroys a canvas within each round, so whatever one case does to its canvas cannot
// reach the next. The checks are EXPECT rather than ASSERT: a failed one lets the loop go on to
// the destroy call and to the remaining cases.
void runCases(const Case* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const Case& c = cases[i];
        // Adds the case's name to failures reported in this round; without it they would all point
        // at the same lines of the loop.
        SCOPED_TRACE(c.name);
        DrawArea* d = CDrawArea_create();
        CDrawArea_setSize(d, 300, 200, 0xffffff);
        c.call(d);
        // Still a working canvas of the same size.
        EXPECT_EQ(CDrawArea_getWidth(d), 300);
        // The probe colour has three different bytes and is not among the colours the cases draw
        // with, so reading it back shows that this write landed and not that the case happened to
        // paint the pixel.
        CDrawArea_pixel(d, 1, 1, 0x123456);
        EXPECT_EQ(CDrawArea_getPixel(d, 1, 1), 0x123456);
        CDrawArea_destroy(d);
    }
}

// Centres and radii are chosen so that their plain int sums do not fit: 150 + INT_MAX is already
// past the top of the range, and INT_MIN - INT_MAX is far below the bottom. The sector case adds
// angles that are not finite, and the cylinders add extreme depths.
TEST(CExtremeArguments, EllipsesArcsRingsAndCylinders) {
    const Case cases[] = {
        {"circle of the largest radii", [](DrawArea* d) { CDrawArea_circle(d, 150, 150, INT_MAX, INT_MAX, 0, 0xff0000); }},
        {"circle far right", [](DrawArea* d) { CDrawArea_circle(d, INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0, 0xff); }},
        {"circle far left", [](DrawArea* d) { CDrawArea_circle(d, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0xff); }},
        {"arc", [](DrawArea* d) { CDrawArea_arc(d, 150, 100, INT_MAX, INT_MAX, 10, 350, 0); }},
        {"arc off centre", [](DrawArea* d) { CDrawArea_arc(d, INT_MIN, INT_MAX, INT_MAX, 5, 0, 90, 0); }},
        {"sector", [](DrawArea* d) { CDrawArea_sector(d, 150, 100, INT_MAX, INT_MAX, 10, 200, 0, 0xff); }},
        {"sector nan angles", [](DrawArea* d) { CDrawArea_sector(d, 150, 100, 50, 50, kNaN, kInf, 0, 0xff); }},
        {"ring", [](DrawArea* d) { CDrawArea_ring(d, 150, 100, INT_MAX, INT_MAX, INT_MAX - 1, 1, 0, 0xff); }},
        {"ring sector", [](DrawArea* d) { CDrawArea_ringSector(d, 150, 100, INT_MAX, INT_MAX, INT_MAX / 2, 3, 0, 270, 0, 0xff); }},
        {"cylinder", [](DrawArea* d) { CDrawArea_cylinder(d, 150, 100, INT_MAX, INT_MAX, 0, 180, INT_MAX, INT_MIN, 0, 0xff); }},
        {"cylinder min depth", [](DrawArea* d) { CDrawArea_cylinder(d, INT_MAX, INT_MIN, 40, 30, 0, 360, INT_MIN, INT_MIN, 0, 0xff); }},
    };
    // The count is taken here because the array becomes a bare pointer inside runCases.
    runCases(cases, std::size(cases));
}

TEST(CExtremeArguments, GradientsAndRaisedRectangles) {
    const Case cases[] = {
        {"linear gradient corner to corner",
         [](DrawArea* d) {
             // From INT_MIN to INT_MAX is 4294967295, about twice what an int can hold. The
             // returned int stands for the gradient wherever a colour is accepted, and the
             // rectangle below uses it as edge and fill across the canvas, so the gradient is also
             // used for painting and not just created.
             int c = CDrawArea_linearGradientColor(d, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0xff0000, 0xff, false);
             CDrawArea_rect(d, 0, 0, 299, 199, c, c, 0);
         }},
        {"periodic gradient",
         [](DrawArea* d) {
             int c = CDrawArea_linearGradientColor(d, INT_MAX, INT_MIN, INT_MIN, INT_MAX, 0xff0000, 0xff, true);
             CDrawArea_rect(d, 0, 0, 299, 199, c, c, 0);
         }},
        {"two-point gradient",
         [](DrawArea* d) {
             int c = CDrawArea_gradientColor(d, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0xff0000, 0xff);
             CDrawArea_rect(d, 0, 0, 299, 199, c, c, 0);
         }},
        {"radial gradient",
         [](DrawArea* d) {
             int c = CDrawArea_radialGradientColor(d, INT_MIN, INT_MAX, INT_MAX, INT_MAX, 0xff0000, 0xff, true);
             CDrawArea_rect(d, 0, 0, 299, 199, c, c, 0);
         }},
        {"angle gradient",
         [](DrawArea* d) {
             // The length passed with this array counts its ints, four here.
             const int colors[] = {0, 0xff0000, 255, 0xff};
             int c = CDrawArea_gradientColor2(d, colors, 4, kNaN, kInf, INT_MIN, INT_MAX);
             CDrawArea_rect(d, 0, 0, 299, 199, c, c, 0);
         }},
        {"raised rectangle spanning the ints",
         [](DrawArea* d) { CDrawArea_rect(d, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0xff00, INT_MAX); }},
        {"raised rectangle inverted", [](DrawArea* d) { CDrawArea_rect(d, INT_MAX, INT_MAX, INT_MIN, INT_MIN, 0, 0xff00, INT_MIN); }},
        {"surface of non-finite corners",
         [](DrawArea* d) { CDrawArea_surface(d, kNaN, kNaN, kInf, -kInf, INT_MAX, INT_MAX, 0, 0xff); }},
        {"surface of the smallest depths",
         [](DrawArea* d) { CDrawArea_surface(d, -1e300, 1e300, 10, 10, INT_MIN, INT_MIN, 0, 0xff); }},
        {"line from corner to corner", [](DrawArea* d) { CDrawArea_line(d, -kInf, kNaN, 1e300, -1e300, 0, INT_MAX); }},
        {"hline and vline", [](DrawArea* d) {
             // The two lines put the extremes in different argument places: the horizontal one has
             // them in all three coordinates, the vertical one keeps an ordinary third coordinate
             // of 5.
             CDrawArea_hline(d, INT_MIN, INT_MAX, INT_MAX, 0);
             CDrawArea_vline(d, INT_MIN, INT_MAX, 5, 0);
         }},
    };
    runCases(cases, std::size(cases));
}

TEST(CExtremeArguments, TextBlockAlignmentAndPositions) {
    // Comes before the table because the cases draw with a named font file.
    REQUIRE_FONTS();
    const Case cases[] = {
        {"text at the int corner", [](DrawArea* d) {
             // Two lines of text make a block whose size has to be combined with the extreme
             // position. The three cases differ in angle (0, 30 and 90), in alignment and in the
             // corner used, and the second builds its block with markup instead of a newline.
             CDrawArea_text2(d, "Ab\nCd", "LiberationSans-Regular.ttf", 0, 12, 12, 0, false, INT_MAX, INT_MIN, 0, 5);
         }},
        {"text at the other corner", [](DrawArea* d) {
             CDrawArea_text2(d, "<*block*>Ab<*br*>Cd<*/*>", "LiberationSans-Regular.ttf", 0, 12, 12, 30, false,
                             INT_MIN, INT_MAX, 0, 3);
         }},
        {"vertical text", [](DrawArea* d) {
             CDrawArea_text2(d, "Abc", "LiberationSans-Regular.ttf", 0, 12, 12, 90, true, INT_MIN, INT_MIN, 0, 9);
         }},
    };
    runCases(cases, std::size(cases));
}

}  // namespace
