// The application object the platform starts: the game derives from it.
#pragma once

namespace engine {

// The first one constructed is the process's application; it is expected to live
// until the process ends.
class Application {
  public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* instance();

    virtual bool initInstance() { return true; }
    // Sets up the director and runs the first scene.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}

    // Initialises the instance, then calls the launch handler; false when either fails.
    bool run();
};

}  // namespace engine
