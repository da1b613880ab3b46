/*
 * Finds a cell's unset settings in the table's styles: getPrototype gives the first link and
 * chainAfter the next, both rebuilding the chain from the cell's current column and row, so moved
 * cells need no update.
 */
#include "chart/table_cell.h"

#include <cmath>

#include "chart/pwml_table_impl.h"

namespace {
constexpr int kNoLimit = 0x7fffffff;
}

int TableCell::contentChain(const TextBoxImpl2* out[4]) const {
    const TableCell* c = table_->existingColStyle(col_);
    const TableCell* r = table_->existingRowStyle(row_);
    int n = 0;
    // If the column style was made first and the row style second, the row style has the smaller
    // priority and leads.
    if (c && r && r->priority() < c->priority()) std::swap(c, r);
    if (c) out[n++] = c;
    if (r) out[n++] = r;
    out[n++] = table_->tableStyle();
    if (TextBoxImpl2* root = rootStyle()) out[n++] = root;
    return n;
}

const TextBoxImpl2* TableCell::getPrototype() const {
    if (priority_ == kTablePriority) return TextBoxImpl2::getPrototype();
    if (!isContent()) return table_->tableStyle();
    const TextBoxImpl2* chain[4];
    contentChain(chain);
    return chain[0];
}

// Each read walks the chain of the cell it started at, so no lookup state is
// kept in the table and a read that re-enters the table answers the same.
const TextBoxImpl2* TableCell::chainAfter(const TextBoxImpl2* link) const {
    if (!isContent()) return TextBoxImpl2::chainAfter(link);
    const TextBoxImpl2* chain[4];
    const int n = contentChain(chain);
    if (link == this) return chain[0];
    for (int i = 0; i + 1 < n; ++i)
        if (chain[i] == link) return chain[i + 1];
    return nullptr;
}

int TableCell::getTruncateWidth() const {
    const TextBoxImpl2* source = truncateSource();
    if (source != nullptr && source != rootStyle()) return source->ownTruncateWidth();
    // Only text within 5 degrees of horizontal wraps at the box width: -178 becomes 2 and wraps,
    // 90 does not.
    double a = std::fmod(getFontAngle(), 180.0);
    if (a < 0) a += 180;
    if (a < 5 || a > 175) {
        const int w = getSizeWidth();
        return w > 0 ? w : kNoLimit;
    }
    return kNoLimit;
}

void TableCell::setWidth(int w) {
    // The comparison must precede the store; an equal width keeps the layout.
    if (w != ownSizeWidth()) resetLayout();
    storeSizeWidth(w);
}

void TableCell::setSize(int w, int h) {
    // A column style takes only the width, a row style only the height.
    if (row_ == -1 && col_ != -1) {
        setWidth(w);
    } else if (col_ == -1 && row_ != -1) {
        setHeight(h);
    } else {
        setHeight(h);
        setWidth(w);
    }
}
