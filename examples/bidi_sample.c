/* Draws right-to-left chart labels: Hebrew and Arabic words mixed with
 * Latin text and numbers, brackets, Arabic letters joined with their
 * neighbours, and a right-to-left block; writes bidi_sample.png into the
 * current folder.
 * Chart types: text */
#include <stdio.h>

#include "plotwr.h"

int main(void) {
    const char* font = "DejaVuSans.ttf";
    DrawArea* d = CDrawArea_create();
    CDrawArea_setSize(d, 480, 250, 0xffffff);
    CDrawArea_text(d, "Shalom (שלום) means peace", font, 12, 10, 10, 0x000000);
    CDrawArea_text(d, "מכירות 2024: 1,250 ₪ (Sales)", font, 14, 10, 40, 0x000000);
    CDrawArea_text(d, "السلام عليكم", font, 16, 10, 72, 0x006633);
    CDrawArea_text(d, "المبيعات ٢٠٢٤: 1,250 ريال (تقديري)", font, 14, 10, 108, 0x000000);
    CDrawArea_text(d, "بَيْتٌ كَبِيرٌ — لا إله", font, 16, 10, 142, 0x993300);
    CDrawArea_text(d,
                   "<*block,width=220,rtl=1,halign=right,bgcolor=eef4ff,edgecolor=8899bb,margin=4*>"
                   "الربع الأول<*br*>ربح Q1 مرتفع<*/*>",
                   font, 11, 10, 182, 0x000000);
    CDrawArea_text2(d, "מחיר לצרכן", font, 0, 12, 12, 90, 0, 400, 140, 0x333399, 5);
    int ok = CDrawArea_outPNG(d, "bidi_sample.png");
    printf(ok ? "wrote bidi_sample.png\n" : "bidi_sample.png: PNG output not available\n");
    CDrawArea_destroy(d);
    return ok ? 0 : 1;
}
