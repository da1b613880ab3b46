<?php
// The surface sample drawn from PHP through callmethod: a smooth lit surface
// with contours at the z ticks, a surface through scattered points, a wire
// frame of cells, and a flat-shaded surface with its data grid, grid lines
// and a mark across it and a coloured back side; written as surface_php.png,
// surface_php.svg and surface_php.html (surfaces have no image map areas).
// Chart types: surface
function call(...$args) { return callmethod(...$args); }

$n = 31;
$xs = [];
for ($i = 0; $i < $n; ++$i) $xs[] = -3 + 6.0 * $i / ($n - 1);
$ys = $xs;
$waves = [];
$peaks = [];
foreach ($ys as $y)
    foreach ($xs as $x) {
        $waves[] = sin($x) * cos($y) * 5 + $x;
        $peaks[] = 3 * (1 - $x) ** 2 * exp(-$x * $x - ($y + 1) ** 2) -
                   10 * ($x / 5 - $x ** 3 - $y ** 5) * exp(-$x * $x - $y * $y) - exp(-($x + 1) ** 2 - $y * $y) / 3;
    }
// The same points on every run: a small linear congruential sequence.
$state = 7;
function nextRandom(&$state) {
    $state = ($state * 1103515245 + 12345) & 0xffffffff;
    return (($state >> 8) & 0xffff) / 65535.0;
}
$sx = $sy = $sz = [];
for ($k = 0; $k < 220; ++$k) {
    $x = nextRandom($state) * 4 - 2;
    $y = nextRandom($state) * 4 - 2;
    $sx[] = $x;
    $sy[] = $y;
    $sz[] = $x * exp(-$x * $x - $y * $y) * 10;
}

function newChart($title) {
    $c = call("SurfaceChart.create", 500, 380, 0xf6f8fc, 0xa0a8c0, 0);
    call("SurfaceChart.addTitle", $c, $title, "bold", 11, 0x203060, -1, -1);
    call("SurfaceChart.setPlotRegion", $c, 225, 200, 220, 220, 150);
    call("SurfaceChart.setColorAxis", $c, 440, 200, 4, 220, 6);
    return $c;
}

$smooth = newChart("Smooth surface with contours");
call("SurfaceChart.setData", $smooth, $xs, $ys, $waves);
call("SurfaceChart.setInterpolation", $smooth, 60, 60, true);
call("SurfaceChart.setContourColor", $smooth, 0x60000000, -1);

$scattered = newChart("Surface through scattered points");
call("SurfaceChart.setData", $scattered, $sx, $sy, $sz);
call("SurfaceChart.setViewAngle", $scattered, 25, 30, 0);
call("SurfaceChart.setLighting", $scattered, 0.6, 0.5, 0.4, 6);
call("SurfaceChart.setContourColor", $scattered, 0x80000000, -1);

$wire = newChart("Wire frame");
call("SurfaceChart.setData", $wire, $xs, $ys, $peaks);
call("SurfaceChart.setShadingMode", $wire, 4, 1);

$grid = newChart("Data grid, grid lines and back side");
call("SurfaceChart.setData", $grid, $xs, $ys, $peaks);
call("SurfaceChart.setViewAngle", $grid, 15, 210, 0);
call("SurfaceChart.setShadingMode", $grid, 1, 1);
call("SurfaceChart.setSurfaceDataGrid", $grid, 0xa0000000, -1);
call("SurfaceChart.setSurfaceAxisGrid", $grid, 0x0000c0, 0x0000c0, 0xff000000, 0xff000000);
call("SurfaceChart.setBackSideColor", $grid, 0xc0c0c0);
$mark = call("Axis.addMark", call("SurfaceChart.zAxis", $grid), 2, 0xc00000, "", null, 8);
call("Mark.setLineWidth", $mark, 2);
call("Mark.setDrawOnTop", $mark, true);

$page = call("MultiChart.create", 1010, 770, 0xffffff, -1, 0);
call("BaseChart.enableVectorOutput", $page);
foreach ([$smooth, $scattered, $wire, $grid] as $i => $chart)
    call("MultiChart.addChart", $page, 5 + 500 * ($i % 2), 5 + 380 * intdiv($i, 2), $chart);
call("MultiChart.setMainChart", $page, $smooth);

file_put_contents("surface_php.png", call("BaseChart.makeChart2", $page, 0));
file_put_contents("surface_php.svg", call("BaseChart.makeChart2", $page, 5));
$map = call("BaseChart.getHTMLImageMap", $page, "", "", "", 0, 0);
file_put_contents("surface_php.html",
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Surface charts from PHP</title></head>\n" .
    "<body>\n<img src=\"surface_php.png\" usemap=\"#chartmap\" alt=\"surface charts\">\n" .
    "<map name=\"chartmap\">\n" . ($map ?? "") . "</map>\n</body></html>\n");
foreach ([$smooth, $scattered, $wire, $grid, $page] as $chart) call("BaseChart.destroy", $chart);
echo "surface_php.png, surface_php.svg, surface_php.html\n";
