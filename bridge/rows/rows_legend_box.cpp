// Script rows of LegendBox: its own operations, addKey in its public form.
#include "bridge/method_registry.h"
#include "chart/legend_box.h"
#include "graphics/draw_area.h"

namespace ulm {

// Binds the legend box operations that scripts may call, each under a string that repeats the
// class and member name. Two rows state a full signature and the rest let the member pointer
// supply it.
void registerLegendBoxRows() {
    addMethod<LegendBox, void(const char*, int, int, const DrawArea*)>("LegendBox.addKey", &LegendBox::addKey);
    addMethod<LegendBox>("LegendBox.setKeySize", &LegendBox::setKeySize);
    // This form takes three ints and returns a C string; changing the member's parameters or
    // result means changing this type too, or the row stops compiling.
    addMethod<LegendBox, const char*(int, int, int)>("LegendBox.getImageCoor", &LegendBox::getImageCoor);
    addMethod<LegendBox>("LegendBox.getHTMLImageMap", &LegendBox::getHTMLImageMap);
    addMethod<LegendBox>("LegendBox.setKeySpacing", &LegendBox::setKeySpacing);
    addMethod<LegendBox>("LegendBox.addKey2", &LegendBox::addKey2);
    addMethod<LegendBox>("LegendBox.setCols", &LegendBox::setCols);
    addMethod<LegendBox>("LegendBox.setKeyBorder", &LegendBox::setKeyBorder);
    addMethod<LegendBox>("LegendBox.setReverse", &LegendBox::setReverse);
    addMethod<LegendBox>("LegendBox.setLineStyleKey", &LegendBox::setLineStyleKey);
}

}  // namespace ulm
