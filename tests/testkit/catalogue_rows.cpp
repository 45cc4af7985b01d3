// Catalogue rows for tests.
#include "testkit/catalogue_rows.h"

#include <string>

namespace testkit {

// Levels are numbered from 1, so index i holds level i + 1; a count of zero or less gives an empty
// array, not null.
engine::RefPtr<engine::Array<Level>> levelRows(int count) {
    auto rows = engine::makeRef<engine::Array<Level>>();
    for (int n = 1; n <= count; ++n)
        rows->append(engine::makeRef<Level>(0, 10 * n, 3, 3, 100 * n, n, 10 + n, 2.0f,
                                            "level " + std::to_string(n))
                         .get());
    return rows;
}

}  // namespace testkit
