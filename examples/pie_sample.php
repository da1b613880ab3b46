<?php
// A 3D donut from PHP through callmethod: labels in columns beside it, one
// sector pulled out and recoloured, a legend, and an HTML page whose image
// map links every sector and label. Writes pie_php.png, pie_php.svg and
// pie_php.html.
// Chart types: pie, donut
$c = callmethod("PieChart.create", 620, 360, 0xf4f6fa, 0xb0b8c8, 0);
callmethod("BaseChart.enableVectorOutput", $c);
callmethod("BaseChart.addTitle", $c, "Energy use by source", "bold", 13, 0x203060, -1, -1);
callmethod("BaseChart.addLegend", $c, 500, 60, true, "", 9);

$values = [38, 24, 16, 9, 7, 4, 2];
$names = ["Gas", "Coal", "Nuclear", "Wind", "Hydro", "Solar", "Other"];
callmethod("PieChart.setData", $c, $values, $names);
callmethod("PieChart.setDonutSize", $c, 260, 200, 120, 55);
callmethod("PieChart.set3D", $c, 24, 55, false);
callmethod("PieChart.setSectorStyle", $c, 2, -1, -1);
callmethod("PieChart.setStartAngle", $c, 20, true);
callmethod("PieChart.setLabelLayout", $c, 0, 45, 40, 350);
callmethod("PieChart.setLabelFormat", $c, "{label}\n{percent|1}%");
callmethod("PieChart.setLabelStyle", $c, "", 9, 0x202020);

$wind = callmethod("PieChart.sector", $c, 3);
callmethod("Sector.setColor", $wind, 0x2a9d8f, -1, -1);
callmethod("Sector.setExplode", $wind, 20);

file_put_contents("pie_php.png", callmethod("BaseChart.makeChart2", $c, 0));
file_put_contents("pie_php.svg", callmethod("BaseChart.makeChart2", $c, 5));
$map = callmethod("BaseChart.getHTMLImageMap", $c, "details.php", "", "title='{label}: {value} TWh'", 0, 0);
file_put_contents("pie_php.html",
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Energy use</title></head>\n<body>\n" .
    "<img src=\"pie_php.png\" usemap=\"#chartmap\" alt=\"donut chart\">\n" .
    "<map name=\"chartmap\">\n" . $map . "</map>\n</body></html>\n");
callmethod("BaseChart.destroy", $c);
echo "pie_php.png, pie_php.svg, pie_php.html\n";
