/*
 * Sends request texts to shell::bridge the way a page would and compares the JSON that comes back.
 * The Bridge fixture registers echoing plugins and a handler for the app's own commands, and their
 * call counters show whether a refused request still reached native code. Requests go through
 * send, or through invoke when they are well formed, and the immediate UI thread lets the reply
 * arrive without an event loop. The reader of request ids and the reply object are also tested on
 * their own.
 */
#include <gtest/gtest.h>

#include "app/config.hh"
#include "shell/bridge.hh"
#include "shell/plugins/app_info_plugin.hh"
#include "support/case_names.hh"
#include "support/fakes.hh"

namespace quenvale {
namespace {

using testing::page_answer;

// Answers every command it is given with its own name, and counts calls.
class echo_plugin final : public shell::plugin {
public:
  explicit echo_plugin(std::string name, std::set<std::string> commands)
      : m_name(std::move(name)), m_commands(std::move(commands)) {}
  std::string name() const override { return m_name; }
  // Returning false leaves the call unanswered, and the bridge then reports the command as not
  // found. The count goes up only for commands in the plugin's set.
  bool handle(const std::string& command, shell::command_call& call) override {
    if (!m_commands.contains(command)) return false;
    ++calls;
    call.reply.resolve(json{{"command", command}, {"args", call.args}});
    return true;
  }
  int calls = 0;

private:
  std::string m_name;
  std::set<std::string> m_commands;
};

constexpr const char* game_page = "qnvl://localhost/index.html";

class Bridge : public ::testing::Test {
protected:
  // Members are built in declaration order, so m_ui is ready when m_bridge takes it. The plugins
  // are declared after the bridge but are still built before this body adds them.
  Bridge() : m_bridge(m_ui, config::main_capability(), std::string(config::app_origin)) {
    m_bridge.add_plugin(m_sql);
    m_bridge.add_plugin(m_notification);
    m_bridge.add_plugin(m_dialog);
    m_bridge.add_plugin(std::make_shared<shell::app_info_plugin>("0.1.8"));
    // Receives names without a plugin prefix. For anything but ota_status it answers false, which
    // the page sees as "not found".
    m_bridge.set_command_handler([this](shell::command_call& call) {
      if (call.name != "ota_status") return false;
      ++m_app_commands;
      call.reply.resolve("status");
      return true;
    });
  }

  // The sink points into the local `answer`, so the reply has to arrive before this returns; get
  // waits for it and throws if none comes.
  json send(const std::string& request, shell::caller from = {"main", true, game_page}) {
    page_answer answer;
    m_bridge.receive(from, request, answer.sink());
    return answer.get();
  }

  // Requests made here carry id 7, which the expected answers repeat.
  json invoke(const std::string& name, json args = json::object(),
              shell::caller from = {"main", true, game_page}) {
    return send(to_json_text(json{{"id", 7}, {"cmd", name}, {"args", args}}), std::move(from));
  }

  testing::immediate_ui m_ui;
  shell::bridge m_bridge;
  std::shared_ptr<echo_plugin> m_sql =
      std::make_shared<echo_plugin>("sql", std::set<std::string>{"load", "execute", "select", "close"});
  std::shared_ptr<echo_plugin> m_notification =
      std::make_shared<echo_plugin>("notification", std::set<std::string>{"notify"});
  std::shared_ptr<echo_plugin> m_dialog =
      std::make_shared<echo_plugin>("dialog", std::set<std::string>{"save", "open"});
  int m_app_commands = 0;
};

TEST_F(Bridge, GrantedPluginCommandReachesItsPluginWithTheArguments) {
  json answer = invoke("sql:execute", {{"db", "sqlite:qnvl.db"}});
  // The plugin is given "execute" without the "sql:" prefix, and its arguments unchanged.
  EXPECT_EQ(answer, (json{{"id", 7}, {"ok", {{"command", "execute"}, {"args", {{"db", "sqlite:qnvl.db"}}}}}}));
}

TEST_F(Bridge, VersionIsTheShellsOwn) { EXPECT_EQ(invoke("app:version")["ok"], "0.1.8"); }

struct refusal_case {
  const char* name;
  const char* command;
  const char* error;
};

void PrintTo(const refusal_case& c, std::ostream* out) { *out << c.name; }

class BridgeRefusal : public Bridge, public ::testing::WithParamInterface<refusal_case> {};

// The two errors tell the stages apart. dialog:save is "not allowed" although a plugin here
// provides it, so the grant is checked before the plugin is asked; notification:get_pending passes
// that check and is "not found" because no plugin handles it. Names match exactly, case and blanks
// included, which is why the last case's message has two spaces.
TEST_P(BridgeRefusal, NoNativeCodeRuns) {
  EXPECT_EQ(invoke(GetParam().command)["err"], GetParam().error);
  EXPECT_EQ(m_sql->calls + m_notification->calls + m_dialog->calls + m_app_commands, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, BridgeRefusal,
    ::testing::Values(
        refusal_case{"dialog_command", "dialog:save", "command dialog:save not allowed"},
        refusal_case{"opener_command", "opener:open_url", "command opener:open_url not allowed"},
        refusal_case{"file_system", "fs:read_file", "command fs:read_file not allowed"},
        refusal_case{"window_change", "window:set_title", "command window:set_title not allowed"},
        refusal_case{"sql_outside_its_set", "sql:drop", "command sql:drop not allowed"},
        refusal_case{"granted_but_not_provided", "notification:get_pending",
                     "command notification:get_pending not found"},
        refusal_case{"unknown_app_command", "OTA_STATUS", "command OTA_STATUS not found"},
        refusal_case{"trailing_blank", "ota_status ", "command ota_status  not found"}),
    testing::case_name());

// Same page and top frame as the game's, but another window label: grants belong to the window,
// not to the page alone.
TEST_F(Bridge, AnotherWindowGetsNoPluginCommand) {
  shell::caller other{"second", true, game_page};
  EXPECT_EQ(invoke("sql:load", json::object(), other)["err"], "command sql:load not allowed");
  EXPECT_EQ(m_sql->calls, 0);
}

struct caller_case {
  const char* name;
  shell::caller from;
};

void PrintTo(const caller_case& c, std::ostream* out) { *out << c.name; }

class ForeignCaller : public Bridge, public ::testing::WithParamInterface<caller_case> {};

TEST_P(ForeignCaller, IsRefusedForEveryCommand) {
  // One app command, one granted plugin command and the harmless version query: the caller is
  // judged before the kind of command matters.
  for (const char* command : {"ota_status", "sql:load", "app:version"}) {
    EXPECT_EQ(invoke(command, json::object(), GetParam().from)["err"],
              std::string("command ") + command +
                  " refused: only the game's own page may call the shell");
  }
  EXPECT_EQ(m_sql->calls + m_app_commands, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Callers, ForeignCaller,
    ::testing::Values(caller_case{"sub_frame", {"main", false, game_page}},
                      caller_case{"localhost_with_port", {"main", true, "http://localhost:5180/"}},
                      caller_case{"qnvl_lookalike_host", {"main", true, "qnvl://localhost.evil/"}},
                      caller_case{"outside_page", {"main", true, "https://example.com/"}},
                      caller_case{"no_page", {"main", true, ""}}),
    testing::case_name());

TEST_F(Bridge, AppCommandsGoToTheDispatcher) {
  EXPECT_EQ(invoke("ota_status")["ok"], "status");
  EXPECT_EQ(m_app_commands, 1);
}

// Only an absent "args" is filled in; one of the wrong type is malformed, as the next test shows.
TEST_F(Bridge, MissingArgumentsAreAnEmptyObject) {
  EXPECT_EQ(send(R"({"id":3,"cmd":"sql:load"})")["ok"]["args"], json::object());
}

TEST_F(Bridge, MalformedRequestsAreRejected) {
  // All of these are valid JSON of the wrong shape: not an object, no command, a command that is
  // no text, and arguments that are no object.
  for (const char* request :
       {"[1,2]", R"({"id":1})", R"({"id":1,"cmd":5})", R"({"id":1,"cmd":"x","args":[1]})"}) {
    EXPECT_EQ(send(request)["err"], "malformed bridge request") << request;
  }
}

// What JSON.stringify makes of a text holding half a surrogate pair, which
// the parser refuses: the call is still answered, under its own id.
TEST_F(Bridge, RequestWithALoneSurrogateIsRejectedUnderItsId) {
  // A high half before the closing quote, the same after non-ASCII text, and a low half with
  // nothing before it.
  for (const char* request : {R"({"id":12,"cmd":"app:version","args":{"name":"Lan \ud83d"}})",
                              R"js({"id":13,"cmd":"sql:execute","args":{"query":"INSERT INTO t VALUES ('Hương\ud83d')"}})js",
                              R"({"id":14,"cmd":"app:version","args":{"name":"\udc00 alone"}})"}) {
    json answer = send(request);
    EXPECT_EQ(answer, (json{{"id", answer["id"]},
                            {"err", "malformed bridge request: a text in it holds a lone surrogate "
                                    "(half of a UTF-16 pair)"}}))
        << request;
    // The comparison above takes the id from the answer itself, so this check is what rules out a
    // null id.
    EXPECT_TRUE(answer["id"].is_number()) << request;
  }
  EXPECT_EQ(m_sql->calls, 0);
}

TEST_F(Bridge, TextThatIsNotJsonIsRejectedUnderTheIdItGives) {
  // The text breaks off inside "true", yet the id before the break is still recovered. With no id
  // to find, as in "not json", the answer carries null.
  json answer = send(R"({"id": 21, "cmd": "app:version", "args": {"x": tru)");
  EXPECT_EQ(answer, (json{{"id", 21}, {"err", "malformed bridge request: its text is not valid JSON"}}));
  EXPECT_EQ(send("not json"), (json{{"id", nullptr}, {"err", "malformed bridge request: its text is not valid JSON"}}));
}

struct id_case {
  const char* name;
  const char* text;
  json id;
};

void PrintTo(const id_case& c, std::ostream* out) { *out << c.name; }

class LenientRequestId : public ::testing::TestWithParam<id_case> {};

// The text need not be valid JSON, so the id is found by scanning. It counts only as a member of
// the outermost object: one nested in "args" or quoted inside a text is passed over. In the
// escaped-quote case the backslash is itself escaped, so the quote after it ends the text and the
// id 6 follows. A value that is not a whole number, or has too many digits to fit, gives null.
TEST_P(LenientRequestId, ReadsTheTopLevelNumber) {
  EXPECT_EQ(shell::lenient_request_id(GetParam().text), GetParam().id);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LenientRequestId,
    ::testing::Values(
        id_case{"first_member", R"({"id":7,"cmd":"x","args":{"a":"\ud800"}})", 7},
        id_case{"after_other_members", R"({"cmd":"x","args":{"a":1},"id":8)", 8},
        id_case{"blanks_around_the_colon", "{\"id\" :\n 9 ,\"cmd\"", 9},
        id_case{"negative", R"({"id":-3})", -3},
        id_case{"last_before_the_end", R"({"id":42)", 42},
        id_case{"nested_id_is_not_the_calls", R"({"args":{"id":5},"cmd":"x")", nullptr},
        id_case{"id_inside_a_text_is_not_the_calls", R"({"cmd":"say \"id\":5"})", nullptr},
        id_case{"escaped_quote_before_it", R"({"cmd":"a\\","id":6})", 6},
        id_case{"string_id", R"({"id":"x","cmd")", nullptr},
        id_case{"fraction", R"({"id":1.5})", nullptr},
        id_case{"digits_then_letters", R"({"id":12ab})", nullptr},
        id_case{"too_many_digits", R"({"id":123456789012345678901234})", nullptr},
        id_case{"no_value", R"({"id":)", nullptr},
        id_case{"not_an_object", "id:5", nullptr},
        id_case{"empty", "", nullptr}),
    testing::case_name());

// --- limits of what a page may send

// {"id":7,"cmd":"sql:load","args":{"x":[[...]]}} with the arguments nested
// `depth` levels (the args object itself is one).
std::string nested_request(std::size_t depth) {
  return R"({"id":7,"cmd":"sql:load","args":{"x":)" + std::string(depth - 1, '[') +
         std::string(depth - 1, ']') + "}}";
}

TEST_F(Bridge, ArgumentsNestedUpToTheLimitAreCarried) {
  json answer = send(nested_request(128));
  ASSERT_TRUE(answer.contains("ok")) << answer;
  EXPECT_EQ(m_sql->calls, 1);
}

TEST_F(Bridge, DeeperArgumentsAreRefusedBeforeAnythingIsCopied) {
  // One level past the limit, and a depth far beyond it; both are refused under the request's own
  // id.
  for (std::size_t depth : {129u, 100'000u}) {
    json answer = send(nested_request(depth));
    EXPECT_EQ(answer, (json{{"id", 7}, {"err", "bridge request nested deeper than 128 levels"}}))
        << depth;
  }
  // Brackets inside texts are not nesting.
  json answer = invoke("sql:load", {{"x", std::string(1000, '[')}});
  EXPECT_TRUE(answer.contains("ok")) << answer;
  // The one call is the request with brackets in a text, so neither of the deep ones reached the
  // plugin.
  EXPECT_EQ(m_sql->calls, 1);
}

// The brackets are never closed, but the answer names the depth and not the broken JSON, so
// nesting is checked first.
TEST_F(Bridge, DeepTextThatIsNotJsonIsRefusedToo) {
  EXPECT_EQ(send(std::string(100'000, '['))["err"], "bridge request nested deeper than 128 levels");
}

TEST_F(Bridge, LongCommandNamesAreRefusedWithoutEchoingThem) {
  // "sql:" and 252 letters make exactly 256 bytes, still short enough to be repeated in the
  // refusal. One letter more gives 257 and the fixed message.
  EXPECT_EQ(invoke("sql:" + std::string(252, 'x'))["err"],
            "command sql:" + std::string(252, 'x') + " not allowed");
  EXPECT_EQ(invoke("sql:" + std::string(253, 'x'))["err"], "command name longer than 256 bytes");
  EXPECT_EQ(invoke(std::string(1 << 20, 'o'))["err"], "command name longer than 256 bytes");
  EXPECT_EQ(m_sql->calls + m_app_commands, 0);
}

// --- replies

TEST(Reply, FirstAnswerCountsAndLaterOnesAreDropped) {
  testing::immediate_ui ui;
  int delivered = 0;
  std::string text;
  shell::reply answer(ui, 4, [&](const std::string& reply) {
    ++delivered;
    text = reply;
  });
  // The UI thread here delivers at once, so the first answer has already arrived when the second
  // is tried.
  answer.resolve(1);
  answer.reject("late");
  EXPECT_EQ(delivered, 1);
  EXPECT_EQ(text, R"({"id":4,"ok":1})");
}

// The inner braces end the reply's life unanswered. Its destructor then sends the rejection, so a
// page is not left waiting for a command that gave up; `ui` and `text` are declared outside
// because that delivery still uses them.
TEST(Reply, DroppedWithoutAnswerRejects) {
  testing::immediate_ui ui;
  std::string text;
  { shell::reply answer(ui, 5, [&](const std::string& reply) { text = reply; }); }
  EXPECT_EQ(text, R"({"id":5,"err":"the command ended without an answer"})");
}

}  // namespace
}  // namespace quenvale
