// A real canvas that also records the calls other classes make on it, for
// tests that check what is asked of the canvas rather than the pixels.
#pragma once

#include <string>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"

// Arguments of every type are stored as double in one list, so a test reads them by index, and the
// index order depends on the method that was recorded.
struct RecordedCall {
    std::string name;
    std::vector<double> args;
};

// Each override records first and then forwards to DrawAreaImpl, so the picture is still painted.
// If the base calls back into an override, that inner call is listed after the one that caused it.
class RecordingCanvas : public DrawAreaImpl {
public:
    RecordingCanvas(int w = 100, int h = 100) { setSize(w, h, 0xffffff); }
    std::vector<RecordedCall> calls;

    void setLineJoin(double x1, double y1, double x2, double y2, int width) override {
        calls.push_back({"setLineJoin", {x1, y1, x2, y2, double(width)}});
        DrawAreaImpl::setLineJoin(x1, y1, x2, y2, width);
    }
    void clearLineJoin() override {
        calls.push_back({"clearLineJoin", {}});
        DrawAreaImpl::clearLineJoin();
    }
    void joinedLine(double x1, double y1, double x2, double y2, int color, int width) override {
        // The colour passes through uint32_t so that one with its top bit set is stored as a
        // positive number: 0xff000000 becomes 4278190080, not -16777216.
        calls.push_back({"joinedLine", {x1, y1, x2, y2, double(uint32_t(color)), double(width)}});
        DrawAreaImpl::joinedLine(x1, y1, x2, y2, color, width);
    }
    void line(double x1, double y1, double x2, double y2, int color, int width) override {
        calls.push_back({"line", {x1, y1, x2, y2, double(uint32_t(color)), double(width)}});
        DrawAreaImpl::line(x1, y1, x2, y2, color, width);
    }
    void circle(int cx, int cy, int rx, int ry, int edge, int fill) override {
        // The two colours are not recorded, only the centre and radii.
        calls.push_back({"circle", {double(cx), double(cy), double(rx), double(ry)}});
        DrawAreaImpl::circle(cx, cy, rx, ry, edge, fill);
    }
    void transformedPolygon(IntArray shape, double x, double y, double angle, double sx, double sy,
                            int edge, int fill) override {
        // The angle is left out and the shape is kept only as its length, so index 2 is sx.
        calls.push_back({"transformedPolygon", {x, y, sx, sy, double(shape.len)}});
        DrawAreaImpl::transformedPolygon(shape, x, y, angle, sx, sy, edge, fill);
    }
    DrawArea* createSubArea(int w, int h) override {
        calls.push_back({"createSubArea", {double(w), double(h)}});
        return DrawAreaImpl::createSubArea(w, h);
    }

    // Returns copies in call order, empty if nothing matches.
    std::vector<RecordedCall> named(const std::string& name) const {
        std::vector<RecordedCall> out;
        for (const RecordedCall& c : calls)
            if (c.name == name) out.push_back(c);
        return out;
    }
};
