#pragma once

#include "base/serial_date.h"

namespace chronivo::cli {

// The computer's clock as the command-line program reads it: local wall-clock time in the
// system's time zone (TZ or /etc/localtime), and UTC.
SerialDate PcClockNow();
SerialDate UtcClockNow();

}  // namespace chronivo::cli
