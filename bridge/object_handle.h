// Object handle texts: "$$pointer$$", the type text of the declared pointer
// type, "@" and the address in lower-case hexadecimal. "$$pointer$$null" is
// the null handle; a null result is written with the address 0, which is not
// read back.
#pragma once

#include <cstddef>

#include "bridge/call_context.h"
#include "bridge/type_text.h"

namespace ulm {

class LiveObject;

constexpr size_t kHandleTextSize = 1024;

// Writes the text into buffer (kHandleTextSize bytes) and, for a non-null
// address, records the pair so the handle is accepted while object lives.
void formatObjectHandle(char* buffer, const char* typeText, const void* address, const LiveObject* object);

// Reads a handle for the expected type: its own type, or one the cast table
// leads to. Refuses texts not written by the library, handles of dead
// objects, and every malformed text. The null handle gives null. A live
// handle of another class leaves its type in context.refusedHandleType.
bool decodeObjectHandle(CallContext& context, const char* expectedTypeText, void* value, void*& address);

}  // namespace ulm
