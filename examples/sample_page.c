/*
 * Renders a chart as PNG, SVG and an HTML page under one base name, giving up at the first
 * failure. All three file names are built before anything is written, so a name that is too long
 * leaves no files behind. The SVG is rendered to memory and saved by a helper, and the page then
 * joins the PNG with the chart's image map.
 */
#include "sample_page.h"

#include <stdio.h>

static int writeFile(const char* name, const char* data, int len) {
    FILE* f = fopen(name, "wb");
    if (!f) return 0;
    size_t written = fwrite(data, 1, (size_t)len, f);
    /* Closing comes first, so the file is closed even after a short write, and an error while
       flushing counts as failure. */
    return fclose(f) == 0 && written == (size_t)len;
}

/* Sample names are short; a longer one is refused rather than cut. */
static int fileName(char* out, size_t size, const char* name, const char* extension) {
    int n = snprintf(out, size, "%s.%s", name, extension);
    /* snprintf returns the length it needed without the final null, so n equal to size is already
       cut. With 256 bytes, a 251-character name plus ".png" gives 255 and just fits. */
    return n > 0 && (size_t)n < size;
}

int writeChartPage(BaseChart* page, const char* name, const char* title, const char* alt,
                   const char* areaTitle) {
    char png[256], svg[256], html[256];
    if (!fileName(png, sizeof png, name, "png") || !fileName(svg, sizeof svg, name, "svg") ||
        !fileName(html, sizeof html, name, "html"))
        return 0;

    const char* data = NULL;
    int len = 0;
    if (!CBaseChart_makeChart(page, png) || !CBaseChart_makeChart2(page, 5, &data, &len) ||
        !writeFile(svg, data, len))
        return 0;
    /* Asked for after the rendering above; a null map becomes an empty one in the page. */
    const char* map = CBaseChart_getHTMLImageMap(page, "", "", areaTitle, 0, 0);
    FILE* f = fopen(html, "w");
    if (!f) return 0;
    fprintf(f,
            "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%s</title></head>\n"
            "<body>\n<img src=\"%s\" usemap=\"#chartmap\" alt=\"%s\">\n"
            "<map name=\"chartmap\">\n%s</map>\n</body></html>\n",
            title, png, alt, map ? map : "");
    return fclose(f) == 0;
}
