// A fallback chain of faces from a semicolon-separated font list: a
// character the first face lacks comes from the next face that has it.
#pragma once

#include <string>
#include <vector>

#include "graphics/text/font_face.h"

namespace ulm {

class MultiFontFace final : public FontFace {
public:
    // Fetches the first member that yields a face; check hasFace() before use.
    MultiFontFace(FontDriver& driver, const char* nameList, int32_t faceIndex, double height, double width);
    ~MultiFontFace() override;

    bool hasFace() const { return !faces_.empty(); }

    FontGlyph* getGlyph(uint32_t charCode, int32_t renderKind) override;
    void addRef() override { ++refCount_; }
    // The release that drops the last reference destroys the chain.
    void release() override;
    bool isItalic() const override { return faces_[0]->isItalic(); }
    bool isBold() const override { return faces_[0]->isBold(); }
    int32_t getPixelSize() const override { return faces_[0]->getPixelSize(); }
    const char* getFamilyName() const override { return faces_[0]->getFamilyName(); }

private:
    FontFace* fetchNextFace();

    FontDriver& driver_;
    std::string rest_;  // members not fetched yet
    std::vector<FontFace*> faces_;
    int32_t faceIndex_;
    double height_, width_;
    int32_t refCount_ = 0;
};

}  // namespace ulm
