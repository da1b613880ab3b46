/* Numbers with a fixed meaning across the interface: the special doubles of
 * data, ticks and bounds, colour words that name no plain colour, data
 * symbol shapes and the data-combine methods of layers. Plain macros and
 * enumerators, so they also serve in static initialisers. */
#ifndef PLOTWR_CONSTANTS_H
#define PLOTWR_CONSTANTS_H

/* Special doubles. */

/* A missing data value, everywhere data is taken (NaN is stored as this). */
#define PLOTWR_NO_VALUE 1.7e308
/* In a list of tick positions or axis labels: a minor tick without a label.
 * Also the smallest value: what a search for a maximum starts from. */
#define PLOTWR_MINOR_TICK_ONLY (-1.7e308)
/* In a meter's list of labels: a micro tick without a label. */
#define PLOTWR_MICRO_TICK_ONLY (-1.6e308)
/* Tick steps of a logarithmic axis: the ticks 1, 2 and 5 of every decade,
 * or 1, 2, ... 9 of every decade. */
#define PLOTWR_LOG_TICK_1_2_5 1.6e308
#define PLOTWR_LOG_TICK_1_TO_9 1.5e308
/* As a bar gap: bars touch. */
#define PLOTWR_TOUCH_BAR (-1.7e-100)
/* As a side of a contour layer's z bounds: the data's own minimum or
 * maximum. */
#define PLOTWR_DATA_BOUND (-1.7e-100)

/* Colour words. A colour is 0xAARRGGBB, the top byte its transparency
 * (0x00 opaque, 0xff fully transparent); the words below name no plain
 * colour. */

/* Nothing is painted. */
#define PLOTWR_TRANSPARENT ((int)0xff000000u)
/* Given where a setter says the chart chooses the colour: data colours
 * (the next data colour), the edges, grids and ticks that follow another
 * colour, and an axis title (the text colour). Text colours of titles,
 * free texts and labels take -1 as an ordinary colour value: give them
 * PLOTWR_TEXT_COLOR for the palette's text colour. */
#define PLOTWR_AUTO_COLOR (-1)
/* Entry i of the chart's palette (0 to 0x7fff), looked up when painting. */
#define PLOTWR_PALETTE_COLOR(i) ((int)(0xffff0000u + (unsigned)(i)))
/* The palette's fixed entries: the chart background, the default colour of
 * lines and edges, the default text colour. */
#define PLOTWR_BACKGROUND_COLOR ((int)0xffff0000u)
#define PLOTWR_LINE_COLOR ((int)0xffff0001u)
#define PLOTWR_TEXT_COLOR ((int)0xffff0002u)
/* The colour of the item being drawn: in a data set's edge, label, symbol
 * or gap colour it stands for the data set's own colour. */
#define PLOTWR_SAME_AS_DATA_COLOR ((int)0xffff0007u)
/* The i-th data colour (palette entry 8 + i), handed out to data sets in
 * turn; past the palette's end the index wraps over the data colours. */
#define PLOTWR_DATA_COLOR(i) ((int)(0xffff0008u + (unsigned)(i)))

/* Data symbol shapes (CDataSet_setDataSymbol and the other symbol setters). */
enum {
    PLOTWR_NO_SYMBOL = 0,
    PLOTWR_SQUARE_SYMBOL = 1,
    PLOTWR_DIAMOND_SYMBOL = 2,
    PLOTWR_TRIANGLE_SYMBOL = 3,          /* apex up */
    PLOTWR_RIGHT_TRIANGLE_SYMBOL = 4,    /* pointing right */
    PLOTWR_LEFT_TRIANGLE_SYMBOL = 5,     /* pointing left */
    PLOTWR_INVERTED_TRIANGLE_SYMBOL = 6, /* apex down */
    PLOTWR_CIRCLE_SYMBOL = 7,
    PLOTWR_CROSS_SYMBOL = 8,             /* two lines of the symbol's line width */
    PLOTWR_DIAGONAL_CROSS_SYMBOL = 9,    /* two lines of the symbol's line width */
    PLOTWR_POLYGON_SYMBOL = 11,          /* with PLOTWR_POLYGON_SHAPE */
    PLOTWR_POLYGON2_SYMBOL = 12,         /* with PLOTWR_POLYGON2_SHAPE */
    PLOTWR_STAR_SYMBOL = 13,             /* with PLOTWR_STAR_SHAPE */
    PLOTWR_GLASS_SPHERE_SYMBOL = 15,
    PLOTWR_GLASS_SPHERE2_SYMBOL = 16,    /* with a rim */
    PLOTWR_SOLID_SPHERE_SYMBOL = 17      /* lit from above */
};
/* Shapes with a parameter in bits 12 to 23: filled crosses whose arm width
 * is width/4095 of the symbol (0 to 4095), regular polygons of n corners
 * (the first at the top, or turned by half a corner) and stars of n points. */
#define PLOTWR_CROSS_SHAPE(width) (PLOTWR_CROSS_SYMBOL | (((width) & 0xfff) << 12))
#define PLOTWR_DIAGONAL_CROSS_SHAPE(width) (PLOTWR_DIAGONAL_CROSS_SYMBOL | (((width) & 0xfff) << 12))
#define PLOTWR_POLYGON_SHAPE(n) (PLOTWR_POLYGON_SYMBOL | (((n) & 0xfff) << 12))
#define PLOTWR_POLYGON2_SHAPE(n) (PLOTWR_POLYGON2_SYMBOL | (((n) & 0xfff) << 12))
#define PLOTWR_STAR_SHAPE(n) (PLOTWR_STAR_SYMBOL | (((n) & 0xfff) << 12))

/* How a layer combines its data sets (CXYChart_addLineLayer2 and the
 * other layer factories, CLayer_setDataCombineMethod). */
enum {
    PLOTWR_OVERLAY = 0,    /* each data set at its own values */
    PLOTWR_STACK = 1,      /* the data sets of a group stacked */
    PLOTWR_SIDE = 3,       /* bar layers: each data set a bar of its own, side by side */
    PLOTWR_PERCENTAGE = 4  /* stacked as percentages of the group's total */
};

#endif
