// Script rows of TextBox.
#include "bridge/method_registry.h"
#include "chart/text_box.h"

namespace ulm {

// Binds the text, font, margin and size settings of TextBox to script names. All twelve rows are
// setters, so this block offers no way to read a setting back. Other classes can rely on these
// rows, as Mark does, so changing a name or parameter list here reaches beyond TextBox.
void registerTextBoxRows() {
    addMethod<TextBox>("TextBox.setText", &TextBox::setText);
    addMethod<TextBox>("TextBox.setAlignment", &TextBox::setAlignment);
    addMethod<TextBox>("TextBox.setFontStyle", &TextBox::setFontStyle);
    addMethod<TextBox>("TextBox.setFontSize", &TextBox::setFontSize);
    addMethod<TextBox>("TextBox.setFontAngle", &TextBox::setFontAngle);
    addMethod<TextBox>("TextBox.setFontColor", &TextBox::setFontColor);
    addMethod<TextBox>("TextBox.setMargin", &TextBox::setMargin);
    addMethod<TextBox>("TextBox.setMargin2", &TextBox::setMargin2);
    addMethod<TextBox>("TextBox.setWidth", &TextBox::setWidth);
    addMethod<TextBox>("TextBox.setHeight", &TextBox::setHeight);
    addMethod<TextBox>("TextBox.setMaxWidth", &TextBox::setMaxWidth);
    addMethod<TextBox>("TextBox.setTruncate", &TextBox::setTruncate);
}

}  // namespace ulm
