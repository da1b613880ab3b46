// The core services other folders include: streams, array views, locks,
// the boot log, library information, object liveness, chart time, number
// text, UTF-8 decoding and the quantile functions.
#pragma once

#include "core/arrays.h"
#include "core/boot_log.h"
#include "core/chart_time.h"
#include "core/library_info.h"
#include "core/live_object.h"
#include "core/number_text.h"
#include "core/ofstream.h"
#include "core/ostream.h"
#include "core/process_lock.h"
#include "core/process_values.h"
#include "core/statistics_functions.h"
#include "core/utf8.h"
