// The process-wide download status the item update draws its progress bar from.
#pragma once

#include <atomic>
#include <memory>

#include "app/qv_util.h"
#include "engine/base/array.h"
#include "engine/base/ref.h"
#include "engine/base/string.h"

class GameStatus : public engine::Ref {
  public:
    // Created on the first call, never destroyed.
    static GameStatus* sharedObject();

    // Written by whichever thread transfers and read by the main thread's poll.
    std::atomic<double> downloadedBytes{0.0};
    std::atomic<double> totalBytes{0.0};
    std::unique_ptr<QvUtil> util;
    // "file name|address" per pack, filled by the main thread before the worker starts.
    engine::RefPtr<engine::Array<engine::String>> downloadList;

  private:
    GameStatus();
};
