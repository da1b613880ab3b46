<?php
// The pyramid sample drawn from PHP through callmethod: a flat pyramid, a
// pyramid in 3D, a lit cone and an upside-down funnel with gaps, written as
// pyramid_php.png, pyramid_php.svg and pyramid_php.html with its image map.
// Chart types: pyramid, cone, funnel
function call(...$args) { return callmethod(...$args); }

$values = [30, 24, 18, 12, 8, 5];
$labels = ["Visitors", "Sign-ups", "Trials", "Offers", "Orders", "Renewals"];

function newChart($title, $values, $labels) {
    $c = call("PyramidChart.create", 250, 320, 0xf6f8fc, 0xa0a8c0, 0);
    call("PyramidChart.addTitle", $c, $title, "bold", 11, 0x203060, -1, -1);
    call("PyramidChart.setData", $c, $values, $labels);
    return $c;
}

$flat = newChart("Flat pyramid", $values, $labels);
call("PyramidChart.setPyramidSize", $flat, 125, 170, 100, 240);
call("PyramidChart.setLayerBorder", $flat, 0xffffff, 1);

$tilted = newChart("Pyramid in 3D", $values, $labels);
call("PyramidChart.setPyramidSize", $tilted, 125, 175, 80, 220);
call("PyramidChart.setViewAngle", $tilted, 15, 25, 0);
call("PyramidChart.setLayerBorder", $tilted, 0x40000000, 1);

$cone = newChart("Lit cone", $values, $labels);
call("PyramidChart.setConeSize", $cone, 125, 175, 95, 220);
call("PyramidChart.setViewAngle", $cone, 15, 0, 0);
call("PyramidChart.setLighting", $cone, 0.4, 0.5, 0.6, 10);

$funnel = newChart("Funnel with gaps", $values, $labels);
call("PyramidChart.setFunnelSize", $funnel, 125, 170, 100, 240, 0.2, 0.3);
call("PyramidChart.setViewAngle", $funnel, 10, 0, 0);
call("PyramidChart.setLayerGap", $funnel, 0.01);

$page = call("MultiChart.create", 1010, 330, 0xffffff, -1, 0);
call("BaseChart.enableVectorOutput", $page);
foreach ([$flat, $tilted, $cone, $funnel] as $i => $chart)
    call("MultiChart.addChart", $page, 5 + 250 * $i, 5, $chart);
call("MultiChart.setMainChart", $page, $flat);

file_put_contents("pyramid_php.png", call("BaseChart.makeChart2", $page, 0));
file_put_contents("pyramid_php.svg", call("BaseChart.makeChart2", $page, 5));
$map = call("BaseChart.getHTMLImageMap", $page, "", "", "title='{label}: {value}'", 0, 0);
file_put_contents("pyramid_php.html",
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Pyramid charts from PHP</title></head>\n" .
    "<body>\n<img src=\"pyramid_php.png\" usemap=\"#chartmap\" alt=\"pyramid charts\">\n" .
    "<map name=\"chartmap\">\n" . ($map ?? "") . "</map>\n</body></html>\n");
foreach ([$flat, $tilted, $cone, $funnel, $page] as $chart) call("BaseChart.destroy", $chart);
echo "pyramid_php.png, pyramid_php.svg, pyramid_php.html\n";
