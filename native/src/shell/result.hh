#pragma once
// Errors travel as values: a command answers either its value or an error
// text, and no exception crosses into the page.
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace quenvale {

struct error {
  std::string message;
};

inline error make_error(std::string message) { return error{std::move(message)}; }

template <class T>
class result {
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

private:
  std::variant<T, error> m_state;
};

template <>
class result<void> {
public:
  result() = default;
  result(error failure) : m_failure(std::move(failure)) {}

  bool ok() const { return !m_failure; }
  explicit operator bool() const { return ok(); }
  const std::string& error_text() const { return m_failure->message; }

private:
  std::optional<error> m_failure;
};

using status = result<void>;

}  // namespace quenvale
