<?php
// Bar layers from PHP: revenue stacked by product line with each segment's
// value inside it and the quarter's total above, and the same figures as
// 3D bars side by side, each labelled at its top. Writes bar_sample_php.png,
// bar_sample_php.svg and bar_sample_php.html (the picture with one
// image-map area per bar) into the current folder.
// Chart types: bar
require __DIR__ . "/sample_page.inc";

$quarters = ["Q1", "Q2", "Q3", "Q4"];
$series = [
    ["Hardware", [42, 48, 51, 60], 0x3366cc],
    ["Software", [25, 31, 38, 44], 0x66aaee],
    ["Services", [12, 15, 14, 21], 0xee9944],
];

function newChart($title) {
    global $quarters;
    $c = callmethod("XYChart.create", 380, 300, 0xf6f8fc, 0xa0a8c0, 0);
    callmethod("BaseChart.addTitle", $c, $title, "bold", 11, 0x203060, -1, -1);
    callmethod("XYChart.setPlotArea", $c, 45, 65, 310, 200, 0xffffff, -1, 0x888888, 0xe0e0e0, -1);
    callmethod("BaseChart.addLegend", $c, 45, 28, false, "", 8);
    callmethod("Axis.setLabels", callmethod("XYChart.xAxis", $c), $quarters);
    return $c;
}

// Stacked: white values in the segments, bold totals above.
$stacked = newChart("Revenue by quarter, stacked");
callmethod("Axis.setLinearScale", callmethod("XYChart.yAxis", $stacked), 0, 140, 20, 0);
$bars = callmethod("XYChart.addBarLayer2", $stacked, 1, 0);
foreach ($series as [$name, $values, $color]) callmethod("Layer.addDataSet", $bars, $values, $color, $name);
callmethod("TextBox.setAlignment", callmethod("Layer.setDataLabelStyle", $bars, "", 8, 0xffffff, 0), 5);
callmethod("Layer.setAggregateLabelStyle", $bars, "bold", 9, 0x203060, 0);

// 3D, side by side: each bar's value at the top of its front face.
$deep = newChart("The same in 3D, side by side");
callmethod("Axis.setLinearScale", callmethod("XYChart.yAxis", $deep), 0, 70, 10, 0);
$bars3d = callmethod("XYChart.addBarLayer2", $deep, 3, 8);
foreach ($series as [$name, $values, $color]) callmethod("Layer.addDataSet", $bars3d, $values, $color, $name);
callmethod("TextBox.setAlignment", callmethod("Layer.setDataLabelStyle", $bars3d, "bold", 7, 0xffffff, 0), 8);

$m = callmethod("MultiChart.create", 780, 310, 0xffffff, -1, 0);
callmethod("BaseChart.enableVectorOutput", $m);
callmethod("MultiChart.addChart", $m, 5, 5, $stacked);
callmethod("MultiChart.addChart", $m, 395, 5, $deep);
callmethod("MultiChart.setMainChart", $m, $stacked);
writeChartPage($m, "bar_sample_php", "Bar layers from PHP", "stacked and 3D bar charts",
               "title='{dataSetName} {xLabel}: {value}'");
foreach ([$stacked, $deep, $m] as $chart) callmethod("BaseChart.destroy", $chart);
