#include "pie/layout/label_columns.h"

#include <algorithm>

#include "pie/layout/pie_math.h"
#include "pie/layout/sector_labels.h"

namespace pie {

namespace {

// The stacking of one column. A push up walks from a label towards the top
// while the labels above it have too little room; the walk is a loop over
// an explicit list, so a column of any length needs no deep stack, and the
// labels already packed against the top bound are never walked again.
class ColumnStacker {
public:
    ColumnStacker(std::vector<ColumnLabel>& labels, int64_t top, int64_t bottom)
        : labels_(labels), top_(top), bottom_(bottom) {}

    void run() {
        for (size_t i = 0; i < labels_.size(); ++i) {
            place(i);
            extendPackedPrefix(i);
        }
    }

private:
    struct Step {
        int64_t need;
        int64_t room;
    };

    void move(size_t i, int64_t d) {
        labels_[i].y += d;
        labels_[i].slack += d;
    }

    // The free space between label k and the one above it (or the top bound).
    int64_t roomAbove(size_t k) const {
        return k == 0 ? labels_[0].y - top_ : labels_[k].y - (labels_[k - 1].y + labels_[k - 1].h);
    }

    void place(size_t i) {
        ColumnLabel& l = labels_[i];
        if (i == 0) {
            if (l.y < top_) move(0, top_ - l.y);
            else if (l.y + l.h > bottom_) move(0, std::max(bottom_ - l.h - l.y, top_ - l.y));
            return;
        }
        const ColumnLabel& above = labels_[i - 1];
        const int64_t gap = above.y + above.h - l.y;
        if (gap > 0) {
            int64_t half = gap / 2;
            const int64_t maxDown = bottom_ - l.h - l.y;
            if (l.y + l.h + half > bottom_) half = maxDown;
            const int64_t moved = pushUp(i - 1, gap - half, half, maxDown);
            move(i, gap - moved);
        } else if (l.y + l.h > bottom_) {
            const int64_t e = bottom_ - l.h - l.y;
            if (gap <= e) {
                move(i, e);
            } else {
                const int64_t moved = pushUp(i - 1, gap - e, e, e);
                move(i, gap - moved);
            }
        }
    }

    // Moves label k up by at most need, first pushing the labels above it
    // when its own room is short; returns how far label k went. Each label
    // on the way asks for no more than about half of what it has been moved
    // down so far plus the new need, handing the rest of the need back as
    // movement down, limited by maxDown.
    int64_t pushUp(size_t k, int64_t need, int64_t down, int64_t maxDown) {
        steps_.clear();
        size_t j = k;
        for (;;) {
            const int64_t limit = (labels_[j].slack + need + down + 1) / 2;
            if (need > limit) {
                down += need - limit;
                need = limit;
                if (down > maxDown) {
                    need += down - maxDown;
                    down = maxDown;
                }
            }
            const int64_t room = roomAbove(j);
            steps_.push_back({need, room});
            // The labels packed against the top cannot give way.
            if (j == 0 || room >= need || j - 1 < packed_) break;
            need -= room;
            --j;
        }
        int64_t fromAbove = 0;
        for (size_t n = steps_.size(); n-- > 0; ++j) {
            const int64_t moved = std::min(steps_[n].room + fromAbove, steps_[n].need);
            if (moved > 0) {
                move(j, -moved);
                fromAbove = moved;
            } else {
                fromAbove = 0;
            }
        }
        return fromAbove;
    }

    void extendPackedPrefix(size_t placed) {
        while (packed_ <= placed && roomAbove(packed_) == 0) ++packed_;
    }

    std::vector<ColumnLabel>& labels_;
    const int64_t top_, bottom_;
    size_t packed_ = 0;  // labels 0 .. packed_ - 1 touch each other and the top bound
    std::vector<Step> steps_;
};

// Stacks the labels of the given sectors after moving them to column x.
void stackSectors(const std::vector<SectorImpl*>& column, int64_t top, int64_t bottom) {
    std::vector<ColumnLabel> labels;
    labels.reserve(column.size());
    for (const SectorImpl* s : column)
        labels.push_back({s->labelBox.getTopY(), s->labelBox.getHeight(), s->columnSlack});
    stackColumn(labels, top, bottom);
    for (size_t i = 0; i < column.size(); ++i) {
        SectorImpl& s = *column[i];
        s.labelBox.setPos(s.labelBox.getLeftX(), saturateToInt(labels[i].y));
        s.columnSlack = saturateToInt(labels[i].slack);
    }
}

bool inRightHalf(const SectorImpl& s) { return s.midAngle <= kPi; }

bool inColumn(const SectorImpl& s) {
    return !s.isMissing() && s.labelLayout == kColumnLayout && s.joinX >= 0;
}

}  // namespace

void stackColumn(std::vector<ColumnLabel>& labels, int64_t top, int64_t bottom) {
    ColumnStacker(labels, top, bottom).run();
}

void layoutLabelColumns(const PieSettings& p, SectorList& sectors, int chartHeight) {
    const size_t n = sectors.size();
    if (n == 0) return;
    const int64_t top = p.labelTopBound == -1 ? 0 : p.labelTopBound;
    const int64_t bottom = p.labelBottomBound == -1 ? chartHeight : p.labelBottomBound;

    // Start where the right half begins going clockwise.
    size_t a = n;
    if (inRightHalf(*sectors[0])) {
        size_t lastLeft = n;  // none
        for (size_t i = 0; i < n; ++i)
            if (!inRightHalf(*sectors[i])) lastLeft = i;
        a = lastLeft == n ? 0 : (lastLeft + 1) % n;
    } else {
        for (size_t i = 0; i < n; ++i)
            if (inRightHalf(*sectors[i])) {
                a = i;
                break;
            }
    }

    size_t step = 0;
    std::vector<SectorImpl*> right;
    for (; step < n; ++step) {
        SectorImpl& s = *sectors[(a + step) % n];
        if (!inRightHalf(s)) break;
        if (!inColumn(s)) continue;
        s.labelBox.setPos(addSaturated(int64_t(p.centerX) + p.radius, s.labelPos), s.labelBox.getTopY());
        right.push_back(&s);
    }
    // Listed top to bottom: the walk goes down the right side clockwise.
    if (!p.isClockwise()) std::reverse(right.begin(), right.end());
    stackSectors(right, top, bottom);

    std::vector<SectorImpl*> left;
    for (; step < n; ++step) {
        SectorImpl& s = *sectors[(a + step) % n];
        if (!inColumn(s)) continue;
        const int64_t x = int64_t(p.centerX) - p.radius - s.labelPos - s.labelBox.getWidth();
        s.labelBox.setPos(saturateToInt(x), s.labelBox.getTopY());
        left.push_back(&s);
    }
    if (p.isClockwise()) std::reverse(left.begin(), left.end());
    stackSectors(left, top, bottom);
}

}  // namespace pie
