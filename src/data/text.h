// One row of the localisation table: a key with its English and Korean text.
#pragma once

#include <string>

#include "engine/base/ref.h"

class Text : public engine::Ref {
  public:
    Text(std::string key, std::string en, std::string ko)
        : key(std::move(key)), en(std::move(en)), ko(std::move(ko)) {}
    ~Text() override = default;

    std::string key;
    std::string en;
    std::string ko;
};
