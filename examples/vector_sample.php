<?php
// Vector layers from PHP: a wind field of arrows turning around a low,
// their lengths in pixels growing with the speed, centred on the grid
// points. Writes
// vector_sample_php.png, vector_sample_php.svg and vector_sample_php.html
// (the picture with one image-map area per arrow) into the current folder.
// Chart types: vector
require __DIR__ . "/sample_page.inc";

$x = $y = $length = $direction = [];
for ($i = 0; $i <= 10; ++$i) {
    for ($j = 0; $j <= 7; ++$j) {
        $dx = $i - 5;
        $dy = $j - 3.5;
        $x[] = $i;
        $y[] = $j;
        // Counter-clockwise around (5, 3.5), faster away from the centre.
        $direction[] = fmod(rad2deg(atan2($dx, $dy)) + 270, 360);
        $length[] = round(8 + 3.5 * sqrt($dx * $dx + $dy * $dy), 1);
    }
}

$c = callmethod("XYChart.create", 600, 440, 0xf6f8fc, 0xa0a8c0, 0);
callmethod("BaseChart.enableVectorOutput", $c);
callmethod("BaseChart.addTitle", $c, "Wind around a low", "bold", 12, 0x203060, -1, -1);
callmethod("XYChart.setPlotArea", $c, 50, 70, 520, 330, 0xffffff, -1, 0x888888, 0xe8e8e8, 0xe8e8e8);
callmethod("BaseChart.addLegend", $c, 50, 32, false, "", 9);
callmethod("Axis.setLinearScale", callmethod("XYChart.xAxis", $c), -1, 11, 1, 0);
callmethod("Axis.setLinearScale", callmethod("XYChart.yAxis", $c), -1, 8, 1, 0);

$wind = callmethod("XYChart.addVectorLayer", $c, $x, $y, $length, $direction, 0, 0x2266bb, "wind");
callmethod("VectorLayer.setArrowAlignment", $wind, 5);
callmethod("VectorLayer.setArrowHead", $wind, 8, 0);
callmethod("Layer.setLineWidth", $wind, 2);

writeChartPage($c, "vector_sample_php", "Vector layers from PHP", "wind field",
               "title='{dataSetName}: {len|1} px towards {dir|0} degrees'");
callmethod("BaseChart.destroy", $c);
