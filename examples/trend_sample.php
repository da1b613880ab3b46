<?php
// Trend layers from PHP: fuel used against distance driven, as scatter
// points with a straight trend, its 95% confidence band and the wider 95%
// prediction band; the fitted line is given in the title. Writes
// trend_sample_php.png, trend_sample_php.svg and trend_sample_php.html (the
// picture with its image map) into the current folder.
// Chart types: scatter, trend
require __DIR__ . "/sample_page.inc";

// Repeatable noise in [-1, 1].
$seed = 11;
function noise() {
    global $seed;
    $seed = ($seed * 1103515245 + 12345) & 0xffffffff;
    return ((($seed >> 16) & 0x7fff) / 32767.0 - 0.5) * 2;
}

$km = $litres = [];
for ($i = 0; $i < 40; ++$i) {
    $km[] = round(40 + $i * 11 + 15 * noise(), 1);
    $litres[] = round(3 + 0.062 * end($km) + 4 * noise(), 1);
}

$c = callmethod("XYChart.create", 640, 400, 0xf6f8fc, 0xa0a8c0, 0);
callmethod("BaseChart.enableVectorOutput", $c);
callmethod("XYChart.setPlotArea", $c, 60, 70, 550, 280, 0xffffff, -1, 0x888888, 0xe8e8e8, 0xe8e8e8);
callmethod("BaseChart.addLegend", $c, 60, 32, false, "", 8);
callmethod("Axis.setTitle", callmethod("XYChart.xAxis", $c), "distance (km)", "", 9, 0x404040);
callmethod("Axis.setTitle", callmethod("XYChart.yAxis", $c), "fuel (litres)", "", 9, 0x404040);

callmethod("XYChart.addScatterLayer", $c, $km, $litres, "Trips", 1, 7, 0x3366cc, -1);
$trend = callmethod("XYChart.addTrendLayer2", $c, $km, $litres, 0xcc3333, "Trend", 0);
callmethod("Layer.setLineWidth", $trend, 2);
callmethod("TrendLayer.addConfidenceBand", $trend, 95, 0x80ff9999, 0xcc6666, 1, -1, -1, -1);
callmethod("TrendLayer.addPredictionBand", $trend, 95, 0xc0ffcc99, 0xcc9966, 1, -1, -1, -1);
callmethod("BaseChart.addTitle", $c, sprintf("Fuel per trip: %.2f + %.4f litres/km, r = %.3f",
    callmethod("TrendLayer.getIntercept", $trend), callmethod("TrendLayer.getSlope", $trend),
    callmethod("TrendLayer.getCorrelation", $trend)), "bold", 11, 0x203060, -1, -1);

writeChartPage($c, "trend_sample_php", "Trend layers from PHP", "scatter chart with a trend line",
               "title='{dataSetName}: {x} km, {value} litres'");
callmethod("BaseChart.destroy", $c);
