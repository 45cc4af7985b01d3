// A scratch folder for one benchmark program, removed when the program ends.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

class BenchDir {
  public:
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tl-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern + "/";
    }
    ~BenchDir() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;

    // Ends with "/".
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};
