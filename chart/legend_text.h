// LegendText: the source of one legend key's text. Layers, sectors and the
// other chart parts hand their own kinds to the legend; keys that callers add
// get a UserLegendText.
#pragma once

class LegendText {
public:
    virtual ~LegendText() = default;
    virtual void destroy() { delete this; }
    // The key text: the plain text for escapeFlags 0, else the format filled
    // as a label template with those escape flags. The text lives until the
    // next call.
    virtual const char* getText(const char* format, int escapeFlags) = 0;
};
