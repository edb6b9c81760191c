#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace quenvale::testing {

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes.
class temp_dir {
public:
  temp_dir();
  ~temp_dir();
  temp_dir(const temp_dir&) = delete;
  temp_dir& operator=(const temp_dir&) = delete;

  const std::filesystem::path& path() const { return m_path; }

private:
  std::filesystem::path m_path;
};

void write_file(const std::filesystem::path& path, const std::string& text);
std::string read_file(const std::filesystem::path& path);
// Every entry below `folder`, as paths relative to it, sorted.
std::vector<std::string> entries_below(const std::filesystem::path& folder);

}  // namespace quenvale::testing
