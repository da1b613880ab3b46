// Free fonts with the metrics of the Windows core fonts that charts name by
// file, so a chart lays its text out the same on a machine without them.
#pragma once

namespace ulm {

// The file name of the stand-in for a Windows core font file name ("arial.ttf"
// gives "LiberationSans-Regular.ttf"), letter case ignored; null for any
// other name.
const char* metricCompatibleFont(const char* fileName);

}  // namespace ulm
