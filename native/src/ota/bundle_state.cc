/*
 * Reads and writes the small JSON record of bundle names. Reading is event-driven: the parser
 * calls the reader for each key, value and bracket, and the reader tracks the depth and the
 * current top-level member to decide whether the event is allowed and where a name goes. A handler
 * that returns false stops the parser, leaving its reason behind for the caller's error. Names
 * must pass the build-name rule before they are stored; writing does not check them again.
 */
#include "ota/bundle_state.hh"

#include <array>
#include <set>

#include "shell/json.hh"

namespace quenvale::ota {
namespace {

std::string json_quoted(const std::string& text) { return to_json_text(json(text)); }

// Checks the record's shape while the parser walks the text, and keeps the
// four members.
class state_reader final : public nlohmann::json_sax<json> {
public:
  explicit state_reader(std::size_t size) : m_size(size) {}

  // May be half filled when the parse fails, so parse_bundle_state returns it only after success.
  bundle_state state;
  std::string refusal;  // why the text was refused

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
    // Repeated keys are refused at the top level alone; inside an ignored member they pass.
    if (m_depth != 1) return true;
    // Unknown names are recorded too, so a repeated member is refused even if its value would be
    // ignored.
    if (!m_top_keys.insert(name).second) return refuse(json_quoted(name) + " appears twice");
    m_key = name;
    m_member = member_of(name);
    return true;
  }

  // The shell's own words: the parser's would name its exception class.
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception&) override {
    if (m_size == 0) return refuse("it is empty");
    // An error at or past the end means the parser ran out of text, which separates a truncated
    // record from a malformed one.
    if (position >= m_size) return refuse("it ends before its record does, as a file cut short would");
    return refuse("it is not valid JSON (at byte " + std::to_string(position) + ")");
  }

private:
  std::optional<std::string>* member_of(const std::string& name) {
    if (name == "current") return &state.current;
    if (name == "previous") return &state.previous;
    if (name == "pending") return &state.pending;
    if (name == "trial") return &state.trial;
    return nullptr;
  }

  // Returns false so that a handler can record the reason and stop the parser in one statement.
  bool refuse(std::string why) {
    refusal = std::move(why);
    return false;
  }

  bool open(bool object) {
    if (m_depth == 0 && !object) return refuse("it is not a JSON object");
    // Tested before the depth grows, because the rule concerns the member that holds this object
    // or array. {"current":{}} is refused here at depth 1, while {"extra":{}} passes.
    if (!known_member_allows_other_kinds()) return refuse(other_kind_text());
    // Counts the outermost object as level 1, and applies inside ignored members as well.
    if (++m_depth > max_json_depth) {
      return refuse("it nests deeper than " + std::to_string(max_json_depth) + " levels");
    }
    return true;
  }

  bool close() {
    --m_depth;
    return true;
  }

  // Takes both texts and null, the latter as an empty optional that skips the name check and
  // leaves the member unset. Texts below the top level or in unknown members are accepted and
  // dropped.
  bool value(std::optional<std::string> text) {
    if (m_depth == 0) return refuse("it is not a JSON object");
    if (m_depth == 1 && m_member != nullptr) {
      // A name read back becomes a folder name: it must be one, below web/.
      if (text && !is_build_name(*text)) {
        return refuse(json_quoted(m_key) + " names " + json_quoted(*text) + ", which is not a build name");
      }
      *m_member = std::move(text);
    }
    return true;
  }

  bool value_of_other_kind() {
    if (m_depth == 0) return refuse("it is not a JSON object");
    return known_member_allows_other_kinds() || refuse(other_kind_text());
  }

  std::string other_kind_text() const { return json_quoted(m_key) + " is neither a text nor null"; }

  // Only unknown members, and anything nested below the top level, may hold
  // values other than texts and null.
  bool known_member_allows_other_kinds() const { return m_depth != 1 || m_member == nullptr; }

  std::size_t m_size;
  // 0 before the outermost object, 1 directly inside it. Each accepted opening bracket adds one
  // and its closing bracket takes it back.
  std::size_t m_depth = 0;
  std::set<std::string> m_top_keys;
  std::string m_key;
  // Points into this object's own state, or is null for an unknown member. A copy of the reader
  // would still point into the original. It stays null throughout a nested value, since known
  // members cannot open one.
  std::optional<std::string>* m_member = nullptr;
};

json text_or_null(const std::optional<std::string>& value) {
  return value ? json(*value) : json(nullptr);
}

}  // namespace

bool is_build_name(std::string_view build) {
  // The length is given explicitly because the list ends in a NUL, which a plain C string
  // constructor would take as the end and leave out.
  constexpr std::string_view separators("/\\:\0", 4);
  // Two dots are refused anywhere, so "a..b" fails while "1.2" passes.
  return !build.empty() && build != "." && build.find("..") == std::string_view::npos &&
         build.find_first_of(separators) == std::string_view::npos;
}

result<bundle_state> parse_bundle_state(std::string_view text) {
  state_reader reader(text.size());
  // The last argument makes the parser insist on the end of the text after the object, so trailing
  // content is an error.
  if (!json::sax_parse(text, &reader, json::input_format_t::json, true)) {
    return make_error(reader.refusal.empty() ? "it does not parse" : reader.refusal);
  }
  return reader.state;
}

// Unset names are written as null rather than left out, and parsing turns null back into unset.
std::string serialise_bundle_state(const bundle_state& state) {
  return to_json_text(json{{"current", text_or_null(state.current)},
                           {"previous", text_or_null(state.previous)},
                           {"pending", text_or_null(state.pending)},
                           {"trial", text_or_null(state.trial)}});
}

}  // namespace quenvale::ota
