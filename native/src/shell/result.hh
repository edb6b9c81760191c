#pragma once
// Errors travel as values: a command answers either its value or an error
// text, and no exception crosses into the page. Neither may be dropped
// unread: a status nobody looks at is a failure nobody handles.
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace quenvale {

struct error {
  std::string message;
  int system_code = 0;  // the system's error number, when the system failed
};

inline error make_error(std::string message) { return error{std::move(message)}; }

template <class T>
class [[nodiscard]] result {
public:
  result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
  result(error failure) : m_state(std::in_place_index<1>, std::move(failure)) {}

  bool ok() const { return m_state.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<0>(m_state); }
  const T& value() const& { return std::get<0>(m_state); }
  T&& value() && { return std::get<0>(std::move(m_state)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*this).value(); }

  const std::string& error_text() const { return std::get<1>(m_state).message; }
  int error_code() const { return std::get<1>(m_state).system_code; }

private:
  std::variant<T, error> m_state;
};

template <>
class [[nodiscard]] result<void> {
public:
  result() = default;
  result(error failure) : m_failure(std::move(failure)) {}

  bool ok() const { return !m_failure; }
  explicit operator bool() const { return ok(); }
  const std::string& error_text() const { return m_failure->message; }
  int error_code() const { return m_failure->system_code; }

private:
  std::optional<error> m_failure;
};

using status = result<void>;

}  // namespace quenvale
