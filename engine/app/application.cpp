// The application singleton.
#include "engine/app/application.h"

namespace engine {
namespace {

// Remembers the first application constructed until it is destroyed; run() reaches onLaunch() only
// after initInstance() returned true.
Application* gApplication = nullptr;

}  // namespace

Application::Application() {
    if (!gApplication) gApplication = this;
}

Application::~Application() {
    // Destroying a later instance leaves the first one registered.
    if (gApplication == this) gApplication = nullptr;
}

Application* Application::instance() {
    return gApplication;
}

bool Application::run() {
    if (!initInstance()) return false;
    return onLaunch();
}

}  // namespace engine
