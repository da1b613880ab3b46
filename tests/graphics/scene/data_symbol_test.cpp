/*
 * A chart symbol is set up by code, polygon, picture or file and then drawn, and the result is
 * checked in two ways. Plain canvases are compared by pixel, and a RecordingCanvas, which paints
 * as well, keeps the name and arguments of the calls made on it. A symbol can be drawn directly
 * with drawShape, or prepared with createImage, filled with renderImage and then stamped by paint,
 * in that order. paint falls back to direct drawing when there is no picture or the picture does
 * not fit the request, so several tests compare the two routes.
 */
#include "graphics/data_symbol.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/arrays/shape_polygon.h"
#include "graphics/canvas/draw_area_impl.h"
#include "graphics/scene/recording_canvas.h"
#include "support/run_python.h"

namespace {

using ulm::DataSymbol;

// A colour word with 0xffff in its upper half names a palette entry by its lower half, here entry
// 7.
constexpr int kPalette7 = int(0xffff0007u);

// Coverage of each pixel (0 .. 255) of a black shape on white.
int coverageAt(DrawAreaImpl& c, int x, int y) {
    // One channel is enough for black on white: blue 0 means fully covered and gives 255, blue 255
    // gives 0.
    return 255 - int(uint32_t(c.getPixel(x, y)) & 0xff);
}

// The reference: each pixel's area inside the polygon (even-odd) or the
// ellipse, by 8 x 8 point samples, where pixel (i, j) spans i - 0.5 ..
// i + 0.5. The polygon goes through the symbol box mapping written out here
// again: x -500 .. 500 onto the columns left .. left + w - 1, y 0 .. 1000
// (up) onto the rows top + h - 1 .. top.
const char* kReferenceScript = R"PY(
import sys
N = 8
out = []
for line in open(sys.argv[1]):
    f = line.split()
    if not f: continue
    w, h, left, top = map(int, f[1:5])
    if f[0] == 'poly':
        v = list(map(int, f[5:]))
        pts = [(left + (w - 1) / 2 + v[i] * (w - 1) / 1000, top + h - 1 - v[i + 1] * (h - 1) / 1000)
               for i in range(0, len(v), 2)]
        def inside(x, y):
            c = False
            for i in range(len(pts)):
                (x1, y1), (x2, y2) = pts[i - 1], pts[i]
                if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                    c = not c
            return c
        # The outline is a line one pixel wide along the edges.
        def near(x, y):
            for i in range(len(pts)):
                (x1, y1), (x2, y2) = pts[i - 1], pts[i]
                dx, dy = x2 - x1, y2 - y1
                l = dx * dx + dy * dy
                t = 0 if l == 0 else max(0, min(1, ((x - x1) * dx + (y - y1) * dy) / l))
                if (x - x1 - t * dx) ** 2 + (y - y1 - t * dy) ** 2 <= 0.25:
                    return True
            return False
        filled = inside
        inside = lambda x, y: filled(x, y) or near(x, y)
    else:
        # The ellipse with its one-pixel outline.
        cx, cy, rx, ry = left + w // 2, top + h // 2, w // 2 + 0.5, h // 2 + 0.5
        def inside(x, y):
            return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1
    row = []
    for j in range(top - 1, top + h + 1):
        for i in range(left - 1, left + w + 1):
            n = sum(inside(i - 0.5 + (a + 0.5) / N, j - 0.5 + (b + 0.5) / N)
                    for a in range(N) for b in range(N))
            row.append(str(round(n * 255 / (N * N))))
    out.append(' '.join(row))
print('\n'.join(out))
)PY";

// Sixteen codes in four sizes make 64 drawings. Their coverage is kept in drawn while one input
// line per drawing is collected, so that Python starts just once, and the rows of its answer are
// then matched by order.
TEST(DataSymbol, BuiltInShapesMatchAnIndependentRasterisation) {
    ASSERT_TRUE(testsupport::havePython()) << "python3 not found";
    // The low 12 bits hold the shape and the bits above them a parameter: 11 | 5 << 12 is shape 11
    // with parameter 5, since the shift binds tighter than the or.
    const int codes[] = {1, 2, 3, 4, 5, 6, 7, 10, 8 | 2048 << 12, 8 | 4095 << 12, 9 | 1000 << 12,
                         11 | 5 << 12, 12 | 6 << 12, 13 | 5 << 12, 13 | 7 << 12, 13 | 3 << 12};
    const int sizes[][2] = {{7, 7}, {11, 11}, {16, 16}, {25, 13}};
    struct Drawn {
        int code, w, h;
        std::vector<int> coverage;
    };
    std::vector<Drawn> drawn;
    std::ostringstream input;
    const int left = 3, top = 4;
    for (int code : codes) {
        for (const auto& s : sizes) {
            const int w = s[0], h = s[1];
            DrawAreaImpl canvas;
            // The 8 spare pixels leave room for the compared window, which reaches one pixel
            // beyond the box on each side and so catches paint that spills over.
            canvas.setSize(w + 8, h + 8, 0xffffff);
            DataSymbol symbol;
            // Fill and edge are both black and the line is 1 wide, because the reference counts
            // the interior and a one-pixel outline as one covered area.
            symbol.setShape(code, w, h, 0x000000, 0x000000, 1);
            symbol.drawShape(&canvas, left, top, w, h);
            Drawn d{code, w, h, {}};
            // Rows run outside and columns inside, the order in which the script prints its
            // numbers. Changing one side alone would compare different pixels.
            for (int y = top - 1; y < top + h + 1; ++y)
                for (int x = left - 1; x < left + w + 1; ++x) d.coverage.push_back(coverageAt(canvas, x, y));
            drawn.push_back(d);
            IntArray polygon = ulm::getShapePolygon(code);
            // The array holds x, y pairs, so six numbers are the three corners a polygon needs.
            // With fewer, the symbol is drawn as an ellipse and the reference must do the same.
            if (polygon.len >= 6) {
                input << "poly " << w << ' ' << h << ' ' << left << ' ' << top;
                for (int i = 0; i < polygon.len; ++i) input << ' ' << polygon[i];
            } else {
                input << "ellipse " << w << ' ' << h << ' ' << left << ' ' << top;
            }
            input << '\n';
            // The array belongs to the caller, so it is released once its numbers are in the
            // input.
            ulm::freeIntArray(polygon);
        }
    }
    bool ok = false;
    std::istringstream reference(testsupport::runPython(kReferenceScript, input.str(), &ok));
    ASSERT_TRUE(ok);
    for (const Drawn& d : drawn) {
        std::string line;
        ASSERT_TRUE(std::getline(reference, line));
        std::istringstream values(line);
        int worst = 0;
        long total = 0, totalWant = 0, totalDiff = 0;
        for (int got : d.coverage) {
            // Starting at 0 makes a number missing from the row count as no coverage, which then
            // shows up as a difference.
            int want = 0;
            values >> want;
            worst = std::max(worst, std::abs(got - want));
            total += got;
            totalWant += want;
            totalDiff += std::abs(got - want);
        }
        SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << d.code << std::dec << " size "
                                        << d.w << "x" << d.h);
        // Corner pixels may differ by the rasteriser's sub-pixel grid and
        // the outline's joins; the area and the typical pixel must agree.
        EXPECT_LE(worst, 160);
        EXPECT_LE(double(totalDiff) / double(d.coverage.size()), 12.0);
        // The total may be off by 5 percent plus two full pixels: a wanted total of 10000 allows
        // 500 + 510 = 1010.
        EXPECT_NEAR(double(total), double(totalWant), 0.05 * totalWant + 2 * 255);
    }
}

// Codes 8 and 9 without a parameter are drawn as two lines instead of a polygon. The arms reach
// half the size, rounded down, from the centre, so a box of 6 at 10 has its centre at 13 and its
// arms from 10 to 16, the same as a box of 7.
TEST(DataSymbol, PlainCrossesAreLinesOfTheLineWidth) {
    struct Case {
        const char* name;
        int type, w, h, lineWidth;
        std::vector<std::vector<double>> lines;  // x1, y1, x2, y2
    };
    const Case cases[] = {
        {"cross", 8, 7, 7, 2, {{13, 10, 13, 16}, {10, 13, 16, 13}}},
        {"even cross", 8, 6, 6, 1, {{13, 10, 13, 16}, {10, 13, 16, 13}}},
        {"diagonal cross", 9, 7, 5, 1, {{10, 10, 16, 14}, {10, 14, 16, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas(30, 30);
        DataSymbol symbol;
        // The edge colour differs from the fill so that the check on argument 4 can tell which one
        // the lines use.
        symbol.setShape(c.type, c.w, c.h, 0x000000, 0xff0000, c.lineWidth);
        symbol.drawShape(&canvas, 10, 10, c.w, c.h);
        auto lines = canvas.named("line");
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            for (int k = 0; k < 4; ++k) EXPECT_EQ(lines[i].args[k], c.lines[i][k]);
            EXPECT_EQ(uint32_t(lines[i].args[4]), 0u);  // the fill colour
            EXPECT_EQ(lines[i].args[5], c.lineWidth);
        }
    }
}

// A code with no usable polygon still has to show something, so unknown codes, empty polygons and
// polygons of two corners end up as one circle call.
TEST(DataSymbol, ShapesWithoutAPolygonAreEllipses) {
    struct Case {
        const char* name;
        int type;
        bool custom;
    };
    const Case cases[] = {{"circle", 7, false}, {"horizontal line", 10, false},
                          {"empty custom polygon", 14, true}, {"unknown code", 40, false},
                          {"polygon of two corners", 11 | 2 << 12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas(30, 30);
        DataSymbol symbol;
        if (c.custom)
            symbol.setPolygon(IntArray(), 9, 0x000000, 0x000000);
        else
            symbol.setSymbol(c.type, 9, 0x000000, 0x000000, 1);
        symbol.drawShape(&canvas, 5, 6, 9, 9);
        auto circles = canvas.named("circle");
        ASSERT_EQ(circles.size(), 1u);
        // The box of 9 at (5, 6) has its centre 9 / 2 = 4 pixels further, at (9, 10), and 4 is
        // also the radius both ways.
        EXPECT_EQ(circles[0].args, (std::vector<double>{9, 10, 4, 4}));
        EXPECT_TRUE(canvas.named("transformedPolygon").empty());
    }
}

TEST(DataSymbol, CustomPolygonFillsTheBox) {
    // A right triangle in the box: its right angle at the bottom left.
    const int32_t tri[] = {-500, 0, 500, 0, -500, 1000};
    RecordingCanvas canvas(30, 30);
    DataSymbol symbol;
    symbol.setPolygon(IntArray(tri, 6), 11, 0x000000, 0x000000);
    EXPECT_EQ(symbol.type(), DataSymbol::kCustomPolygon);
    EXPECT_EQ(symbol.polygon().size(), 6u);
    symbol.drawShape(&canvas, 10, 10, 11, 11);
    auto calls = canvas.named("transformedPolygon");
    ASSERT_EQ(calls.size(), 1u);
    // Polygon units run from -500 to 500 across and from 0 to 1000 upwards. In a box of 11 at 10
    // the origin is therefore the middle of the bottom row, (15, 20), and a unit is 10 / 1000 =
    // 0.01 pixel. The last number is the array length.
    EXPECT_EQ(calls[0].args, (std::vector<double>{15, 20, 0.01, 0.01, 6}));
    // (11, 19) lies beside the right angle and (19, 11) beyond the slanted side, so a mirrored
    // triangle would fail one of the two.
    EXPECT_GT(coverageAt(canvas, 11, 19), 200);
    EXPECT_LT(coverageAt(canvas, 19, 11), 30);
}

// Circles, spheres and plain crosses need a middle pixel, so createImage raises an even width or
// height by one, each axis on its own: 8 x 5 becomes 9 x 5. Polygon shapes, including a cross with
// a parameter, keep their size.
TEST(DataSymbol, PreparesOddPicturesForRoundShapes) {
    struct Case {
        const char* name;
        int type, w, h, wantW, wantH;
    };
    const Case cases[] = {
        {"cross of size 6", 8, 6, 6, 7, 7},
        {"circle", 7, 8, 5, 9, 5},
        {"sphere", 17, 10, 12, 11, 13},
        {"glass sphere", 15, 4, 4, 5, 5},
        {"square keeps its size", 1, 6, 6, 6, 6},
        {"cross with arms keeps its size", 8 | 100 << 12, 6, 6, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas;
        DataSymbol symbol;
        symbol.setShape(c.type, c.w, c.h, 0x000000, 0x000000, 1);
        symbol.createImage(&canvas);
        ASSERT_NE(symbol.getImage(), nullptr);
        EXPECT_EQ(symbol.getImage()->getWidth(), c.wantW);
        EXPECT_EQ(symbol.getImage()->getHeight(), c.wantH);
        // A second preparation replaces the first picture.
        symbol.createImage(&canvas);
        EXPECT_EQ(canvas.named("createSubArea").size(), 2u);
    }
}

// Stamping needs a picture of exactly the requested size whose colours do not hang on the palette.
// The exception among the cases is an edge that names entry 7, which is still stamped.
TEST(DataSymbol, PaintStampsOnlyWhatThePictureHolds) {
    struct Case {
        const char* name;
        int type, size, fill, edge, paintSize;
        bool stamped;
    };
    const Case cases[] = {
        {"same size", 1, 7, 0x00ff00, 0x000000, 7, true},
        {"cross of 6 is prepared as 7: a 6 draws", 8, 6, 0x00ff00, 0x000000, 6, false},
        {"cross of 6 is prepared as 7: a 7 stamps", 8, 6, 0x00ff00, 0x000000, 7, true},
        {"other size", 1, 7, 0x00ff00, 0x000000, 9, false},
        {"palette fill", 1, 7, int(0xffff0003u), 0x000000, 7, false},
        {"palette entry 7 edge", 1, 7, 0x00ff00, kPalette7, 7, true},
        {"other palette edge", 1, 7, 0x00ff00, int(0xffff0002u), 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas(40, 40);
        DataSymbol symbol;
        symbol.setSymbol(c.type, c.size, c.fill, c.edge, 1);
        symbol.createImage(&canvas);
        symbol.renderImage(&canvas, 0, 0);
        // Preparing the picture may have recorded drawing calls of its own, so they are dropped
        // and the check sees just what paint does.
        canvas.calls.clear();
        symbol.paint(&canvas, 20, 20, c.paintSize, c.paintSize);
        // A direct draw leaves a polygon call for the square or line calls for the cross; with
        // neither, the picture was stamped.
        const bool drewDirectly = !canvas.named("transformedPolygon").empty() ||
                                  !canvas.named("line").empty();
        EXPECT_EQ(drewDirectly, !c.stamped);
    }
}

// The stamp is the picture the symbol drew of itself: it must look like the
// symbol drawn at the point.
TEST(DataSymbol, StampedSymbolsLookLikeDrawnOnes) {
    const int types[] = {1, 2, 7, 8, 13 | 5 << 12, 15, 16, 17, 8 | 1500 << 12};
    for (int type : types) {
        SCOPED_TRACE(testing::Message() << "type 0x" << std::hex << type);
        DrawAreaImpl stamped, drawn;
        stamped.setSize(30, 30, 0xffffff);
        drawn.setSize(30, 30, 0xffffff);
        DataSymbol symbol;
        symbol.setSymbol(type, 11, 0x3366cc, 0x202020, 2);
        symbol.createImage(&stamped);
        symbol.renderImage(&stamped, 0, 0);
        symbol.paint(&stamped, 15, 14, 11, 11);
        // paint takes the centre and drawShape the top left corner: a box of 11 around (15, 14)
        // starts 5 pixels earlier, at (10, 9).
        symbol.drawShape(&drawn, 10, 9, 11, 11);
        int worst = 0, ink = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                const uint32_t a = uint32_t(stamped.getPixel(x, y)), b = uint32_t(drawn.getPixel(x, y));
                ink += (b & 0xffffff) != 0xffffff;
                for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(int(a >> shift & 255) - int(b >> shift & 255)));
            }
        // Two blank canvases would match perfectly, so the drawn one must hold some ink.
        EXPECT_GT(ink, 20);
        EXPECT_LE(worst, 8);
    }
}

// The picture is 3 x 3 and the request 6 x 6, so a copy without scaling would leave the outer part
// of the box white. The symbol uses the caller's canvas itself, which is declared first and so
// outlives it.
TEST(DataSymbol, PicturesAreScaledToTheRequestedSize) {
    DrawAreaImpl picture;
    picture.setSize(3, 3, 0xff0000);
    DrawAreaImpl canvas;
    canvas.setSize(20, 20, 0xffffff);
    DataSymbol symbol;
    symbol.setImage(&picture);
    symbol.createImage(&canvas);
    symbol.renderImage(&canvas, 0, 0);
    symbol.paint(&canvas, 10, 10, 6, 6);
    // Centred: the 6 x 6 box starts at 10 - 3.
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x) {
            const bool inside = x >= 7 && x < 13 && y >= 7 && y < 13;
            EXPECT_EQ(uint32_t(canvas.getPixel(x, y)) & 0xffffff, inside ? 0xff0000u : 0xffffffu)
                << x << "," << y;
        }
}

TEST(DataSymbol, ImageFilesAreLoadedAlongTheSearchPath) {
    const char* folder = testsupport::testFolder().c_str();
    const std::string path = std::string(folder) + "/marker.png";
    {
        DrawAreaImpl source;
        source.setSize(5, 3, 0x00aa00);
        ASSERT_TRUE(source.outPNG(path.c_str()));
    }
    DrawAreaImpl canvas;
    canvas.setSize(30, 30, 0xffffff);
    // The symbol is given a bare file name below, so the folder has to be set before createImage
    // loads the picture.
    canvas.setSearchPath(folder);
    DataSymbol symbol;
    symbol.setImageFile("marker.png");
    symbol.createImage(&canvas);
    symbol.renderImage(&canvas, 0, 0);
    ASSERT_NE(symbol.getImage(), nullptr);
    EXPECT_EQ(symbol.getImage()->getWidth(), 5);
    EXPECT_EQ(symbol.getImage()->getHeight(), 3);
    // Drawn at the size asked for, centred on the point.
    symbol.paint(&canvas, 15, 15, 5, 3);
    symbol.paint(&canvas, 15, 5, 10, 6);
    auto green = [&](int x, int y) { return (uint32_t(canvas.getPixel(x, y)) & 0xffffff) == 0x00aa00u; };
    // The 5 x 3 box around (15, 15) covers columns 13 to 17 and rows 14 to 16; the request for 10
    // x 6 around (15, 5) covers columns 10 to 19 and rows 2 to 7. Each is probed at two opposite
    // corners and just outside.
    EXPECT_TRUE(green(13, 14) && green(17, 16));
    EXPECT_FALSE(green(12, 14) || green(18, 16) || green(15, 13) || green(15, 17));
    EXPECT_TRUE(green(10, 2) && green(19, 7));
    EXPECT_FALSE(green(9, 5) || green(20, 5) || green(15, 1) || green(15, 8));
}

TEST(DataSymbol, PaintDrawsCentredAndNothingWhenEmpty) {
    RecordingCanvas canvas(40, 40);
    DataSymbol symbol;
    symbol.setSymbol(7, 9, 0x000000, 0x000000, 1);
    // A size of zero or less on either axis makes paint return before it touches the canvas.
    symbol.paint(&canvas, 20, 21, 0, 9);
    symbol.paint(&canvas, 20, 21, 9, -1);
    EXPECT_TRUE(canvas.calls.empty());
    symbol.paint(&canvas, 20, 21, 10, 8);  // no picture: drawn at the point
    auto circles = canvas.named("circle");
    ASSERT_EQ(circles.size(), 1u);
    // The box of 10 x 8 starts at (15, 17), and adding half its size leads back to the point asked
    // for, (20, 21).
    EXPECT_EQ(circles[0].args, (std::vector<double>{20, 21, 5, 4}));
    // Far off the canvas: clipped, no overflow.
    symbol.paint(&canvas, INT32_MIN, INT32_MAX, 9, 9);
    // Half of such a size is still over a thousand million, so box limits computed in 32 bits come
    // close to overflowing. These two calls have only to return.
    symbol.paint(&canvas, 5, 5, INT32_MAX, INT32_MAX);
}

// A colour of -1 means not set. renderImage replaces it with the default passed in, resolved
// through the canvas palette, so 0xffff0001 is stored as 0x222222; a colour that was set is kept.
TEST(DataSymbol, RenderImageReplacesOnlyDefaultColours) {
    DrawAreaImpl canvas;
    canvas.setSize(10, 10, 0xffffff);
    const int palette[] = {0x111111, 0x222222, 0x333333};
    canvas.setColorTable(palette, 3, 0);
    struct Case {
        int fill, edge, wantFill, wantEdge;
    };
    const Case cases[] = {{-1, -1, 0x222222, 0x333333},
                          {0x00ff00, -1, 0x00ff00, 0x333333},
                          {-1, 0x0000ff, 0x222222, 0x0000ff},
                          {0x00ff00, 0x0000ff, 0x00ff00, 0x0000ff}};
    for (const Case& c : cases) {
        DataSymbol symbol;
        symbol.setSymbol(1, 5, c.fill, c.edge, 1);
        symbol.createImage(&canvas);
        symbol.renderImage(&canvas, int(0xffff0001u), int(0xffff0002u));
        EXPECT_EQ(symbol.fillColor(), c.wantFill);
        EXPECT_EQ(symbol.edgeColor(), c.wantEdge);
        // The picture holds the square in the fill colour.
        EXPECT_EQ(uint32_t(symbol.getImage()->getPixel(2, 2)), uint32_t(c.wantFill));
    }
}

// One symbol passes through each kind of content in turn, so anything a setter failed to reset
// would show up in the next step. A picture from the caller is only borrowed: createImage leaves
// the pointer alone, while pictures the symbol makes are replaced.
TEST(DataSymbol, SettersClearThePreviousSymbol) {
    RecordingCanvas canvas;
    RecordingCanvas picture(3, 3);
    DataSymbol symbol;
    // A negative line width is stored as 0.
    symbol.setSymbol(1, 5, 0, 0, -4);
    EXPECT_EQ(symbol.lineWidth(), 0);
    symbol.createImage(&canvas);
    symbol.renderImage(&canvas, 0, 0);
    EXPECT_FALSE(symbol.polygon().empty());  // the built-in polygon is kept
    symbol.setImage(&picture);
    EXPECT_EQ(symbol.type(), DataSymbol::kPicture);
    EXPECT_TRUE(symbol.polygon().empty());
    EXPECT_EQ(symbol.getImage(), &picture);
    symbol.createImage(&canvas);  // a caller's canvas needs nothing
    EXPECT_EQ(symbol.getImage(), &picture);
    symbol.setImageFile(nullptr);
    EXPECT_EQ(symbol.getImage(), nullptr);
    EXPECT_EQ(symbol.imageFile(), "");
    symbol.createImage(&canvas);  // no file, no picture
    EXPECT_EQ(symbol.getImage(), nullptr);
    symbol.setImageFile("missing-symbol.png");
    symbol.createImage(&canvas);
    ASSERT_NE(symbol.getImage(), nullptr);  // what the failed load left: 1 x 1
    EXPECT_EQ(symbol.getImage()->getWidth(), 1);
    // Clearing twice must be harmless, with nothing released a second time.
    symbol.clear();
    symbol.clear();
    EXPECT_EQ(symbol.getImage(), nullptr);
}

// The symbol is painted without a prepared picture, so it draws straight onto the canvas and any
// palette entry or brush it borrows has to be given back. Square 1 runs along as a shape that is
// not a sphere. The short palette has no entry 7 at all, so putting things back there includes
// restoring its length.
TEST(DataSymbol, SpheresLeavePaletteEntrySevenAndTheBrushesAsTheyWere) {
    struct Case {
        const char* name;
        std::vector<int> palette;
    };
    const Case cases[] = {
        {"no palette", {}},
        {"short palette", {0x111111, 0x222222, 0x333333}},
        {"full palette", {0, 1, 2, 3, 4, 5, 6, 0x777777, 8, 9}},
    };
    for (int type : {15, 16, 17, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", type " << type);
            DrawAreaImpl canvas;
            canvas.setSize(30, 30, 0xffffff);
            if (!c.palette.empty()) canvas.setColorTable(c.palette.data(), int(c.palette.size()), 0);
            std::vector<int> before;
            // Twelve words reach past the end of even the ten-entry palette, so the answers for
            // entries that do not exist are compared too.
            for (int i = 0; i < 12; ++i) before.push_back(canvas.getARGBColor(int(0xffff0000u) + i));
            DataSymbol symbol;
            symbol.setSymbol(type, 15, 0x3366cc, 0x3366cc, 1);
            symbol.paint(&canvas, 15, 15, 15, 15);
            for (int i = 0; i < 12; ++i)
                EXPECT_EQ(canvas.getARGBColor(int(0xffff0000u) + i), before[i]) << "word " << i;
            EXPECT_EQ(canvas.paletteWords().size(), c.palette.size());
            EXPECT_EQ(canvas.brushCount(), 0);
            // Something was drawn at the centre.
            EXPECT_NE(uint32_t(canvas.getPixel(15, 15)) & 0xffffff, 0xffffffu);
        }
    }
}

// At three brushes a draw, 22000 draws would take 66000 slots if none were given back, and later
// spheres would then find no brush.
TEST(DataSymbol, ManySpheresDrawnDirectlyAllShow) {
    DrawAreaImpl canvas;
    canvas.setSize(200, 120, 0xffffff);
    DataSymbol symbol;
    symbol.setSymbol(15, 9, 0xcc3333, 0xcc3333, 1);
    // More direct draws than the canvas has brush slots for three apiece.
    for (int i = 0; i < 22000; ++i) symbol.paint(&canvas, 5, 5, 8, 8);
    // The last sphere goes to a spot that the earlier ones around (5, 5) do not reach, so its
    // pixel can only come from this draw.
    symbol.paint(&canvas, 100, 60, 8, 8);
    EXPECT_NE(uint32_t(canvas.getPixel(100, 60)) & 0xffffff, 0xffffffu);
}

}  // namespace
