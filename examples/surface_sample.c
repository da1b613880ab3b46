/* Surface charts: a smooth lit surface with contours at the z ticks, a
 * surface through scattered points, a wire frame of cells, and a flat-shaded
 * surface with its data grid, a grid line and a mark across it and a
 * coloured back side. Writes surface_sample.png, surface_sample.svg and
 * surface_sample.html into the current folder (surfaces have no image map
 * areas).
 * Chart types: surface */
#include <math.h>
#include <stddef.h>

#include "plotwr.h"
#include "sample_page.h"

/* Samples along each axis. The two gridded surfaces need N * N = 961 heights, so the array sizes
   and the counts passed to setData all follow from this value. */
#define N 31
#define SCATTERED 220

static double xs[N], ys[N], waves[N * N], peaks[N * N];
static double sx[SCATTERED], sy[SCATTERED], sz[SCATTERED];

/* The same points on every run: a small linear congruential sequence. */
static double nextRandom(unsigned* state) {
    *state = *state * 1103515245u + 12345u;
    /* Uses bits 8 to 23 of the state, because the lowest bits of such a sequence repeat with short
       periods. Dividing by 65535 makes both 0 and 1 reachable. */
    return (double)((*state >> 8) & 0xffff) / 65535.0;
}

static void makeData(void) {
    /* Dividing by N - 1 puts samples on both ends: i = 0 gives -3, i = 15 gives 0 and i = 30 gives
       3, a step of 0.2. */
    for (int i = 0; i < N; ++i) xs[i] = ys[i] = -3 + 6.0 * i / (N - 1);
    for (int j = 0; j < N; ++j)
        for (int i = 0; i < N; ++i) {
            const double x = xs[i], y = ys[j];
            /* Heights are stored row by row with x running fastest, so i = 2, j = 1 lands at index
               33. Both grids must keep the order of xs and ys. */
            waves[i + j * N] = sin(x) * cos(y) * 5 + x;
            peaks[i + j * N] = 3 * (1 - x) * (1 - x) * exp(-x * x - (y + 1) * (y + 1)) -
                               10 * (x / 5 - x * x * x - pow(y, 5)) * exp(-x * x - y * y) -
                               exp(-(x + 1) * (x + 1) - y * y) / 3;
        }
    unsigned state = 7;
    for (int k = 0; k < SCATTERED; ++k) {
        /* Stretches [0, 1] to [-2, 2]. x is drawn before y from the one state, so swapping these
           calls or changing the seed moves every point. */
        sx[k] = nextRandom(&state) * 4 - 2;
        sy[k] = nextRandom(&state) * 4 - 2;
        sz[k] = sx[k] * exp(-sx[k] * sx[k] - sy[k] * sy[k]) * 10;
    }
}

static SurfaceChart* newChart(const char* title) {
    SurfaceChart* c = CSurfaceChart_create(500, 380, 0xf6f8fc, 0xa0a8c0, 0);
    ThreeDChart* t = SurfaceChart2ThreeDChart(c);
    CBaseChart_addTitle(ThreeDChart2BaseChart(t), title, "bold", 11, 0x203060, -1, -1);
    CThreeDChart_setPlotRegion(t, 225, 200, 220, 220, 150);
    CThreeDChart_setColorAxis(t, 440, 200, 4, 220, 6);
    return c;
}

static SurfaceChart* smoothSurface(void) {
    SurfaceChart* c = newChart("Smooth surface with contours");
    CSurfaceChart_setData(c, xs, N, ys, N, waves, N * N);
    CSurfaceChart_setInterpolation(c, 60, 60, 1);
    CSurfaceChart_setContourColor(c, 0x60000000, -1);
    return c;
}

static SurfaceChart* scatteredSurface(void) {
    SurfaceChart* c = newChart("Surface through scattered points");
    ThreeDChart* t = SurfaceChart2ThreeDChart(c);
    /* Three arrays of equal length describe separate points, one z for each (x, y) pair, whereas
       the grid charts pass N * N heights for N by N coordinates. */
    CSurfaceChart_setData(c, sx, SCATTERED, sy, SCATTERED, sz, SCATTERED);
    CThreeDChart_setViewAngle(t, 25, 30, 0);
    CSurfaceChart_setLighting(c, 0.6, 0.5, 0.4, 6);
    CSurfaceChart_setContourColor(c, 0x80000000, -1);
    return c;
}

static SurfaceChart* wireFrame(void) {
    SurfaceChart* c = newChart("Wire frame");
    CSurfaceChart_setData(c, xs, N, ys, N, peaks, N * N);
    CSurfaceChart_setShadingMode(c, 4, 1);
    return c;
}

static SurfaceChart* dataGrid(void) {
    SurfaceChart* c = newChart("Data grid, grid lines and back side");
    ThreeDChart* t = SurfaceChart2ThreeDChart(c);
    CSurfaceChart_setData(c, xs, N, ys, N, peaks, N * N);
    CThreeDChart_setViewAngle(t, 15, 210, 0);
    CSurfaceChart_setShadingMode(c, 1, 1);
    CSurfaceChart_setSurfaceDataGrid(c, 0xa0000000, -1);
    CSurfaceChart_setSurfaceAxisGrid(c, 0x0000c0, 0x0000c0, 0xff000000, 0xff000000);
    CSurfaceChart_setBackSideColor(c, 0xc0c0c0);
    Mark* m = CAxis_addMark(CThreeDChart_zAxis(t), 2, 0xc00000, "", NULL, 8);
    CMark_setLineWidth(m, 2);
    CMark_setDrawOnTop(m, 1);
    return c;
}

int main(void) {
    makeData();
    MultiChart* m = CMultiChart_create(1010, 770, 0xffffff, -1, 0);
    BaseChart* page = MultiChart2BaseChart(m);
    CBaseChart_enableVectorOutput(page);
    /* The builders read the static arrays, so makeData has to run before this line. Each returns a
       chart that main destroys itself. */
    SurfaceChart* charts[4] = {smoothSurface(), scatteredSurface(), wireFrame(), dataGrid()};
    /* Fills a two by two layout row by row: i = 3 goes to x = 505, y = 385. The steps equal the
       500 by 380 chart size, leaving a 5 pixel margin around the block. */
    for (int i = 0; i < 4; ++i)
        CMultiChart_addChart(m, 5 + 500 * (i % 2), 5 + 380 * (i / 2),
                             ThreeDChart2BaseChart(SurfaceChart2ThreeDChart(charts[i])));
    CMultiChart_setMainChart(m, ThreeDChart2BaseChart(SurfaceChart2ThreeDChart(charts[0])));

    int ok = writeChartPage(page, "surface_sample", "Surface charts", "surface charts", "");
    /* The charts stay alive until the page that shows them has been written. */
    for (int i = 0; i < 4; ++i) CBaseChart_destroy(ThreeDChart2BaseChart(SurfaceChart2ThreeDChart(charts[i])));
    CBaseChart_destroy(page);
    return ok ? 0 : 1;
}
