// SVGBrush: the SVG form of one dynamic colour, registered in the sink under
// the colour's number. It writes its definition (a gradient, a pattern, clip
// paths) and expresses itself for each shape painted with the colour.
#pragma once

#include <cstdint>
#include <string>

class DrawSVG;
class SvgElementWriter;

class SVGBrush {
public:
    SVGBrush();
    virtual ~SVGBrush() = default;
    SVGBrush(const SVGBrush&) = delete;
    SVGBrush& operator=(const SVGBrush&) = delete;

    int64_t id() const { return id_; }
    // Definition text that can only be written once the whole drawing is
    // known (document size, final plane of a surface); false for none.
    virtual bool definition(DrawSVG& sink, std::string& text);
    // Paints shape number `shape` with this colour. transform is an SVG
    // transform text to apply to the definition, or null.
    virtual void paint(DrawSVG& sink, SvgElementWriter& writer, int64_t shape,
                       const char* transform) = 0;

protected:
    // A use of the shape whose fill and/or stroke is this brush's definition,
    // through a transformed copy of the definition when transform is given.
    void referencePaint(DrawSVG& sink, SvgElementWriter& writer, int64_t shape,
                        const char* transform, const char* element, const char* attribute);

private:
    int64_t id_;
};

namespace ulm {
// The sink's brush argument carries a transform text (or null) through the
// integer parameter of DrawSVG::paintColour.
inline int64_t svgBrushArgument(const char* transform) {
    return int64_t(reinterpret_cast<intptr_t>(transform));
}
inline const char* svgTransformOf(int64_t argument) {
    return reinterpret_cast<const char*>(intptr_t(argument));
}
}  // namespace ulm
