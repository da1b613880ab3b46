// The core services other folders include: streams, array views, locks,
// the boot log, library information and object liveness.
#pragma once

#include "core/arrays.h"
#include "core/boot_log.h"
#include "core/library_info.h"
#include "core/live_object.h"
#include "core/ofstream.h"
#include "core/ostream.h"
#include "core/process_lock.h"
#include "core/process_values.h"
