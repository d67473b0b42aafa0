// A real folder that lives as long as one test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace zel::test {

class TempFolder {
public:
    TempFolder() {
        // mkdtemp fills in the six X's in place, so the string must be writable and holds the real
        // folder name afterwards.
        std::string name = (std::filesystem::temp_directory_path() / "zelreader-test-XXXXXX").string();
        if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
        path_ = name;
    }
    ~TempFolder() {
        // With an error_code, a failed removal cannot throw out of the destructor; the folder is
        // then left behind.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Two owners of one path would each delete it, the first while the other still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace zel::test
