/* Draws marked-up chart texts (fonts, sizes, colours, sub- and superscript,
 * a wrapped and centred block, inline symbols, a measured label, rotated
 * labels) and writes text_sample.png and text_sample.svg into the current
 * folder.
 * Chart types: text */
#include <stdio.h>

#include "plotwr.h"

int main(void) {
    const char* font = "arial.ttf";
    DrawArea* d = CDrawArea_create();
    /* Switched on before the first drawing call, as the same drawing is later written as SVG as
       well as PNG. */
    CDrawArea_enableVectorOutput(d);
    CDrawArea_setSize(d, 640, 360, 0xffffff);
    CDrawArea_text(d, "Plain 12 point text", font, 12, 10, 10, 0x000000);
    CDrawArea_text(d, "<*font=bold*>Bold<*/font*> and <*font=italic*>italic<*/font*> words", font, 12, 10, 35,
                   0x000000);
    CDrawArea_text(d, "Mixed <*size=18,color=cc0000*>sizes<*/font*> and <*color=0000cc*>colours", font, 12, 10, 60,
                   0x000000);
    CDrawArea_text(d, "H<*font,sub*>2<*/font*>O and x<*font,super*>2<*/font*> + <*underline=1*>underlined", font, 12,
                   10, 90, 0x000000);
    CDrawArea_text(d,
                   "<*block,width=180,bgcolor=ffffcc,edgecolor=999999,margin=4,halign=center*>"
                   "A block of wrapped text centred in 180 pixels<*/*>",
                   font, 10, 10, 120, 0x000000);
    CDrawArea_text(d,
                   "Keys: <*img=@square,width=10,color=3366cc*> Sales  <*img=@star(5),width=12,color=cc3333*> "
                   "Peaks  <*img=@glasssphere2,width=12,color=33aa33*> Targets",
                   font, 11, 10, 200, 0x000000);
    TTFText* label = CDrawArea_text4(d, "A laid-out label, measured and then drawn", font, 0, 10, 10, 0, 0);
    /* The measured height sets the start position: a label 20 pixels high is drawn at y = 310, and
       a taller one starts further up. Measuring must come before the destroy call below. */
    CTTFText_draw(label, 10, 330 - CTTFText_getHeight(label), 0x336699, 7);
    CTTFText_destroy(label);
    int angles[] = {0, 45, 90, 270};
    for (int i = 0; i < 4; ++i) {
        /* A separate buffer that hides the outer label inside the loop. The longest text, "Angle
           270", needs 10 bytes with its terminator. */
        char label[32];
        snprintf(label, sizeof label, "Angle %d", angles[i]);
        /* The labels are anchored 80 pixels apart, at x = 320, 400, 480 and 560. */
        CDrawArea_text2(d, label, font, 0, 12, 12, angles[i], 0, 320 + i * 80, 180, 0x000000, 5);
    }
    int ok = CDrawArea_outPNG(d, "text_sample.png");
    printf(ok ? "wrote text_sample.png\n" : "text_sample.png: PNG output not available\n");
    int svgOk = CDrawArea_outSVG(d, "text_sample.svg", "");
    printf(svgOk ? "wrote text_sample.svg\n" : "text_sample.svg: SVG output failed\n");
    /* The SVG is attempted even when the PNG failed, and the exit code is 0 only if both were
       written. */
    ok = ok && svgOk;
    CDrawArea_destroy(d);
    return ok ? 0 : 1;
}
