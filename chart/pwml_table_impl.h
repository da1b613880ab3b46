// The table: a row-major grid of cell pointers (a spanning cell fills every
// slot it covers), the styles, and column widths and row heights computed on
// the first size query after a change.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "chart/pwml_table.h"
#include "chart/table_cell.h"

class PWMLTableImpl : public PWMLTable {
public:
    // Grids beyond this many cells are made empty, and insertions that would
    // pass it do nothing: a cell costs a pointer per slot.
    static constexpr int64_t kMaxCells = int64_t(1) << 20;

    // Negative counts become 0. Null when memory runs out.
    static PWMLTableImpl* create(DrawArea* canvas, int cols, int rows);
    ~PWMLTableImpl() override;

    void setPos(int x, int y, int alignment) override;
    TextBox* insertCol(int col) override;
    TextBox* appendCol() override { return insertCol(0x7fffffff); }
    int getColCount() const override { return cols_; }
    TextBox* insertRow(int row) override;
    TextBox* appendRow() override { return insertRow(0x7fffffff); }
    int getRowCount() const override { return rows_; }
    TextBox* setText(int col, int row, const char* text) override;
    TextBox* setCell(int col, int row, int width, int height, const char* text) override;
    TextBox* getCell(int col, int row) override;
    TextBox* getColStyle(int col) override;
    TextBox* getRowStyle(int row) override;
    TextBox* getStyle() override { return tableStyle_; }
    void layout() override { dirty_ = true; }
    int getColWidth(int col) override;
    int getRowHeight(int row) override;
    int getWidth() override;
    int getHeight() override;
    void setOffset(int dx, int dy) override;
    void paint(DrawArea* d) override;

    // The style lookups of the cells: never make a style.
    const TableCell* existingColStyle(int col) const;
    const TableCell* existingRowStyle(int row) const;
    TableCell* tableStyle() const { return tableStyle_; }

private:
    PWMLTableImpl(DrawArea* canvas, int cols, int rows);
    TableCell* makeCell(int col, int row, int priority);
    TableCell*& slot(int col, int row) { return grid_[size_t(row) * size_t(cols_) + size_t(col)]; }
    // Every cell in the grid once, by row then column of its top-left slot.
    std::vector<TableCell*> placedCells() const;
    void rebuildGrid(const std::vector<TableCell*>& cells);
    void computeSizes();
    // Widens (heightens) the columns (rows) a spanning cell covers when its
    // content does not fit them.
    void growForSpan(std::vector<int>& sizes, const std::vector<bool>& fixed, int first, int count,
                     int64_t need);

    DrawArea* canvas_;  // borrowed
    int x_ = 0, y_ = 0, alignment_ = 7;
    int dx_ = 0, dy_ = 0;
    // Mirrored painting orders; nothing sets them yet.
    [[maybe_unused]] bool mirrorCols_ = false;
    [[maybe_unused]] bool mirrorRows_ = false;
    int rows_, cols_;
    std::vector<TableCell*> grid_;
    TableCell* emptyCell_ = nullptr;
    int styleCounter_ = 0x4fffffff;
    TableCell* tableStyle_ = nullptr;
    std::vector<TableCell*> colStyles_, rowStyles_;
    bool dirty_ = true;
    std::vector<int> colWidths_, rowHeights_;
    std::vector<std::unique_ptr<TableCell>> allCells_;
};
