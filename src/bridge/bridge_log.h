// The bridge's own log lines. A failed Java call repeats every frame, so failures are
// logged once per kind and the log stays readable.
#pragma once

#include <string>

void bridgeLog(const std::string& line);

// Logs the line only the first time `key` is seen in this process.
void bridgeLogOnce(const std::string& key, const std::string& line);
