<?php
// Contour layers from PHP: the height of a landscape with two hills and a
// hollow on a 31 x 31 grid, drawn as a smooth colour map with contour
// lines, and its colour axis as a bar beside the plot area with a marked
// level drawn as a line of its own. Writes contour_sample_php.png,
// contour_sample_php.svg and contour_sample_php.html into the current
// folder (a contour layer has no image-map areas).
// Chart types: contour
require __DIR__ . "/sample_page.inc";

$x = $y = $z = [];
for ($i = 0; $i < 31; ++$i) {
    $x[] = $i * 100;
    $y[] = $i * 100;
}
foreach ($y as $b) {
    foreach ($x as $a) {
        $z[] = 420 * exp(-(($a - 900) ** 2 + ($b - 2000) ** 2) / 6.0e5)
             + 300 * exp(-(($a - 2200) ** 2 + ($b - 1100) ** 2) / 4.0e5)
             - 120 * exp(-(($a - 1500) ** 2 + ($b - 500) ** 2) / 2.0e5) + 200;
    }
}

$c = callmethod("XYChart.create", 560, 470, 0xf6f8fc, 0xa0a8c0, 0);
callmethod("BaseChart.enableVectorOutput", $c);
callmethod("BaseChart.addTitle", $c, "Height above sea level", "bold", 12, 0x203060, -1, -1);
callmethod("XYChart.setPlotArea", $c, 60, 40, 380, 380, 0xffffff, -1, 0x888888, -1, -1);
callmethod("Axis.setLinearScale", callmethod("XYChart.xAxis", $c), 0, 3000, 500, 0);
callmethod("Axis.setLinearScale", callmethod("XYChart.yAxis", $c), 0, 3000, 500, 0);
callmethod("Axis.setTitle", callmethod("XYChart.xAxis", $c), "east (m)", "", 9, 0x404040);
callmethod("Axis.setTitle", callmethod("XYChart.yAxis", $c), "north (m)", "", 9, 0x404040);

$layer = callmethod("XYChart.addContourLayer", $c, $x, $y, $z);
callmethod("ContourLayer.setContourColor", $layer, 0x80000000, -1);

// The colour bar right of the plot area, as tall as it, from blue low
// ground to brown hill tops; 400 m is marked in red.
$axis = callmethod("ContourLayer.setColorAxis", $layer, 470, 40, 7, 380, 6);
callmethod("ColorAxis.setColorGradient", $axis, false, [0x2b83ba, 0xabdda4, 0xffffbf, 0xfdae61, 0x8c510a], -1, -1);
callmethod("Axis.setLinearScale", $axis, 0, 650, 50, 0);
callmethod("Axis.setTitle", $axis, "metres", "", 8, 0x404040);
callmethod("Mark.setLineWidth", callmethod("Axis.addMark", $axis, 400, 0xcc0000, "400", "bold", 8), 2);

writeChartPage($c, "contour_sample_php", "Contour layers from PHP", "contour chart", "");
callmethod("BaseChart.destroy", $c);
