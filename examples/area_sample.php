<?php
// Area layers from PHP: energy use of a house over a year, stacked by
// source with the month's total above, and beside it two overlaid
// half-transparent areas comparing two years. Writes
// area_sample_php.png, area_sample_php.svg and area_sample_php.html (the
// picture with its image map) into the current folder.
// Chart types: area
require __DIR__ . "/sample_page.inc";

$months = ["J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"];

function newChart($title) {
    global $months;
    $c = callmethod("XYChart.create", 400, 300, 0xf6f8fc, 0xa0a8c0, 0);
    callmethod("BaseChart.addTitle", $c, $title, "bold", 11, 0x203060, -1, -1);
    callmethod("XYChart.setPlotArea", $c, 50, 65, 325, 200, 0xffffff, -1, 0x888888, 0xe0e0e0, 0xe0e0e0);
    callmethod("BaseChart.addLegend", $c, 50, 28, false, "", 8);
    callmethod("Axis.setLabels", callmethod("XYChart.xAxis", $c), $months);
    callmethod("Axis.setTitle", callmethod("XYChart.yAxis", $c), "kWh", "", 9, 0x404040);
    return $c;
}

// Heating, hot water and appliances stacked month by month, the totals on top.
$stacked = newChart("Energy use by source");
callmethod("Axis.setLinearScale", callmethod("XYChart.yAxis", $stacked), 0, 1200, 200, 0);
$areas = callmethod("XYChart.addAreaLayer2", $stacked, 1, 0);
callmethod("Layer.addDataSet", $areas, [620, 540, 430, 260, 120, 40, 20, 25, 110, 290, 470, 600], 0xdd6644, "Heating");
callmethod("Layer.addDataSet", $areas, [160, 150, 150, 140, 130, 120, 110, 110, 120, 140, 150, 160], 0x55aadd, "Hot water");
callmethod("Layer.addDataSet", $areas, [210, 200, 190, 180, 170, 165, 160, 165, 175, 190, 205, 230], 0x99bb55, "Appliances");
callmethod("Layer.setBorderColor", $areas, 0xffffff, 0);
callmethod("Layer.setAggregateLabelStyle", $areas, "bold", 7, 0x802020, 0);

// Two years overlaid, the later one in front.
$years = newChart("This year against last");
callmethod("Axis.setLinearScale", callmethod("XYChart.yAxis", $years), 0, 1200, 200, 0);
$now = callmethod("XYChart.addAreaLayer", $years, [960, 860, 740, 560, 400, 300, 270, 280, 380, 590, 790, 950], 0x803366cc, "This year", 0);
callmethod("Layer.setBorderColor", $now, 0x224488, 0);
$last = callmethod("XYChart.addAreaLayer", $years, [1040, 950, 800, 610, 430, 330, 290, 300, 420, 640, 860, 1010], 0x80cc8844, "Last year", 0);
callmethod("Layer.setBorderColor", $last, 0x885522, 0);

$m = callmethod("MultiChart.create", 820, 310, 0xffffff, -1, 0);
callmethod("BaseChart.enableVectorOutput", $m);
callmethod("MultiChart.addChart", $m, 5, 5, $stacked);
callmethod("MultiChart.addChart", $m, 415, 5, $years);
callmethod("MultiChart.setMainChart", $m, $stacked);
writeChartPage($m, "area_sample_php", "Area layers from PHP", "area charts",
               "title='{dataSetName} {xLabel}: {value} kWh'");
foreach ([$stacked, $years, $m] as $chart) callmethod("BaseChart.destroy", $chart);
