// Text as a ref-counted object, so lists of texts can live in the engine's arrays.
#pragma once

#include <string>
#include <utility>

#include "engine/base/ref.h"

namespace engine {

class String : public Ref {
  public:
    explicit String(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace engine
