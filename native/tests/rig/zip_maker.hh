#pragma once
// ZIP archives made by the tests, entries written as given (libzip's writer
// keeps names like "../x" or "/abs" unchanged).
#include <string>
#include <vector>

namespace quenvale::testing {

struct zip_entry {
  enum class kind { file, folder, symbolic_link, encrypted_file };
  std::string name;
  std::string data;  // a link's target for symbolic links
  kind type = kind::file;
};

std::string make_zip(const std::vector<zip_entry>& entries);

}  // namespace quenvale::testing
