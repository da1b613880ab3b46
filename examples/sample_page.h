/* Writes a sample's page the way the gallery shows it: <name>.png,
 * <name>.svg and <name>.html, the picture with its image map. */
#ifndef PLOTWR_EXAMPLES_SAMPLE_PAGE_H
#define PLOTWR_EXAMPLES_SAMPLE_PAGE_H

#include "plotwr.h"

/* title is the HTML page title, alt the picture's alternative text and
 * areaTitle the extra attributes template of each image map area. Returns
 * nonzero when all three files were written. */
int writeChartPage(BaseChart* page, const char* name, const char* title, const char* alt,
                   const char* areaTitle);

#endif
