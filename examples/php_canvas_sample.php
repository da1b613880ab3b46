<?php
// A canvas drawn from PHP through callmethod: a gradient sky, a sun, hills,
// a bar of rounded blocks and a caption, written as PNG and SVG.
// Chart types: canvas shapes
function call(...$args) { return callmethod(...$args); }

$c = call("DrawArea.create");
call("DrawArea.enableVectorOutput", $c);
call("DrawArea.setSize", $c, 480, 300, 0xffffff);

$sky = call("DrawArea.linearGradientColor", $c, 0, 0, 0, 300, 0x1e5799, 0xbfe4ff, false);
call("DrawArea.rect", $c, 0, 0, 479, 299, $sky, $sky, 0);
call("DrawArea.circle", $c, 380, 70, 36, 36, 0xffcc00, 0xffdd33);

$hill = call("DrawArea.linearGradientColor", $c, 0, 180, 0, 300, 0x4caf50, 0x1b5e20, false);
call("DrawArea.polygon", $c, [0, 90, 200, 320, 479, 479, 0], [230, 170, 210, 160, 220, 299, 299], 0x1b5e20, $hill);

$values = [40, 75, 55, 95, 65];
$colors = [0xe53935, 0xfb8c00, 0xfdd835, 0x43a047, 0x1e88e5];
foreach ($values as $i => $v) {
    $x = 40 + $i * 46;
    call("DrawArea.rect", $c, $x, 270 - $v, $x + 30, 270, 0x333333, $colors[$i], 1);
}
call("DrawArea.text2", $c, "Drawn from PHP", "bold", 0, 16, 16, 0, false, 20, 20, 0xffffff, 7);
call("DrawArea.text2", $c, "callmethod over the script bridge", "", 0, 10, 10, 0, false, 20, 44, 0xeeeeee, 7);

file_put_contents("php_canvas.png", call("DrawArea.outPNG2", $c));
file_put_contents("php_canvas.svg", call("DrawArea.outSVG2", $c, ""));
call("DrawArea.destroy", $c);
echo "php_canvas.png, php_canvas.svg\n";
