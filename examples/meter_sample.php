<?php
// Meters from PHP through callmethod: a half-circle tank gauge with coloured
// zones, a full-circle clock-style dial and four bar gauges, one with its
// scale on each side. Writes meter_sample_php.png, meter_sample_php.svg and
// meter_sample_php.html (meters add no image-map areas).
// Chart types: angular meter, linear meter
function call(...$args) { return callmethod(...$args); }

function tankGauge() {
    $m = call("AngularMeter.create", 320, 240, 0xfaf7f0, 0xb0a890, 0);
    call("BaseChart.addTitle", $m, "Tank level", "bold", 11, 0x4a3b20, -1, -1);
    call("AngularMeter.setMeter", $m, 160, 190, 130, -90, 90);
    call("AngularMeter.addRingSector", $m, 0, 138, -90, 90, 0xffffff, 0xb0a890);
    call("BaseMeter.setScale", $m, 0, 100, 25, 5, 0);
    call("BaseMeter.setTickLength", $m, -16, -2147483647, -2147483647);
    call("BaseMeter.setLineWidth", $m, 0, 2, 1, 1);
    call("BaseMeter.setLabelFormat", $m, "{value}%");
    call("BaseMeter.setLabelPos", $m, true, 6);
    call("AngularMeter.addZone2", $m, 0, 20, 0xff8a80, -1);
    call("AngularMeter.addZone2", $m, 20, 100, 0xc5e1a5, -1);
    $p = call("BaseMeter.addPointer", $m, 42, 0x6d4c41, -1);
    call("MeterPointer.setShape", $p, 1, 0.85, 1.5);
    call("AngularMeter.setCap", $m, 10, 0x6d4c41, 0x3e2723);
    return $m;
}

function clockDial() {
    $m = call("AngularMeter.create", 260, 240, 0xfaf7f0, 0xb0a890, 0);
    call("BaseChart.addTitle", $m, "Shift clock", "bold", 11, 0x4a3b20, -1, -1);
    call("AngularMeter.setMeter", $m, 130, 128, 95, 0, 360);
    call("AngularMeter.addRing", $m, 0, 95, 0xffffff, 0x4a3b20);
    call("AngularMeter.addRingSector", $m, 70, 92, 90, 150, 0xffe0b2, -1);
    // Quarter hours get major ticks, the other hours minor ones.
    call("BaseMeter.setScale2", $m, 0, 12, ["12", "-1", "-2", "3", "-4", "-5", "6", "-7", "-8", "9", "-10", "-11"]);
    call("BaseMeter.setTickLength", $m, -10, -6, -3);
    call("BaseMeter.setLineWidth", $m, 2, 3, 1, 1);
    call("BaseMeter.setLabelStyle", $m, "bold", 9, 0x4a3b20, 0);
    // Ten past ten.
    $hour = call("BaseMeter.addPointer", $m, 10 + 10 / 60, 0x3e2723, -1);
    call("MeterPointer.setShape", $hour, 5, 0.55, 2);
    $minute = call("BaseMeter.addPointer", $m, 2, 0x3e2723, -1);
    call("MeterPointer.setShape", $minute, 5, 0.85, 1.2);
    call("AngularMeter.setCap", $m, 5, 0xc62828, 0x3e2723);
    return $m;
}

// A bar gauge with three zones and two pointers; side is where the scale
// runs: 2 below, 8 above, 4 left, 6 right of the body.
function barGauge($title, $side, $value) {
    $vertical = $side == 4 || $side == 6;
    $m = call("LinearMeter.create", $vertical ? 140 : 300, $vertical ? 240 : 110, 0xfaf7f0, 0xb0a890, 0);
    call("BaseChart.addTitle", $m, $title, "bold", 10, 0x4a3b20, -1, -1);
    if ($vertical)
        call("LinearMeter.setMeter", $m, $side == 4 ? 72 : 40, 30, 26, 190, $side, false);
    else
        call("LinearMeter.setMeter", $m, 20, $side == 2 ? 36 : 56, 260, 24, $side, false);
    call("BaseMeter.setScale", $m, 0, 100, 20, 10, 0);
    call("BaseMeter.setLabelFormat", $m, "{value}%");
    call("BaseMeter.setMeterColors", $m, 0x4a3b20, 0x4a3b20, 0x4a3b20);
    call("LinearMeter.addZone", $m, 0, 20, 0xff8a80, "");
    call("LinearMeter.addZone", $m, 20, 80, 0xc5e1a5, "");
    // A word fits across a horizontal body only.
    $full = call("LinearMeter.addZone", $m, 80, 100, 0xffe0b2, $vertical ? "" : "full");
    call("TextBox.setFontColor", $full, 0x6d4c41);
    $low = call("BaseMeter.addPointer", $m, 20, 0xc62828, -1);
    call("MeterPointer.setShape", $low, 4, 1, 2);
    call("BaseMeter.addPointer", $m, $value, 0x6d4c41, -1);
    return $m;
}

$page = call("MultiChart.create", 600, 510, 0xffffff, -1, 0);
call("BaseChart.enableVectorOutput", $page);
$gauge = tankGauge();
$dial = clockDial();
call("MultiChart.addChart", $page, 5, 5, $gauge);
call("MultiChart.addChart", $page, 335, 5, $dial);
call("MultiChart.setMainChart", $page, $gauge);
$bars = [barGauge("Silo A", 2, 64), barGauge("Silo B", 8, 31), barGauge("Silo C", 4, 88), barGauge("Silo D", 6, 12)];
call("MultiChart.addChart", $page, 5, 260, $bars[0]);
call("MultiChart.addChart", $page, 5, 375, $bars[1]);
call("MultiChart.addChart", $page, 310, 260, $bars[2]);
call("MultiChart.addChart", $page, 455, 260, $bars[3]);

file_put_contents("meter_sample_php.png", call("BaseChart.makeChart2", $page, 0));
file_put_contents("meter_sample_php.svg", call("BaseChart.makeChart2", $page, 5));
$map = call("BaseChart.getHTMLImageMap", $page, "", "", "", 0, 0);
file_put_contents("meter_sample_php.html",
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Meters from PHP</title></head>\n" .
    "<body>\n<img src=\"meter_sample_php.png\" usemap=\"#chartmap\" alt=\"angular and linear meters\">\n" .
    "<map name=\"chartmap\">\n" . $map . "</map>\n</body></html>\n");
call("AngularMeter.destroy", $gauge);
call("AngularMeter.destroy", $dial);
foreach ($bars as $bar) call("LinearMeter.destroy", $bar);
call("BaseChart.destroy", $page);
echo "meter_sample_php.png, meter_sample_php.svg, meter_sample_php.html\n";
