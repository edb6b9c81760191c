#include "ota/bundle_state.hh"

#include <array>
#include <set>

#include "shell/json.hh"

namespace quenvale::ota {
namespace {

constexpr std::size_t max_depth = 128;

// Checks the record's shape while the parser walks the text, and keeps the
// four members.
class state_reader final : public nlohmann::json_sax<json> {
public:
  bundle_state state;

  bool null() override { return value(std::nullopt); }
  bool boolean(bool) override { return value_of_other_kind(); }
  bool number_integer(number_integer_t) override { return value_of_other_kind(); }
  bool number_unsigned(number_unsigned_t) override { return value_of_other_kind(); }
  bool number_float(number_float_t, const string_t&) override { return value_of_other_kind(); }
  bool string(string_t& text) override { return value(text); }
  bool binary(binary_t&) override { return value_of_other_kind(); }

  bool start_object(std::size_t) override { return open(true); }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(false); }
  bool end_array() override { return close(); }

  bool key(string_t& name) override {
    if (m_depth != 1) return true;
    if (!m_top_keys.insert(name).second) return false;
    m_member = member_of(name);
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

private:
  std::optional<std::string>* member_of(const std::string& name) {
    if (name == "current") return &state.current;
    if (name == "previous") return &state.previous;
    if (name == "pending") return &state.pending;
    if (name == "trial") return &state.trial;
    return nullptr;
  }

  bool open(bool object) {
    if (m_depth == 0 && !object) return false;  // the record is an object
    if (!known_member_allows_other_kinds()) return false;
    return ++m_depth <= max_depth;
  }

  bool close() {
    --m_depth;
    return true;
  }

  bool value(std::optional<std::string> text) {
    if (m_depth == 0) return false;
    if (m_depth == 1 && m_member != nullptr) *m_member = std::move(text);
    return true;
  }

  bool value_of_other_kind() { return m_depth > 0 && known_member_allows_other_kinds(); }

  // Only unknown members, and anything nested below the top level, may hold
  // values other than texts and null.
  bool known_member_allows_other_kinds() const { return m_depth != 1 || m_member == nullptr; }

  std::size_t m_depth = 0;
  std::set<std::string> m_top_keys;
  std::optional<std::string>* m_member = nullptr;
};

json text_or_null(const std::optional<std::string>& value) {
  return value ? json(*value) : json(nullptr);
}

}  // namespace

std::optional<bundle_state> parse_bundle_state(std::string_view text) {
  state_reader reader;
  if (!json::sax_parse(text, &reader, json::input_format_t::json, true)) return std::nullopt;
  return reader.state;
}

std::string serialise_bundle_state(const bundle_state& state) {
  return to_json_text(json{{"current", text_or_null(state.current)},
                           {"previous", text_or_null(state.previous)},
                           {"pending", text_or_null(state.pending)},
                           {"trial", text_or_null(state.trial)}});
}

}  // namespace quenvale::ota
