<?php
// Line layers from PHP: daily visitors of two shops over eight weeks on a
// date axis, with a legend, symbols, a missing day bridged by a thin grey
// line, and a dashed weekly average as a step line; below it, a month's
// highest and lowest temperatures as splines with the band between them
// filled. Writes line_sample_php.png, line_sample_php.svg and
// line_sample_php.html (the picture with its image map) into the current
// folder.
// Chart types: line, spline, step line, inter-line fill
require __DIR__ . "/sample_page.inc";

$start = callmethod("chartTime", 2026, 3, 2, 0, 0, 0);
$days = $town = $harbour = [];
for ($i = 0; $i < 56; ++$i) {
    $weekend = $i % 7 >= 5;
    $days[] = $start + $i * 86400;
    $town[] = round(120 + 35 * sin($i / 6) + ($weekend ? -40 : 0));
    $harbour[] = round(70 + 1.2 * $i + ($weekend ? 45 : 0) + 8 * cos($i));
}
$town[23] = 1.7e308;  // the till was down that day: no value
$weekly = [];
for ($w = 0; $w < 8; ++$w) $weekly[] = round(array_sum(array_slice($harbour, 7 * $w, 7)) / 7, 1);

$c = callmethod("XYChart.create", 680, 380, 0xf6f8fc, 0xa0a8c0, 0);
callmethod("BaseChart.addTitle", $c, "Visitors per day, March and April 2026", "bold", 12, 0x203060, -1, -1);
callmethod("XYChart.setPlotArea", $c, 60, 70, 590, 250, 0xffffff, -1, 0x888888, 0xe0e0e0, 0xe0e0e0);
callmethod("BaseChart.addLegend", $c, 60, 32, false, "", 9);

$x = callmethod("XYChart.xAxis", $c);
callmethod("Axis.setDateScale", $x, $start, $start + 55 * 86400, 7 * 86400, 0);
callmethod("Axis.setLabelFormat", $x, "{value|mmm dd}");
$y = callmethod("XYChart.yAxis", $c);
callmethod("Axis.setLinearScale", $y, 0, 200, 50, 0);
callmethod("Axis.setTitle", $y, "visitors", "", 9, 0x404040);

$lines = callmethod("XYChart.addLineLayer2", $c, 0, 0);
callmethod("Layer.setXData", $lines, $days);
$a = callmethod("Layer.addDataSet", $lines, $town, 0x3366cc, "Town centre");
callmethod("DataSet.setLineWidth", $a, 2);
callmethod("DataSet.setDataSymbol", $a, 2, 6, 0x3366cc, -1, 1);
$b = callmethod("Layer.addDataSet", $lines, $harbour, 0xcc6633, "Harbour");
callmethod("DataSet.setLineWidth", $b, 2);
callmethod("DataSet.setDataSymbol", $b, 1, 6, 0xcc6633, -1, 1);
callmethod("LineLayer.setGapColor", $lines, 0x999999, 1);

// The harbour's weekly average, one step per week.
$steps = callmethod("XYChart.addStepLineLayer", $c, $weekly, callmethod("BaseChart.dashLineColor", $c, 0x803010, 0x0505), "Harbour, weekly average");
callmethod("Layer.setXData2", $steps, $start, $start + 49 * 86400);
callmethod("Layer.setLineWidth", $steps, 2);

// A month of daily highs and lows as splines, the band between them
// filled; the fill is added last, so it is drawn under the lines.
$t = callmethod("XYChart.create", 680, 260, 0xf6f8fc, 0xa0a8c0, 0);
callmethod("BaseChart.addTitle", $t, "Temperatures in May 2026", "bold", 12, 0x203060, -1, -1);
callmethod("XYChart.setPlotArea", $t, 60, 60, 590, 160, 0xffffff, -1, 0x888888, 0xe0e0e0, -1);
callmethod("BaseChart.addLegend", $t, 60, 26, false, "", 9);
$mayFirst = callmethod("chartTime", 2026, 5, 1, 0, 0, 0);
callmethod("Axis.setDateScale", callmethod("XYChart.xAxis", $t), $mayFirst, $mayFirst + 30 * 86400, 7 * 86400, 0);
callmethod("Axis.setLabelFormat", callmethod("XYChart.xAxis", $t), "{value|mmm dd}");
callmethod("Axis.setLinearScale", callmethod("XYChart.yAxis", $t), 0, 30, 10, 0);
callmethod("Axis.setTitle", callmethod("XYChart.yAxis", $t), "\u{b0}C", "", 9, 0x404040);
$highs = $lows = [];
for ($i = 0; $i < 31; ++$i) {
    $highs[] = round(18 + 4 * sin($i / 4) + $i * 0.15, 1);
    $lows[] = round(8 + 3 * sin($i / 4 + 1) + $i * 0.12, 1);
}
$high = callmethod("XYChart.addSplineLayer", $t, $highs, 0xcc3333, "Highest");
callmethod("Layer.setXData2", $high, $mayFirst, $mayFirst + 30 * 86400);
callmethod("Layer.setLineWidth", $high, 2);
$low = callmethod("XYChart.addSplineLayer", $t, $lows, 0x3366cc, "Lowest");
callmethod("Layer.setXData2", $low, $mayFirst, $mayFirst + 30 * 86400);
callmethod("Layer.setLineWidth", $low, 2);
callmethod("XYChart.addInterLineLayer", $t, callmethod("LineLayer.getLine", $high, 0),
           callmethod("LineLayer.getLine", $low, 0), 0xc0ffcc66, 0xc0ffcc66);

$m = callmethod("MultiChart.create", 690, 650, 0xffffff, -1, 0);
callmethod("BaseChart.enableVectorOutput", $m);
callmethod("MultiChart.addChart", $m, 5, 5, $c);
callmethod("MultiChart.addChart", $m, 5, 390, $t);
callmethod("MultiChart.setMainChart", $m, $c);
writeChartPage($m, "line_sample_php", "Line layers from PHP", "visitors and temperatures per day",
               "title='{dataSetName}, {x|mmm dd}: {value}'");
foreach ([$c, $t, $m] as $chart) callmethod("BaseChart.destroy", $chart);
