// The application the engine runs: its launch puts up the game scene.
#pragma once

#include "engine/app/application.h"

class AppDelegate : public engine::Application {
  public:
    bool initInstance() override { return true; }
    bool onLaunch() override;
    void onEnterBackground() override {}
    void onEnterForeground() override {}
};
