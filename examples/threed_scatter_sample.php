<?php
// A 3D scatter chart from PHP through callmethod: two groups of a spiral,
// one dropped to the floor by lines, the other coloured by height through
// the colour axis and its colour bar. Writes threed_scatter_php.png,
// threed_scatter_php.svg and threed_scatter_php.html with one image-map
// area per point.
// Chart types: 3D scatter
$c = callmethod("ThreeDScatterChart.create", 520, 440, 0xf6f8fc, 0xa0a8c0, 0);
callmethod("BaseChart.enableVectorOutput", $c);
callmethod("BaseChart.addTitle", $c, "Two spirals", "bold", 12, 0x203060, -1, -1);
callmethod("BaseChart.addLegend", $c, 10, 28, false, "", 9);
callmethod("ThreeDChart.setPlotRegion", $c, 230, 235, 230, 230, 190);
callmethod("ThreeDChart.setViewAngle", $c, 25, 40, 0);
callmethod("ThreeDChart.setColorAxis", $c, 470, 235, 4, 220, 6);
foreach (["xAxis" => "X", "yAxis" => "Y", "zAxis" => "Height"] as $axis => $title) {
    callmethod("Axis.setTitle", callmethod("ThreeDChart.$axis", $c), $title, "bold", 9, 0x303030);
}

$x1 = $y1 = $z1 = $x2 = $y2 = $z2 = [];
for ($i = 0; $i < 40; ++$i) {
    $a = $i * 0.35;
    $x1[] = 5 + 4 * cos($a);
    $y1[] = 5 + 4 * sin($a);
    $z1[] = $i * 0.25;
    $x2[] = 5 + 2 * cos(-$a);
    $y2[] = 5 + 2 * sin(-$a);
    $z2[] = 10 - $i * 0.25;
}
$outer = callmethod("ThreeDScatterChart.addScatterGroup", $c, $x1, $y1, $z1, "Outer", 7, 9, 0x1e88e5, 0x0d47a1);
callmethod("ThreeDScatterGroup.setDropLine", $outer, 0x90a4c8, 1);
// Fill 0xffff0007: each point takes the colour axis's colour of its height.
callmethod("ThreeDScatterChart.addScatterGroup", $c, $x2, $y2, $z2, "Inner", 15, 11, 0xffff0007, -1);

callmethod("BaseChart.makeChart", $c, "threed_scatter_php.png");
callmethod("BaseChart.makeChart", $c, "threed_scatter_php.svg");
$map = callmethod("BaseChart.getHTMLImageMap", $c, "", "", "title='{dataSetName}: {z|2}'", 0, 0);
file_put_contents("threed_scatter_php.html",
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>3D scatter from PHP</title></head>\n"
    . "<body>\n<img src=\"threed_scatter_php.png\" usemap=\"#chartmap\" alt=\"3D scatter chart\">\n"
    . "<map name=\"chartmap\">\n" . $map . "</map>\n</body></html>\n");
callmethod("BaseChart.destroy", $c);
echo "threed_scatter_php.png, threed_scatter_php.svg, threed_scatter_php.html\n";
