/* Plotwright: the flat C interface of libplotwr.so.
 *
 * Functions are named after their class and method (CXYChart_addLineLayer);
 * free functions carry the prefix ZOzava_. Arrays pass as a pointer followed
 * by a count; array results come back through a pointer and a count
 * out-parameter. Texts are zero-terminated UTF-8. Every destroy function
 * accepts null. */
#ifndef PLOTWR_H
#define PLOTWR_H

/* One header per class or area; each declares its functions with C linkage. */
#include "plotwr/constants.h"
#include "plotwr/array_math.h"
#include "plotwr/chart_time.h"
#include "plotwr/effect_codes.h"
#include "plotwr/library.h"
#include "plotwr/fonts.h"
#include "plotwr/output_cache.h"
#include "plotwr/draw_area.h"
#include "plotwr/ttf_text.h"
#include "plotwr/chart.h"
#include "plotwr/image_map_handler.h"
#include "plotwr/axis.h"
#include "plotwr/xy_chart.h"
#include "plotwr/threed_chart.h"
#include "plotwr/surface_chart.h"
#include "plotwr/pie_chart.h"
#include "plotwr/meter.h"
#include "plotwr/polar_chart.h"
#include "plotwr/pyramid_chart.h"
#include "plotwr/random_data.h"
#include "plotwr/view_port_manager.h"
#include "plotwr/threed_scatter_chart.h"
#include "plotwr/script_bridge.h"

#endif /* PLOTWR_H */
