// PWMLTable: a grid of marked-up text cells painted as one decoration at its
// alignment point. Cells may span columns and rows; unset cell settings come
// from the cell's column and row styles, then the table style. Cells and
// styles are owned by the table. The order of the operations is part of the
// interface; add nothing in the middle.
#pragma once

#include "chart/draw_obj.h"

class TextBox;

class PWMLTable : public DrawObj {
public:
    virtual void setPos(int x, int y, int alignment) = 0;
    virtual TextBox* insertCol(int col) = 0;
    virtual TextBox* appendCol() = 0;
    virtual int getColCount() const = 0;
    virtual TextBox* insertRow(int row) = 0;
    virtual TextBox* appendRow() = 0;
    virtual int getRowCount() const = 0;
    virtual TextBox* setText(int col, int row, const char* text) = 0;
    virtual TextBox* setCell(int col, int row, int width, int height, const char* text) = 0;
    virtual TextBox* getCell(int col, int row) = 0;
    virtual TextBox* getColStyle(int col) = 0;
    virtual TextBox* getRowStyle(int row) = 0;
    virtual TextBox* getStyle() = 0;
    virtual void layout() = 0;
    virtual int getColWidth(int col) = 0;
    virtual int getRowHeight(int row) = 0;
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    // Internal: a shift added when painting (a chart placing the table).
    virtual void setOffset(int dx, int dy) = 0;

protected:
    PWMLTable() = default;
};
