// A table cell, or a column, row or table style: a text box of the style
// chain whose chain runs through the table's styles. A content cell reads
// unset settings from the newer of its column and row styles, then the other,
// then the table style, then the root style; a column or row style reads the
// table style; the table style reads the root style.
#pragma once

#include "chart/text_box_impl2.h"

class PWMLTableImpl;

class TableCell : public TextBoxImpl2 {
public:
    static constexpr int kTablePriority = 0x7fffffff;

    TableCell(PWMLTableImpl* table, DrawArea* canvas, int col, int row, int priority)
        : TextBoxImpl2(canvas), table_(table), col_(col), row_(row), priority_(priority) {}

    const TextBoxImpl2* getPrototype() const override;
    int getTruncateWidth() const override;
    // The fixed width alone; a changed width drops the layout, since the
    // wrapping width follows it.
    void setWidth(int w) override;
    void setSize(int w, int h) override;

    int col() const { return col_; }
    int row() const { return row_; }
    int priority() const { return priority_; }
    int colSpan() const { return colSpan_; }
    int rowSpan() const { return rowSpan_; }
    void place(int col, int row) { col_ = col, row_ = row; }
    void setSpan(int cols, int rows) { colSpan_ = cols, rowSpan_ = rows; }

protected:
    const TextBoxImpl2* chainAfter(const TextBoxImpl2* link) const override;

private:
    bool isContent() const { return priority_ == 0; }
    // The boxes after this one in a content cell's chain, ending at the
    // root style; returns how many.
    int contentChain(const TextBoxImpl2* out[4]) const;

    PWMLTableImpl* table_;  // the owner
    int col_, row_;  // -1 in a style not bound to a column or row
    int priority_;  // 0 content, smaller = newer style, kTablePriority the table style
    int colSpan_ = 1, rowSpan_ = 1;
};
