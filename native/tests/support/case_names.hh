#pragma once
// Names each case of a parameterised test after its `name` member, or after
// the text it is, so every CTest test says what it checks.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <type_traits>

namespace quenvale::testing {

inline std::string test_name_of(std::string text) {
  for (char& c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return text.empty() ? "empty" : text;
}

struct case_name {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    if constexpr (std::is_convertible_v<P, std::string>) {
      return test_name_of(info.param);
    } else {
      return test_name_of(info.param.name);
    }
  }
};

// Names each case after one of its text members.
template <class T, class F>
auto named_by(F T::*field) {
  return [field](const ::testing::TestParamInfo<T>& info) {
    return test_name_of(std::string(info.param.*field));
  };
}

}  // namespace quenvale::testing
