<?php
// Polar charts drawn from PHP through callmethod: a radar chart of three
// teams over six skills with an alternating ring background, and a rose of
// area layers, the twelve months of rain and sun. Writes polar_php.png,
// polar_php.svg and polar_php.html (the picture with its image map).
// Chart types: polar
function call(...$args) { return callmethod(...$args); }

function newChart($title) {
    $c = call("PolarChart.create", 380, 360, 0xf8f6f2, 0xb0a890, 0);
    call("BaseChart.addTitle", $c, $title, "bold", 11, 0x403020, -1, -1);
    return $c;
}

function radarChart() {
    $c = newChart("Radar: three teams");
    call("PolarChart.setPlotArea", $c, 190, 195, 120, 0xffffff, 0x907850, 1);
    call("PolarChart.setPlotAreaBg", $c, 0xffffff, 0xf6efe2, true);
    call("PolarChart.setGridColor", $c, 0xd0c4b0, 1, 0xd0c4b0, 1);
    // One key a row, clear of the label at the top.
    call("BaseChart.addLegend", $c, 10, 30, true, "", 8);
    call("AngularAxis.setLabels", call("PolarChart.angularAxis", $c),
         ["Attack", "Defence", "Passing", "Speed", "Stamina", "Tactics"]);
    call("Axis.setLinearScale", call("PolarChart.radialAxis", $c), 0, 100, 20, 0);
    $teams = [
        ["Reds", 0xcc3333, [80, 55, 70, 90, 60, 65], 1],
        ["Blues", 0x3366cc, [60, 85, 75, 55, 80, 70], 7],
        ["Greens", 0x33995f, [70, 65, 90, 65, 70, 85], 2],
    ];
    foreach ($teams as [$name, $color, $scores, $symbol]) {
        $l = call("PolarChart.addLineLayer", $c, $scores, $color, $name);
        call("PolarLineLayer.setLineWidth", $l, 2);
        call("PolarLineLayer.setDataSymbol", $l, $symbol, 8, $color, -1, 1);
        call("PolarLineLayer.setHTMLImageMap", $l, "", "", "title='{name} {label}: {value}'");
    }
    return $c;
}

// Rain (mm) and sunshine (hours / 4) by month as two overlaid areas,
// months clockwise from January at the top.
function roseChart() {
    $c = newChart("Rose: rain and sun by month");
    call("PolarChart.setPlotArea", $c, 190, 200, 120, 0xffffff, 0x907850, 1);
    call("PolarChart.setGridStyle", $c, false, true);
    call("PolarChart.setPlotAreaBg", $c, 0xffffff, 0xf6f2ea, false);
    call("BaseChart.addLegend", $c, 10, 30, false, "", 8);
    call("AngularAxis.setLabels", call("PolarChart.angularAxis", $c),
         ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]);
    call("Axis.setLinearScale", call("PolarChart.radialAxis", $c), 0, 100, 25, 0);
    $sun = [15, 20, 30, 45, 55, 60, 65, 60, 45, 30, 18, 12];
    $rain = [80, 65, 60, 45, 50, 40, 35, 45, 55, 75, 85, 90];
    $layers = [["rain", 0x904a90e2, $rain], ["sun", 0x80f5a623, $sun]];
    foreach ($layers as [$name, $color, $values]) {
        $l = call("PolarChart.addAreaLayer", $c, $values, $color, $name);
        call("PolarAreaLayer.setBorderColor", $l, $color & 0xffffff);
        call("PolarAreaLayer.setHTMLImageMap", $l, "", "", "title='{name} in {label}: {value}'");
    }
    return $c;
}

$page = call("MultiChart.create", 770, 370, 0xffffff, -1, 0);
call("BaseChart.enableVectorOutput", $page);
$charts = [radarChart(), roseChart()];
foreach ($charts as $i => $chart) call("MultiChart.addChart", $page, 5 + 385 * $i, 5, $chart);
call("MultiChart.setMainChart", $page, $charts[0]);

call("BaseChart.makeChart", $page, "polar_php.png");
file_put_contents("polar_php.svg", call("BaseChart.makeChart2", $page, 5));
$map = call("BaseChart.getHTMLImageMap", $page, "", "", "", 0, 0);
file_put_contents("polar_php.html",
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Polar charts from PHP</title></head>\n" .
    "<body>\n<img src=\"polar_php.png\" usemap=\"#chartmap\" alt=\"polar charts\">\n" .
    "<map name=\"chartmap\">\n$map</map>\n</body></html>\n");
foreach ($charts as $chart) call("BaseChart.destroy", $chart);
call("BaseChart.destroy", $page);
echo "polar_php.png, polar_php.svg, polar_php.html\n";
