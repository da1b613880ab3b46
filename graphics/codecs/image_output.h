// The two ways every encoder's output leaves a canvas: into a file, or into
// the canvas's own memory buffer. Both report a write that did not happen,
// so a full disk or a full memory never passes for a finished image.
#pragma once

#include <functional>

#include "core/arrays/arrays.h"
#include "core/runtime/out_parameters.h"
#include "core/io/ostream.h"

namespace ulm {

// The file name ends in the extension (".png"), ASCII letter case ignored.
bool hasExtension(const char* name, const char* extension);

using ImageEncoder = std::function<bool(ostream*)>;

// Encodes into a new file beside the target and renames it over the target
// once every byte is written. False when the name is null or empty, when the
// folder takes no new file, when the encoder, a write or the close fails; the
// target is then left as it was and the temporary file removed. A target
// that exists and is no regular file (a device, a pipe, a link) is written
// in place.
bool writeImageFile(const char* fileName, const ImageEncoder& encode);

// Rewinds the buffer and encodes into it. The block is the buffer itself,
// valid until its next rewind or until the buffer is taken away; an empty
// block when the encoder fails or the buffer dropped bytes.
MemBlock writeImageMemory(ostrstream& output, const ImageEncoder& encode);

}  // namespace ulm
