<?php
// Polar charts drawn from PHP through callmethod: a radar chart of three
// teams over six skills with an alternating ring background, a rose of
// area layers, the twelve months of rain and sun, a spline panel of daily
// temperatures and a wind-arrow panel in end-point mode (each buoy's drift
// to its next position). Writes polar_php.png,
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

// Mean highs and lows (degrees C) by month: a smooth area of the highs
// under a smooth open line of the lows.
function splineChart() {
    $c = newChart("Splines: highs and lows by month");
    call("PolarChart.setPlotArea", $c, 190, 200, 120, 0xffffff, 0x907850, 1);
    call("PolarChart.setGridColor", $c, 0xe0d8c8, 1, 0xe0d8c8, 1);
    call("BaseChart.addLegend", $c, 10, 30, false, "", 8);
    call("AngularAxis.setLabels", call("PolarChart.angularAxis", $c),
         ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]);
    call("Axis.setLinearScale", call("PolarChart.radialAxis", $c), 0, 30, 10, 0);
    $highs = [6, 8, 12, 16, 20, 24, 27, 26, 22, 16, 10, 7];
    $lows = [1, 1, 3, 6, 9, 13, 15, 15, 12, 8, 4, 2];
    $area = call("PolarChart.addSplineAreaLayer", $c, $highs, 0x50f08040, "highs");
    call("PolarSplineAreaLayer.setBorderColor", $area, 0xd06020);
    call("PolarSplineAreaLayer.setHTMLImageMap", $area, "", "", "title='high in {label}: {value} C'");
    $line = call("PolarChart.addSplineLineLayer", $c, $lows, 0x3060c0, "lows");
    call("PolarSplineLineLayer.setCloseLoop", $line, false);
    call("PolarSplineLineLayer.setLineWidth", $line, 2);
    call("PolarSplineLineLayer.setDataSymbol", $line, 1, 7, 0x3060c0, -1, 1);
    call("PolarSplineLineLayer.setHTMLImageMap", $line, "", "", "title='low in {label}: {value} C'");
    return $c;
}

// Six buoys logged every six hours, their range (km) and bearing from the
// harbour: in end-point mode without arrays each arrow runs from one
// position to the next.
function windChart() {
    $c = newChart("Vectors: buoy drift");
    call("PolarChart.setPlotArea", $c, 190, 200, 120, 0xf2f6fa, 0x607890, 1);
    call("PolarChart.setPlotAreaBg", $c, 0xf2f6fa, 0xe4ecf4, true);
    call("PolarChart.setGridColor", $c, 0xb8c4d0, 1, 0xb8c4d0, 1);
    call("PolarChart.setGridStyle", $c, false, false);
    call("BaseChart.addLegend", $c, 10, 30, false, "", 8);
    call("AngularAxis.setLinearScale", call("PolarChart.angularAxis", $c), 0, 360, 30, 0);
    call("Axis.setLinearScale", call("PolarChart.radialAxis", $c), 0, 40, 10, 0);
    $range = [8, 13, 19, 24, 28, 31];
    $bearing = [20, 45, 65, 95, 120, 150];
    $drift = call("PolarChart.addVectorLayer", $c, $range, $bearing, [], [], 3, 0x208060, "drift, 6 h steps");
    call("PolarVectorLayer.setArrowHead", $drift, 8, 0);
    call("PolarVectorLayer.setVectorMargin", $drift, 4, 1.7e308);
    call("PolarVectorLayer.setLineWidth", $drift, 2);
    call("PolarVectorLayer.setDataSymbol", $drift, 7, 7, 0xffffff, 0x208060, 1);
    call("PolarVectorLayer.setHTMLImageMap", $drift, "", "",
         "title='{value} km at {angle}: next {len} km at {dir}'");
    return $c;
}

$page = call("MultiChart.create", 770, 740, 0xffffff, -1, 0);
call("BaseChart.enableVectorOutput", $page);
$charts = [radarChart(), roseChart(), splineChart(), windChart()];
foreach ($charts as $i => $chart) call("MultiChart.addChart", $page, 5 + 385 * ($i % 2), 5 + 370 * intdiv($i, 2), $chart);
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
