/*
 * Keeps heap copies of run styles, handing back the newest one when it matches, and holds one face
 * reference for each copy until clearing returns it.
 */
#include "graphics/text/run_style_store.h"

namespace ulm {

const RunStyle* RunStyleStore::styleFor(const RunStyle& wanted) {
    if (!styles_.empty()) {
        const RunStyle& last = *styles_.back();
        if (last.face == wanted.face && last.renderKind == wanted.renderKind && last.underline == wanted.underline &&
            last.bgColor == wanted.bgColor)
            return &last;
    }
    // The reference belongs to the stored copy, so a reused style adds none.
    if (wanted.face) wanted.face->addRef();
    styles_.push_back(std::make_unique<RunStyle>(wanted));
    return styles_.back().get();
}

void RunStyleStore::clear() {
    for (std::unique_ptr<RunStyle>& s : styles_)
        if (s->face) s->face->release();
    styles_.clear();
    styles_.shrink_to_fit();
}

}  // namespace ulm
