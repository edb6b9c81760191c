#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace quenvale::shell {

// Read-only bytes that copies share: a file kept in a cache is answered
// without being copied for each request.
class shared_bytes {
public:
  shared_bytes() : shared_bytes(std::vector<std::uint8_t>{}) {}
  explicit shared_bytes(std::vector<std::uint8_t> bytes)
      : m_bytes(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes))) {}
  explicit shared_bytes(std::shared_ptr<const std::vector<std::uint8_t>> bytes)
      : m_bytes(std::move(bytes)) {}
  explicit shared_bytes(std::string_view text)
      : shared_bytes(std::vector<std::uint8_t>(text.begin(), text.end())) {}

  const std::uint8_t* data() const { return m_bytes->data(); }
  std::size_t size() const { return m_bytes->size(); }
  auto begin() const { return m_bytes->begin(); }
  auto end() const { return m_bytes->end(); }
  // The owner, for whoever must keep the bytes alive (a toolkit buffer).
  const std::shared_ptr<const std::vector<std::uint8_t>>& owner() const { return m_bytes; }

private:
  std::shared_ptr<const std::vector<std::uint8_t>> m_bytes;
};

}  // namespace quenvale::shell
