<?php
// Box layers from PHP: four weeks of daily prices as candlesticks and as
// high-low-open-close bars coloured by the move since the previous close,
// and box-whisker charts of the quarterly returns of four funds, one colour
// each, with the best quarter above each whisker. Writes
// finance_sample_php.png, finance_sample_php.svg and
// finance_sample_php.html (the picture with one image-map area per item)
// into the current folder.
// Chart types: candlestick, high-low-open-close, box-whisker
require __DIR__ . "/sample_page.inc";

// A reproducible random walk of daily prices.
$seed = 2026;
function unit() {
    global $seed;
    $seed = ($seed * 1103515245 + 12345) & 0xffffffff;
    return (($seed >> 16) & 0x7fff) / 32767.0;
}
$high = $low = $open = $close = $labels = [];
$price = 100;
for ($i = 0; $i < 20; ++$i) {
    $move = (unit() - 0.48) * 8;
    $range = 1 + unit() * 4;
    $open[] = $price;
    $close[] = $price + $move;
    $high[] = max($price, $price + $move) + $range;
    $low[] = min($price, $price + $move) - $range * 0.8;
    $price += $move;
    $labels[] = (string)($i + 1);
}

function newChart($title, $width = 400) {
    $c = callmethod("XYChart.create", $width, 280, 0xf6f8fc, 0xa0a8c0, 0);
    callmethod("BaseChart.addTitle", $c, $title, "bold", 11, 0x203060, -1, -1);
    callmethod("XYChart.setPlotArea", $c, 50, 40, $width - 75, 200, 0xffffff, -1, 0x888888, 0xe8e8e8, 0xe8e8e8);
    return $c;
}

// Green where the day closed up, red where it closed down.
$candles = newChart("Daily prices");
callmethod("Axis.setLabels", callmethod("XYChart.xAxis", $candles), $labels);
callmethod("Axis.setTitle", callmethod("XYChart.xAxis", $candles), "trading day", "", 8, 0x404040);
$sticks = callmethod("XYChart.addCandleStickLayer", $candles, $high, $low, $open, $close, 0x22aa55, 0xdd3333, 0x333333);
callmethod("Layer.setHTMLImageMap", $sticks, "", "", "title='day {xLabel}: open {open|2}, close {close|2}'");

// The same days as price bars: green when the close is at or above the
// previous close, red below.
$bars = newChart("Daily prices against the previous close");
callmethod("Axis.setLabels", callmethod("XYChart.xAxis", $bars), $labels);
callmethod("Axis.setTitle", callmethod("XYChart.xAxis", $bars), "trading day", "", 8, 0x404040);
$hloc = callmethod("XYChart.addHLOCLayer3", $bars, $high, $low, $open, $close, 0x119933, 0xdd2222, -1, 100);
callmethod("Layer.setLineWidth", $hloc, 2);
callmethod("Layer.setHTMLImageMap", $hloc, "", "", "title='day {xLabel}: {low|2} to {high|2}'");

// One box per fund: the middle half of its quarters, the median, and the
// best and worst quarter at the whisker ends.
$funds = newChart("Fund returns, % per quarter", 810);
$names = ["Growth", "Value", "Bonds", "Cash"];
callmethod("Axis.setLabels", callmethod("XYChart.xAxis", $funds), $names);
callmethod("BaseChart.addLegend", $funds, 55, 252, false, "", 8);
callmethod("XYChart.setPlotArea", $funds, 50, 40, 735, 180, 0xffffff, -1, 0x888888, 0xe8e8e8, -1);
$boxes = callmethod("XYChart.addBoxWhiskerLayer2", $funds, [9.5, 6.8, 4.1, 2.2], [-2.5, 0.4, 1.2, 1.6],
                    [18, 11, 6.5, 2.6], [-9, -4, -1.5, 1.2], [3.5, 3.9, 2.6, 1.9],
                    [0x5588dd, 0xdd7744, 0x55aa66, 0xaaaaaa], 0.6, $names);
callmethod("BaseBoxLayer.setDataGap", $boxes, 0.6);
callmethod("Layer.setLineWidth", $boxes, 2);
callmethod("Layer.setDataLabelFormat", $boxes, "{max}");
callmethod("Layer.setDataLabelStyle", $boxes, "", 8, 0x203060, 0);
callmethod("Layer.setHTMLImageMap", $boxes, "", "", "title='{xLabel}: median {med}, {min} to {max}'");

$m = callmethod("MultiChart.create", 820, 580, 0xffffff, -1, 0);
callmethod("BaseChart.enableVectorOutput", $m);
callmethod("MultiChart.addChart", $m, 5, 5, $candles);
callmethod("MultiChart.addChart", $m, 415, 5, $bars);
callmethod("MultiChart.addChart", $m, 5, 295, $funds);
callmethod("MultiChart.setMainChart", $m, $candles);
writeChartPage($m, "finance_sample_php", "Box layers from PHP", "candlestick, price bar and box-whisker charts", "");
foreach ([$candles, $bars, $funds, $m] as $chart) callmethod("BaseChart.destroy", $chart);
