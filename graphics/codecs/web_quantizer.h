// The fixed 216-colour web palette: six levels per channel.
#pragma once

#include "graphics/codecs/quantizer.h"

namespace ulm {

class WebQuantizer : public Quantizer {
public:
    WebQuantizer();
    int32_t indexOf(uint32_t color) override;
    int32_t nearest(int32_t& red, int32_t& green, int32_t& blue) override;
    const uint32_t* getPalette(int32_t& count) override;

    // (v + 25) / 51 * 51: the web level a component rounds to.
    static int32_t webLevel(int32_t v) { return (v + 25) / 51 * 51; }

    static constexpr int32_t kSize = 216;

private:
    uint32_t palette_[kSize];
};

}  // namespace ulm
