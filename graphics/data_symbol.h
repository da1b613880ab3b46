// The symbol of a data point, legend key or inline mark-up symbol: a
// built-in shape, a custom polygon, a shaded sphere, a picture file or a
// caller's canvas. Prepared once as a small picture on the chart's canvas
// and stamped at every point whose size and colours allow it.
//
// Owners call a setter, createImage before layout, renderImage once the
// default colours are known, then paint for each point.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/arrays/arrays.h"

class DrawArea;

namespace ulm {

class DataSymbol {
public:
    // Types besides the shape codes of the symbol-shape polygons.
    static constexpr int32_t kPicture = 0;
    static constexpr int32_t kCustomPolygon = 14;
    static constexpr int32_t kGlassSphere = 15;
    static constexpr int32_t kRimmedGlassSphere = 16;
    static constexpr int32_t kSolidSphere = 17;

    DataSymbol() = default;
    ~DataSymbol();
    DataSymbol(const DataSymbol&) = delete;
    DataSymbol& operator=(const DataSymbol&) = delete;

    void clear();
    void setImageFile(const char* fileName);
    // Borrowed: the caller keeps the canvas alive.
    void setImage(DrawArea* picture);
    void setShape(int type, int width, int height, int fillColor, int edgeColor, int lineWidth);
    void setSymbol(int type, int size, int fillColor, int edgeColor, int lineWidth);
    void setPolygon(IntArray polygon, int size, int fillColor, int edgeColor);

    // The caller's canvas, else the prepared or loaded picture; may be null.
    DrawArea* getImage() const { return customImage_ ? customImage_ : image_; }
    void createImage(DrawArea* canvas);
    // Colours of -1 take the defaults; a shape is drawn into its picture.
    void renderImage(DrawArea* canvas, int defaultFill, int defaultEdge);
    // Centred at (x, y); nothing when width or height is below 1.
    void paint(DrawArea* target, int x, int y, int width, int height);
    // Into the box whose top-left pixel is (left, top).
    void drawShape(DrawArea* target, int left, int top, int width, int height);

    int32_t type() const { return type_; }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    int32_t fillColor() const { return fillColor_; }
    int32_t edgeColor() const { return edgeColor_; }
    int32_t lineWidth() const { return lineWidth_; }
    const std::vector<int32_t>& polygon() const { return polygon_; }
    const std::string& imageFile() const { return imageFile_; }

private:
    void releaseImage();
    void drawSphere(DrawArea* target, int64_t left, int64_t top, int64_t w2, int64_t h2);
    void drawHighlight(DrawArea* target, int64_t cx, int64_t top, int64_t w2, int64_t h2);

    DrawArea* customImage_ = nullptr;
    DrawArea* image_ = nullptr;  // owned
    std::string imageFile_;
    int32_t type_ = kPicture;
    std::vector<int32_t> polygon_;  // x, y pairs in the box x -500 .. 500, y 0 .. 1000 (up)
    int32_t width_ = 0, height_ = 0;
    int32_t fillColor_ = -1, edgeColor_ = -1;
    int32_t lineWidth_ = 0;
};

}  // namespace ulm
