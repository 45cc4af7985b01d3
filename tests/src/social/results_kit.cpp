// The tap shop of the cafe tests, whose kiosks and machines the answers here act on.
#include "src/cafe/tap_kit.cpp"   // NOLINT(bugprone-suspicious-include)
#include "src/cafe/tick_kit.cpp"  // NOLINT(bugprone-suspicious-include)
