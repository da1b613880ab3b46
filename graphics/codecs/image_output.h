// The two ways every encoder's output leaves a canvas: into a file, or into
// the canvas's own memory buffer. Both report a write that did not happen,
// so a full disk or a full memory never passes for a finished image.
#pragma once

#include <functional>

#include "core/arrays.h"
#include "core/ostream.h"

namespace ulm {

// The file name ends in the extension (".png"), ASCII letter case ignored.
bool hasExtension(const char* name, const char* extension);

using ImageEncoder = std::function<bool(ostream*)>;

// Opens the file with "wb", encodes and closes it. False when the name is
// null or cannot be opened (nothing written), when the encoder fails or when
// a write or the close fails; a partly written file stays.
bool writeImageFile(const char* fileName, const ImageEncoder& encode);

// Rewinds the buffer and encodes into it. The block is the buffer itself,
// valid until its next rewind or until the buffer is taken away; an empty
// block when the encoder fails or the buffer dropped bytes.
MemBlock writeImageMemory(ostrstream& output, const ImageEncoder& encode);

// The C form of a memory output: the block through two out-parameters (each
// may be null), true when there is one.
bool blockToOutParameters(MemBlock block, const char** data, int* length);

}  // namespace ulm
