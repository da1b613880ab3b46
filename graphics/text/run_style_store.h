// The run styles of one text, shared by all its runs: a text of many lines
// in one style keeps one style, not one per line. Records point at the
// styles, so each stays where it was made until the store is cleared.
#pragma once

#include <memory>
#include <vector>

#include "graphics/text/char_record.h"

namespace ulm {

class RunStyleStore {
public:
    RunStyleStore() = default;
    RunStyleStore(const RunStyleStore&) = delete;
    RunStyleStore& operator=(const RunStyleStore&) = delete;
    ~RunStyleStore() { clear(); }

    // The style made last when it equals the wanted one (neighbouring
    // characters and lines mostly do), else a new one counting its face.
    const RunStyle* styleFor(const RunStyle& wanted);
    // Releases the faces (under fontLock); no record may point here after.
    void clear();

private:
    std::vector<std::unique_ptr<RunStyle>> styles_;
};

}  // namespace ulm
