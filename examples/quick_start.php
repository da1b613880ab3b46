<?php
// Quick start from PHP: the line chart of quick_start.c through callmethod,
// written as quick_start_php.png and quick_start_php.svg.
// Chart types: line
$c = callmethod("XYChart.create", 560, 340, 0xffffff, 0xff000000, 0);
callmethod("BaseChart.enableVectorOutput", $c);
callmethod("BaseChart.addTitle", $c, "Monthly sales", "bold", 12, 0xffff0002, -1, -1);
callmethod("BaseChart.addLegend", $c, 70, 30, false, "", 9);
callmethod("XYChart.setPlotArea", $c, 70, 75, 460, 210, 0xffffff, -1, 0xffff0001, 0xdddddd, 0xdddddd);
callmethod("Axis.setLabels", callmethod("XYChart.xAxis", $c), ["Jan", "Feb", "Mar", "Apr", "May", "Jun"]);
callmethod("Axis.setTitle", callmethod("XYChart.xAxis", $c), "Month", "", 10, 0xffff0002);
callmethod("Axis.setTitle", callmethod("XYChart.yAxis", $c), "Units sold", "", 10, 0xffff0002);
$lines = callmethod("XYChart.addLineLayer2", $c, 0, 0);
$n = callmethod("Layer.addDataSet", $lines, [42, 48, 1.7e308, 61, 58, 70], 0x3366cc, "North");
callmethod("DataSet.setDataSymbol", $n, 7, 9, 0x3366cc, -1, 1);
$s = callmethod("Layer.addDataSet", $lines, [60, 58, 54, 50, 57, 63], 0xcc6633, "South");
callmethod("DataSet.setDataSymbol", $s, 1, 7, 0xcc6633, -1, 1);
callmethod("BaseChart.makeChart", $c, "quick_start_php.png");
callmethod("BaseChart.makeChart", $c, "quick_start_php.svg");
callmethod("BaseChart.destroy", $c);
