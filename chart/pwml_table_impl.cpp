/*
 * Keeps a table's cells in a grid, works out column widths and row heights from their contents,
 * and paints them. setCell and the insertions change the grid, in which a spanning cell fills
 * several slots and is known by its top-left one. Sizes are cached: layout() marks them stale, and
 * the next size query or paint runs computeSizes. Cells and styles are both TableCell objects made
 * by makeCell and owned by allCells_, while the grid and the style vectors only point to them.
 */
#include "chart/pwml_table_impl.h"

#include <algorithm>
#include <new>

#include "chart/align_point.h"
#include "chart/saturate.h"

namespace {
// The count itself is a valid result, so the 0x7fffffff passed by appendRow and appendCol becomes
// an insertion at the end.
int clampIndex(int i, int count) { return i < 0 ? 0 : i > count ? count : i; }
int64_t ceilDiv(int64_t a, int64_t b) { return a <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

PWMLTableImpl* PWMLTableImpl::create(DrawArea* canvas, int cols, int rows) {
    return new (std::nothrow) PWMLTableImpl(canvas, cols, rows);
}

PWMLTableImpl::PWMLTableImpl(DrawArea* canvas, int cols, int rows) : canvas_(canvas) {
    cols = std::max(cols, 0);
    rows = std::max(rows, 0);
    // The product is taken in 64 bits so that it cannot wrap. 1024 by 1024 is exactly the limit
    // and passes; 1024 by 1025 gives an empty table.
    if (int64_t(cols) * rows > kMaxCells) cols = rows = 0;
    cols_ = cols;
    rows_ = rows;
    grid_.assign(size_t(cols) * size_t(rows), nullptr);
    tableStyle_ = makeCell(-1, -1, TableCell::kTablePriority);
    tableStyle_->setBackground(int(0xff000000u), int(0xffff0001u), 0);
}

PWMLTableImpl::~PWMLTableImpl() = default;

// Content cells (priority 0) get the canvas, styles get null. Cells stay in allCells_ until the
// table dies, so a pointer to one that setCell has replaced remains valid.
TableCell* PWMLTableImpl::makeCell(int col, int row, int priority) {
    DrawArea* canvas = priority == 0 ? canvas_ : nullptr;
    allCells_.push_back(std::make_unique<TableCell>(this, canvas, col, row, priority));
    return allCells_.back().get();
}

void PWMLTableImpl::setPos(int x, int y, int alignment) {
    x_ = x;
    y_ = y;
    alignment_ = alignment;
}

void PWMLTableImpl::setOffset(int dx, int dy) {
    dx_ = dx;
    dy_ = dy;
}

// ---- Styles ----

const TableCell* PWMLTableImpl::existingColStyle(int col) const {
    return col >= 0 && size_t(col) < colStyles_.size() ? colStyles_[size_t(col)] : nullptr;
}

const TableCell* PWMLTableImpl::existingRowStyle(int row) const {
    return row >= 0 && size_t(row) < rowStyles_.size() ? rowStyles_[size_t(row)] : nullptr;
}

TextBox* PWMLTableImpl::getColStyle(int col) {
    if (col < 0 || col >= cols_) return nullptr;
    if (colStyles_.size() < size_t(cols_)) colStyles_.resize(size_t(cols_), nullptr);
    TableCell*& s = colStyles_[size_t(col)];
    // Counting down gives a newer style a smaller priority, which TableCell::contentChain puts
    // first. The first value, 0x4ffffffe, is already below kTablePriority.
    if (s == nullptr) s = makeCell(col, -1, --styleCounter_);
    return s;
}

TextBox* PWMLTableImpl::getRowStyle(int row) {
    if (row < 0 || row >= rows_) return nullptr;
    if (rowStyles_.size() < size_t(rows_)) rowStyles_.resize(size_t(rows_), nullptr);
    TableCell*& s = rowStyles_[size_t(row)];
    if (s == nullptr) s = makeCell(-1, row, --styleCounter_);
    return s;
}

// ---- Cells ----

TextBox* PWMLTableImpl::setCell(int col, int row, int width, int height, const char* text) {
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_) return nullptr;
    // The span is cut to the grid but is at least 1: at column 2 of 4, a width of 5 becomes 2 and
    // a width of 0 becomes 1.
    const int w = int(std::max<int64_t>(1, std::min<int64_t>(width, int64_t(cols_) - col)));
    const int h = int(std::max<int64_t>(1, std::min<int64_t>(height, int64_t(rows_) - row)));
    TableCell* cell = slot(col, row);
    // A cell is reused only if its top-left slot is this one; a slot merely covered by another
    // cell's span gets a new cell.
    if (cell == nullptr || cell->col() != col || cell->row() != row) cell = makeCell(col, row, 0);
    cell->setText(text);
    // Every cell overlapping the span leaves the grid whole, this one too
    // when its old span differs.
    for (int r = row; r < row + h; ++r)
        for (int c = col; c < col + w; ++c) {
            TableCell* old = slot(c, r);
            if (old == nullptr) continue;
            for (int rr = old->row(); rr < old->row() + old->rowSpan(); ++rr)
                for (int cc = old->col(); cc < old->col() + old->colSpan(); ++cc) slot(cc, rr) = nullptr;
        }
    // Set only now, because the loop above needs the old span to find the slots to clear.
    cell->setSpan(w, h);
    for (int r = row; r < row + h; ++r)
        for (int c = col; c < col + w; ++c) slot(c, r) = cell;
    return cell;
}

TextBox* PWMLTableImpl::getCell(int col, int row) {
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_) return nullptr;
    // A covered slot yields the cell spanning it. An empty one is filled, so even this lookup can
    // change the grid.
    if (TableCell* c = slot(col, row)) return c;
    return setCell(col, row, 1, 1, nullptr);
}

TextBox* PWMLTableImpl::setText(int col, int row, const char* text) {
    TextBox* cell = getCell(col, row);
    if (cell != nullptr) cell->setText(text);
    return cell;
}

std::vector<TableCell*> PWMLTableImpl::placedCells() const {
    std::vector<TableCell*> cells;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c) {
            TableCell* cell = grid_[size_t(r) * size_t(cols_) + size_t(c)];
            if (cell != nullptr && cell->col() == c && cell->row() == r) cells.push_back(cell);
        }
    return cells;
}

// Call it once the counts, places and spans are all updated: slot() takes its row stride from
// cols_.
void PWMLTableImpl::rebuildGrid(const std::vector<TableCell*>& cells) {
    grid_.assign(size_t(cols_) * size_t(rows_), nullptr);
    for (TableCell* cell : cells)
        for (int r = cell->row(); r < cell->row() + cell->rowSpan(); ++r)
            for (int c = cell->col(); c < cell->col() + cell->colSpan(); ++c) slot(c, r) = cell;
}

TextBox* PWMLTableImpl::insertRow(int row) {
    // The second test matters in a table without columns, where the product is 0 and would let
    // rows_ overflow.
    if (int64_t(rows_ + int64_t(1)) * cols_ > kMaxCells || rows_ == 0x7fffffff) return nullptr;
    row = clampIndex(row, rows_);
    const std::vector<TableCell*> cells = placedCells();
    for (TableCell* cell : cells) {
        // Cells from the new row on move down, and a span that the new row cuts through grows. For
        // a cell on rows 1 to 3, inserting at 2 makes the span 4, while inserting at 4 leaves it
        // alone.
        if (cell->row() >= row)
            cell->place(cell->col(), cell->row() + 1);
        else if (cell->row() + cell->rowSpan() > row)
            cell->setSpan(cell->colSpan(), cell->rowSpan() + 1);
    }
    if (!rowStyles_.empty()) {
        rowStyles_.resize(size_t(rows_), nullptr);
        rowStyles_.insert(rowStyles_.begin() + row, nullptr);
        for (size_t i = size_t(row) + 1; i < rowStyles_.size(); ++i)
            if (rowStyles_[i]) rowStyles_[i]->place(-1, int(i));
    }
    ++rows_;
    rebuildGrid(cells);
    layout();
    // This makes the new row's style at once; being the newest, it comes before the existing
    // column styles in the chains of the row's cells.
    return getRowStyle(row);
}

TextBox* PWMLTableImpl::insertCol(int col) {
    if (int64_t(cols_ + int64_t(1)) * rows_ > kMaxCells || cols_ == 0x7fffffff) return nullptr;
    col = clampIndex(col, cols_);
    // Gathered before cols_ grows, because the old grid can only be indexed with the old column
    // count.
    const std::vector<TableCell*> cells = placedCells();
    for (TableCell* cell : cells) {
        if (cell->col() >= col)
            cell->place(cell->col() + 1, cell->row());
        else if (cell->col() + cell->colSpan() > col)
            cell->setSpan(cell->colSpan() + 1, cell->rowSpan());
    }
    if (!colStyles_.empty()) {
        colStyles_.resize(size_t(cols_), nullptr);
        colStyles_.insert(colStyles_.begin() + col, nullptr);
        for (size_t i = size_t(col) + 1; i < colStyles_.size(); ++i)
            if (colStyles_[i]) colStyles_[i]->place(int(i), -1);
    }
    ++cols_;
    rebuildGrid(cells);
    layout();
    return getColStyle(col);
}

// ---- Sizes ----

void PWMLTableImpl::growForSpan(std::vector<int>& sizes, const std::vector<bool>& fixed, int first,
                                int count, int64_t need) {
    int64_t sum = 0, fixedSum = 0;
    int free = 0;
    for (int k = first; k < first + count; ++k) {
        sum += sizes[size_t(k)];
        if (fixed[size_t(k)])
            fixedSum += sizes[size_t(k)];
        else
            ++free;
    }
    if (free == 0 || sum >= need) return;
    // Fixed sizes stay and free ones grow in proportion: with 20 and 30 free, 10 fixed and a need
    // of 100, they become 20 * 90 / 50 = 36 and 30 * 90 / 50 = 54. Free sizes that are all 0 have
    // no proportion and share the shortfall equally. Rounding up keeps the sum from falling short.
    for (int k = first; k < first + count; ++k) {
        if (fixed[size_t(k)]) continue;
        int& s = sizes[size_t(k)];
        const int64_t grown = sum == fixedSum ? ceilDiv(need - sum, free)
                                              : ceilDiv(int64_t(s) * (need - fixedSum), sum - fixedSum);
        s = std::max(s, saturateToInt(grown));
    }
}

// Columns are settled before rows, as the height of wrapped text depends on its width.
void PWMLTableImpl::computeSizes() {
    for (auto& cell : allCells_) cell->resetLayout();
    const std::vector<TableCell*> cells = placedCells();

    std::vector<int> widths(size_t(cols_), 0);
    std::vector<bool> fixedCols(size_t(cols_), false);
    for (int c = 0; c < cols_; ++c) {
        const TableCell* style = existingColStyle(c);
        const int f = style ? style->getSizeWidth() : -1;
        if (f >= 1) widths[size_t(c)] = f, fixedCols[size_t(c)] = true;
    }
    for (TableCell* cell : cells) {
        if (cell->colSpan() != 1 || fixedCols[size_t(cell->col())]) continue;
        // Width 0 lifts the wrapping limit that TableCell::getTruncateWidth takes from the box, so
        // the text is measured without it.
        cell->setWidth(0);
        widths[size_t(cell->col())] = std::max(widths[size_t(cell->col())], cell->getWidth());
    }
    // Spanning cells by column, then row.
    std::vector<TableCell*> spanning;
    for (TableCell* cell : cells)
        if (cell->colSpan() > 1) spanning.push_back(cell);
    // The order affects the result, since each span starts from widths that earlier ones have
    // raised. A stable sort keeps the row order of placedCells within a column.
    std::stable_sort(spanning.begin(), spanning.end(),
                     [](const TableCell* a, const TableCell* b) { return a->col() < b->col(); });
    for (TableCell* cell : spanning) {
        cell->setWidth(0);
        growForSpan(widths, fixedCols, cell->col(), cell->colSpan(), cell->getWidth());
    }

    auto spanWidth = [&](const TableCell* cell) {
        int64_t w = 0;
        for (int c = cell->col(); c < cell->col() + cell->colSpan(); ++c) w += widths[size_t(c)];
        return w;
    };
    std::vector<int> heights(size_t(rows_), 0);
    std::vector<bool> fixedRows(size_t(rows_), false);
    for (int r = 0; r < rows_; ++r) {
        const TableCell* style = existingRowStyle(r);
        const int f = style ? style->getSizeHeight() : -1;
        if (f >= 1) heights[size_t(r)] = f, fixedRows[size_t(r)] = true;
    }
    auto measure = [&](TableCell* cell) {
        // The extra pixel matches paint, so text is measured at the width it is painted with and
        // the setWidth there finds nothing changed.
        cell->setWidth(saturateToInt(spanWidth(cell) + 1));
        cell->setHeight(0);
        return cell->getHeight();
    };
    spanning.clear();
    for (TableCell* cell : cells) {
        if (cell->rowSpan() > 1) {
            spanning.push_back(cell);
            continue;
        }
        if (fixedRows[size_t(cell->row())]) continue;
        heights[size_t(cell->row())] = std::max(heights[size_t(cell->row())], measure(cell));
    }
    for (TableCell* cell : spanning) growForSpan(heights, fixedRows, cell->row(), cell->rowSpan(), measure(cell));

    colWidths_ = std::move(widths);
    rowHeights_ = std::move(heights);
    dirty_ = false;
}

int PWMLTableImpl::getColWidth(int col) {
    if (col < 0 || col >= cols_) return 0;
    if (dirty_) computeSizes();
    return colWidths_[size_t(col)];
}

int PWMLTableImpl::getRowHeight(int row) {
    if (row < 0 || row >= rows_) return 0;
    if (dirty_) computeSizes();
    return rowHeights_[size_t(row)];
}

int PWMLTableImpl::getWidth() {
    if (dirty_) computeSizes();
    int64_t sum = 0;
    for (int w : colWidths_) sum += w;
    return saturateToInt(sum);
}

int PWMLTableImpl::getHeight() {
    if (dirty_) computeSizes();
    int64_t sum = 0;
    for (int h : rowHeights_) sum += h;
    return saturateToInt(sum);
}

// ---- Painting ----

void PWMLTableImpl::paint(DrawArea* d) {
    // The size queries come first: they refresh stale sizes, which the loops below read straight
    // from the vectors.
    const int64_t width = getWidth(), height = getHeight();
    const int64_t left = int64_t(x_) + dx_ - alignPointX(width, alignment_);
    const int64_t top = int64_t(y_) + dy_ - alignPointY(height, alignment_);
    int64_t y = 0;
    for (int r = 0; r < rows_; y += rowHeights_[size_t(r)], ++r) {
        int64_t x = 0;
        // Advancing x in the loop header lets a continue below still step past the column.
        for (int c = 0; c < cols_; x += colWidths_[size_t(c)], ++c) {
            TableCell* cell = slot(c, r);
            if (cell != nullptr && (cell->col() != c || cell->row() != r)) continue;
            if (cell == nullptr) {
                // Empty slots still show their styles' background and edge.
                if (emptyCell_ == nullptr) emptyCell_ = makeCell(c, r, 0);
                // One cell serves all empty slots. Moving it to each makes its style lookups find
                // that column and row; it never enters the grid.
                emptyCell_->place(c, r);
                cell = emptyCell_;
            }
            int64_t w = 0, h = 0;
            for (int k = c; k < c + cell->colSpan(); ++k) w += colWidths_[size_t(k)];
            for (int k = r; k < r + cell->rowSpan(); ++k) h += rowHeights_[size_t(k)];
            if (w <= 0 || h <= 0) continue;
            // One pixel more each way: neighbouring cells share their edges.
            cell->setWidth(saturateToInt(w + 1));
            cell->setHeight(saturateToInt(h + 1));
            cell->setPos(saturateToInt(left + x), saturateToInt(top + y));
            cell->paint(d);
        }
    }
}
