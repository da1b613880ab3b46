<?php
// A zoomable chart on a web page through the web chart viewer: the page
// fragment carries the viewer's state (view port and full range) to the
// browser, and the state the browser posts back sets the next chart's view.
// From the command line the sample plays both requests: the first draws a
// random walk whole and registers its full range; the second receives the
// state of a browser zoomed to the middle half and draws that part. Run by
// a web server, the posted state decides. Writes web_viewer_php.png,
// web_viewer_php.svg and web_viewer_php.html (the fragment in a page).
// Chart types: web viewer, line
function call(...$args) { return callmethod(...$args); }

const DAYS = 120;

function walk() {
    $r = call("RanSeries.create", 86);
    $values = call("RanSeries.getSeries2", $r, DAYS, 50, -3, 3.2, 5, 95);
    call("RanSeries.destroy", $r);
    return $values;
}

// One request: the viewer takes the posted state and the chart's x axis
// follows its view port. Without a full range yet, the axis keeps its
// automatic scale and the page records that scale as the full range.
function drawRequest($values, $postedState) {
    $viewer = call("WebChartViewer.create");
    call("WebChartViewer.putAttrS", $viewer, ":id", "chart1");
    call("WebChartViewer.putAttrS", $viewer, ":state", $postedState);
    $c = call("XYChart.create", 640, 300, 0xf6f8fc, 0xa0a8c0, 0);
    call("XYChart.setPlotArea", $c, 50, 35, 565, 225, 0xffffff, -1, 0x888888, 0xe8e8e8, 0xe8e8e8);
    $l = call("XYChart.addLineLayer", $c, $values, 0x3366cc, "", 0);
    call("Layer.setLineWidth", $l, 2);
    call("Layer.setHTMLImageMap", $l, "", "", "title='day {x}: {value|1}'");
    call("XYChart.setClipping", $c, 0);
    call("WebChartViewer.syncAxisWithViewPort", $viewer, call("XYChart.xAxis", $c), "x", 0);
    return [$viewer, $c];
}

$values = walk();
$posted = $_POST["chart1_PwChartViewerState"] ?? null;
if ($posted === null) {
    // The first request draws the whole walk; its page records the full
    // range in the state.
    [$viewer, $c] = drawRequest($values, null);
    call("BaseChart.layout", $c);
    call("WebChartViewer.renderHTML", $viewer, null, null, null);
    $min = call("WebChartViewer.getAttrF", $viewer, "x_min", 0);
    $max = call("WebChartViewer.getAttrF", $viewer, "x_max", 0);
    call("BaseChart.destroy", $c);
    call("WebChartViewer.destroy", $viewer);
    // What a browser zoomed in on the middle half posts back.
    $posted = "4*0.25\x1e6*0.5\x1e24**x_max*$max\x1fx_min*$min";
}

[$viewer, $c] = drawRequest($values, $posted);
$from = call("WebChartViewer.getValueAtViewPort", $viewer, "x", call("WebChartViewer.getAttrF", $viewer, "4", 0), false);
$to = call("WebChartViewer.getValueAtViewPort", $viewer, "x",
           call("WebChartViewer.getAttrF", $viewer, "4", 0) + call("WebChartViewer.getAttrF", $viewer, "6", 1), false);
call("BaseChart.addTitle", $c, sprintf("Days %.0f to %.0f: the view port the browser posted back", $from, $to),
     "bold", 10, 0x203060, -1, -1);
call("BaseChart.enableVectorOutput", $c);
call("BaseChart.makeChart", $c, "web_viewer_php.png");
file_put_contents("web_viewer_php.svg", call("BaseChart.makeChart2", $c, 5));
call("WebChartViewer.putAttrS", $viewer, ":url", "web_viewer_php.png");
call("WebChartViewer.putAttrS", $viewer, ":map", call("BaseChart.getHTMLImageMap", $c, "", "", "", 0, 0));
call("WebChartViewer.putAttrS", $viewer, ":metrics", call("BaseChart.getChartMetrics", $c));
$fragment = call("WebChartViewer.renderHTML", $viewer, PHP_SAPI === "cli" ? "web_viewer_php.html" : $_SERVER["SCRIPT_NAME"], $_SERVER["QUERY_STRING"] ?? "",
                 "alt='zoomable chart'");
$html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Web chart viewer</title></head>\n"
    . "<body>\n<form method=\"post\">\n$fragment\n</form>\n</body></html>\n";
file_put_contents("web_viewer_php.html", $html);
call("BaseChart.destroy", $c);
call("WebChartViewer.destroy", $viewer);
if (PHP_SAPI !== "cli") echo $html; else echo "web_viewer_php.png, web_viewer_php.svg, web_viewer_php.html\n";
