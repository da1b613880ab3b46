// Script rows of TTFText, a laid-out text made by a canvas.
#include "bridge/method_registry.h"
#include "graphics/ttf_text.h"

namespace ulm {

void registerTTFTextRows() {
    addMethod<TTFText>("TTFText.getWidth", &TTFText::getWidth);
    addMethod<TTFText>("TTFText.getHeight", &TTFText::getHeight);
    addMethod<TTFText>("TTFText.getLineHeight", &TTFText::getLineHeight);
    addMethod<TTFText>("TTFText.getLineDistance", &TTFText::getLineDistance);
    addMethod<TTFText, void(int, int, int, int)>("TTFText.draw", &TTFText::draw);
    addMethod<TTFText>("TTFText.destroy", &TTFText::destroy);
}

}  // namespace ulm
