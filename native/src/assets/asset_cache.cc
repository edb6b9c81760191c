#include "assets/asset_cache.hh"

namespace quenvale {

asset_cache::asset_cache(const asset_table& table, std::size_t budget)
    : m_table(table), m_budget(budget) {}

decoded_file asset_cache::get(std::string_view key) const {
  {
    std::lock_guard lock(m_mutex);
    if (auto found = m_index.find(key); found != m_index.end()) {
      m_recent.splice(m_recent.begin(), m_recent, found->second);
      return found->second->bytes;
    }
  }
  // Decoded outside the lock: other requests go on meanwhile. Two requests
  // for the same new file may both decode it; the cache keeps one.
  auto decoded = m_table.get(key);
  if (!decoded) return nullptr;
  auto bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(*decoded));
  if (bytes->size() <= m_budget) keep(std::string(key), bytes);
  return bytes;
}

void asset_cache::keep(std::string key, const decoded_file& bytes) const {
  std::lock_guard lock(m_mutex);
  if (m_index.contains(key)) return;
  m_recent.push_front(entry{std::move(key), bytes});
  m_index.emplace(m_recent.front().key, m_recent.begin());
  m_held += bytes->size();
  while (m_held > m_budget) {
    const entry& oldest = m_recent.back();
    m_held -= oldest.bytes->size();
    m_index.erase(oldest.key);
    m_recent.pop_back();
  }
}

std::size_t asset_cache::held_bytes() const {
  std::lock_guard lock(m_mutex);
  return m_held;
}

}  // namespace quenvale
