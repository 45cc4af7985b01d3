// Catalogue rows with simple, predictable figures, for tests that need a catalogue.
#pragma once

#include "data/level.h"
#include "engine/base/array.h"
#include "engine/base/ref.h"

namespace testkit {

// Level n needs 10 * n exp, pays 100 * n coins and n Topaz, allows 10 + n hearts and has
// a decoration divisor of 2; its text is "level n".
engine::RefPtr<engine::Array<Level>> levelRows(int count);

}  // namespace testkit
