/*
 * Looks up a command's arguments by key and converts them to the asked type, answering an error
 * text that names command and argument when that fails.
 */
#include "shell/args.hh"

namespace quenvale::shell {
namespace {

// The pointer leads into call.args, so it is good only while the call lives and its arguments stay
// unchanged.
const json* find(const command_call& call, std::string_view key) {
  auto it = call.args.find(key);
  return it == call.args.end() ? nullptr : &*it;
}

}  // namespace

std::string missing_argument_text(std::string_view command, std::string_view key) {
  return "command " + std::string(command) + ": missing argument " + std::string(key);
}

std::string mistyped_argument_text(std::string_view command, std::string_view key,
                                   std::string_view expected) {
  return "command " + std::string(command) + ": argument " + std::string(key) + " must be " +
         std::string(expected);
}

result<std::string> string_arg(const command_call& call, std::string_view key) {
  const json* value = find(call, key);
  // An explicit null counts as missing, not as mistyped.
  if (value == nullptr || value->is_null()) return make_error(missing_argument_text(call.name, key));
  if (!value->is_string()) return make_error(mistyped_argument_text(call.name, key, "a string"));
  return value->get<std::string>();
}

result<std::int64_t> integer_arg(const command_call& call, std::string_view key) {
  const json* value = find(call, key);
  if (value == nullptr || value->is_null()) return make_error(missing_argument_text(call.name, key));
  // The parser stores large positive numbers as unsigned. 9223372036854775808, one above
  // INT64_MAX, would turn negative in the conversion, so it is refused. Fractions such as 1.5 are
  // no integers here either.
  if (value->is_number_integer() && !(value->is_number_unsigned() &&
                                      value->get<std::uint64_t>() > INT64_MAX)) {
    return value->get<std::int64_t>();
  }
  return make_error(mistyped_argument_text(call.name, key, "an integer"));
}

result<json> any_arg(const command_call& call, std::string_view key) {
  const json* value = find(call, key);
  // Unlike the typed readers, this one accepts an explicit null as a value.
  if (value == nullptr) return make_error(missing_argument_text(call.name, key));
  return *value;
}

}  // namespace quenvale::shell
