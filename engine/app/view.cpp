// The shared view.
#include "engine/app/view.h"

namespace engine {

View& View::shared() {
    static View* view = new View();  // lives as long as the process, like the surface
    return *view;
}

}  // namespace engine
