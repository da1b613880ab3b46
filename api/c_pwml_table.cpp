// CPWMLTable_* functions and the PWMLTable2DrawObj cast.
#include "api/c_guard.h"
#include "chart/pwml_table.h"
#include "chart/text_box.h"
#include "plotwr.h"

namespace {
// A typed null shared as the guard's fallback by the functions that return a TextBox. The const
// applies to the pointer itself, so it cannot be reassigned, and the unnamed namespace keeps the
// name local.
TextBox* const kNoBox = nullptr;
}

PLOTWR_API void CPWMLTable_setPos(PWMLTable* t, int x, int y, int alignment) {
    if (!t) return;
    t->setPos(x, y, alignment);
}
PLOTWR_API TextBox* CPWMLTable_insertCol(PWMLTable* t, int col) {
    if (!t) return {};
    // The guard covers the insertion, so a null result means either no table or a failed call.
    // Test it before styling the box.
    return PLOTWR_GUARD(kNoBox, t->insertCol(col));
}
PLOTWR_API TextBox* CPWMLTable_appendCol(PWMLTable* t) {
    if (!t) return {};
    return PLOTWR_GUARD(kNoBox, t->appendCol());
}
PLOTWR_API int CPWMLTable_getColCount(PWMLTable* t) {
    // A null table reports 0 columns, so a loop bounded by this count simply does not run.
    if (!t) return {};
    return t->getColCount();
}
PLOTWR_API TextBox* CPWMLTable_insertRow(PWMLTable* t, int row) {
    if (!t) return {};
    return PLOTWR_GUARD(kNoBox, t->insertRow(row));
}
PLOTWR_API TextBox* CPWMLTable_appendRow(PWMLTable* t) {
    if (!t) return {};
    return PLOTWR_GUARD(kNoBox, t->appendRow());
}
PLOTWR_API int CPWMLTable_getRowCount(PWMLTable* t) {
    if (!t) return {};
    return t->getRowCount();
}
// The column comes before the row: 2, 0 means column 2, row 0. Swapped ints would still compile.
PLOTWR_API TextBox* CPWMLTable_setText(PWMLTable* t, int col, int row, const char* text) {
    if (!t) return {};
    return PLOTWR_GUARD(kNoBox, t->setText(col, row, text));
}
// Position comes first, then extent, each with the horizontal value ahead of the vertical one.
PLOTWR_API TextBox* CPWMLTable_setCell(PWMLTable* t, int col, int row, int width, int height,
                                       const char* text) {
    if (!t) return {};
    return PLOTWR_GUARD(kNoBox, t->setCell(col, row, width, height, text));
}
PLOTWR_API TextBox* CPWMLTable_getCell(PWMLTable* t, int col, int row) {
    if (!t) return {};
    return PLOTWR_GUARD(kNoBox, t->getCell(col, row));
}
PLOTWR_API TextBox* CPWMLTable_getColStyle(PWMLTable* t, int col) {
    if (!t) return {};
    return PLOTWR_GUARD(kNoBox, t->getColStyle(col));
}
PLOTWR_API TextBox* CPWMLTable_getRowStyle(PWMLTable* t, int row) {
    if (!t) return {};
    return PLOTWR_GUARD(kNoBox, t->getRowStyle(row));
}
PLOTWR_API TextBox* CPWMLTable_getStyle(PWMLTable* t) {
    if (!t) return {};
    // Unlike the column and row styles, this takes no index and is called without the guard.
    return t->getStyle();
}
PLOTWR_API void CPWMLTable_layout(PWMLTable* t) {
    if (!t) return;
    t->layout();
}
PLOTWR_API int CPWMLTable_getColWidth(PWMLTable* t, int col) {
    if (!t) return {};
    // 0 is the fallback for the size getters, so it may stand for a null table or a failed call as
    // well as a measured 0.
    return PLOTWR_GUARD(0, t->getColWidth(col));
}
PLOTWR_API int CPWMLTable_getRowHeight(PWMLTable* t, int row) {
    if (!t) return {};
    return PLOTWR_GUARD(0, t->getRowHeight(row));
}
PLOTWR_API int CPWMLTable_getWidth(PWMLTable* t) {
    if (!t) return {};
    return PLOTWR_GUARD(0, t->getWidth());
}
PLOTWR_API int CPWMLTable_getHeight(PWMLTable* t) {
    if (!t) return {};
    return PLOTWR_GUARD(0, t->getHeight());
}
// Implicit conversion to the base type; a null table gives a null DrawObj.
PLOTWR_API DrawObj* PWMLTable2DrawObj(PWMLTable* t) { return t; }
