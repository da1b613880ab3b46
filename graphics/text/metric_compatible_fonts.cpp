/*
 * Looks a font file name up in a fixed table of pairs and returns the matching free font's file
 * name.
 */
#include "graphics/text/metric_compatible_fonts.h"

#include <strings.h>

namespace ulm {

namespace {

struct StandIn {
    const char* windowsName;
    const char* freeName;  // installed by fonts-liberation2
};

// The entries are string literals, so the pointers handed out stay valid for the whole run and
// nobody frees them.
constexpr StandIn kStandIns[] = {
    {"arial.ttf", "LiberationSans-Regular.ttf"},
    {"arialbd.ttf", "LiberationSans-Bold.ttf"},
    {"ariali.ttf", "LiberationSans-Italic.ttf"},
    {"arialbi.ttf", "LiberationSans-BoldItalic.ttf"},
    {"times.ttf", "LiberationSerif-Regular.ttf"},
    {"timesbd.ttf", "LiberationSerif-Bold.ttf"},
    {"timesi.ttf", "LiberationSerif-Italic.ttf"},
    {"timesbi.ttf", "LiberationSerif-BoldItalic.ttf"},
    {"cour.ttf", "LiberationMono-Regular.ttf"},
    {"courbd.ttf", "LiberationMono-Bold.ttf"},
    {"couri.ttf", "LiberationMono-Italic.ttf"},
    {"courbi.ttf", "LiberationMono-BoldItalic.ttf"},
};

}  // namespace

const char* metricCompatibleFont(const char* fileName) {
    if (!fileName) return nullptr;
    // The whole name must match: "ARIAL.TTF" is found, but a name with a directory in front is
    // not.
    for (const StandIn& s : kStandIns)
        if (strcasecmp(fileName, s.windowsName) == 0) return s.freeName;
    return nullptr;
}

}  // namespace ulm
