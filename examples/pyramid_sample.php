<?php
// The pyramid sample drawn from PHP through callmethod: a flat pyramid
// labelled on both sides, a pyramid in 3D with centre and right labels, a lit
// cone with centre labels and a legend, and an upside-down funnel with gaps
// whose right labels stack downwards; written as pyramid_php.png,
// pyramid_php.svg and pyramid_php.html with the image map of the layers and
// the side labels.
// Chart types: pyramid, cone, funnel
function call(...$args) { return callmethod(...$args); }

$values = [30, 24, 18, 12, 8, 5];
$labels = ["Visitors", "Sign-ups", "Trials", "Offers", "Orders", "Renewals"];
$funnelValues = [44, 21, 13, 9, 4, 2, 1];
$funnelLabels = ["Impressions", "Clicks", "Visits", "Carts", "Checkouts", "Orders", "Returns"];

function newChart($title, $values, $labels) {
    $c = call("PyramidChart.create", 500, 340, 0xf6f8fc, 0xa0a8c0, 0);
    call("PyramidChart.addTitle", $c, $title, "bold", 11, 0x203060, -1, -1);
    call("PyramidChart.setData", $c, $values, $labels);
    return $c;
}

$flat = newChart("Flat pyramid", $values, $labels);
call("PyramidChart.setPyramidSize", $flat, 250, 185, 110, 260);
call("PyramidChart.setLayerBorder", $flat, 0xffffff, 1);
call("PyramidChart.setLeftLabel", $flat, "{label}", "bold", 9, 0x303030);
call("PyramidChart.setRightLabel", $flat, "{value} ({percent|0}%)", null, 9, 0x303030);
call("PyramidChart.setJoinLine", $flat, 0xffff0007, 1);

$tilted = newChart("Pyramid in 3D", $values, $labels);
call("PyramidChart.setPyramidSize", $tilted, 190, 190, 95, 250);
call("PyramidChart.setViewAngle", $tilted, 15, 25, 0);
call("PyramidChart.setLayerBorder", $tilted, 0x40000000, 1);
call("PyramidChart.setCenterLabel", $tilted, "{percent|0}%", "bold", 8, 0xffffff);
call("PyramidChart.setRightLabel", $tilted, "{label}: {value}", null, 9, 0x303030);
call("PyramidChart.setJoinLine", $tilted, 0x808080, 1);

$cone = newChart("Lit cone", $values, $labels);
call("PyramidChart.setConeSize", $cone, 320, 190, 110, 250);
call("PyramidChart.setViewAngle", $cone, 15, 0, 0);
call("PyramidChart.setLighting", $cone, 0.4, 0.5, 0.6, 10);
call("PyramidChart.setCenterLabel", $cone, "{value}", "bold", 9, 0xffffff);
call("PyramidChart.addLegend", $cone, 15, 40, true, "", 9);

$funnel = newChart("Funnel with gaps", $funnelValues, $funnelLabels);
call("PyramidChart.setFunnelSize", $funnel, 190, 185, 110, 260, 0.2, 0.3);
call("PyramidChart.setViewAngle", $funnel, 10, 0, 0);
call("PyramidChart.setLayerGap", $funnel, 0.01);
call("PyramidChart.setRightLabel", $funnel, "{label}: {value}", null, 9, 0x303030);
call("PyramidChart.setJoinLine", $funnel, 0xffff0007, 1);
// The neck's layer gets a label of its own on the left.
call("PyramidLayer.setLeftLabel", call("PyramidChart.getLayer", $funnel, 2), "the neck", "italic", 9, 0x806020);

$page = call("MultiChart.create", 1010, 690, 0xffffff, -1, 0);
call("BaseChart.enableVectorOutput", $page);
foreach ([$flat, $tilted, $cone, $funnel] as $i => $chart)
    call("MultiChart.addChart", $page, 5 + 500 * ($i % 2), 5 + 340 * intdiv($i, 2), $chart);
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
