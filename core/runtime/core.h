// The core services other folders include: streams, array views, locks,
// the boot log, library information, object liveness, chart time, number
// text, UTF-8 decoding and the quantile functions.
#pragma once

#include "core/arrays/arrays.h"
#include "core/runtime/boot_log.h"
#include "core/time/chart_time.h"
#include "core/runtime/library_info.h"
#include "core/runtime/live_object.h"
#include "core/text/number_text.h"
#include "core/io/ofstream.h"
#include "core/io/ostream.h"
#include "core/runtime/process_lock.h"
#include "core/arrays/process_values.h"
#include "core/arrays/statistics_functions.h"
#include "core/text/utf8.h"
