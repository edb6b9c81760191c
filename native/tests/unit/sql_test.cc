#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "shell/plugins/pragma_rule.hh"
#include "shell/plugins/sql_plugin.hh"
#include "shell/plugins/sqlite_connection.hh"
#include "support/case_names.hh"
#include "support/fakes.hh"
#include "support/temp_dir.hh"

namespace quenvale::shell {
namespace {

using quenvale::testing::temp_dir;

class SqliteConnection : public ::testing::Test {
protected:
  SqliteConnection() : m_db(std::move(*sqlite_connection::open(m_dir.path() / "t.db"))) {}

  // Answers the pair of rows affected and last insert id. A failure is recorded with SQLite's or
  // the connection's text but does not end the test; the null returned then makes a comparison by
  // the caller fail too.
  json run(const std::string& query, json values = json::array()) {
    auto done = m_db->execute(query, values);
    EXPECT_TRUE(done) << done.error_text();
    return done ? *done : json();
  }

  // Answers a list with one object per row, which is why callers write rows(...)[0]["n"] for a
  // single count.
  json rows(const std::string& query, json values = json::array()) {
    auto done = m_db->select(query, values);
    EXPECT_TRUE(done) << done.error_text();
    return done ? *done : json();
  }

  // Must stay declared before m_db: the constructor opens a file inside this folder, and members
  // are destroyed in reverse order, so the connection goes before the folder object does.
  temp_dir m_dir;
  std::unique_ptr<sqlite_connection> m_db;
};

TEST_F(SqliteConnection, SeveralStatementsAnswerRowsAffectedAndLastInsertId) {
  // The values are spent in order across the whole text: the first INSERT takes x and y, the
  // second takes z. Three rows with ids 1 to 3 give [3, 3], and CREATE TABLE adds nothing to the
  // count.
  EXPECT_EQ(run("CREATE TABLE t(a INTEGER PRIMARY KEY, b TEXT); "
                "INSERT INTO t(b) VALUES (?), (?); INSERT INTO t(b) VALUES (?);",
                {"x", "y", "z"}),
            json::array({3, 3}));
  // Rows 2 and 3 satisfy a > 1, so two rows change. An UPDATE inserts nothing, so the last insert
  // id stays 3.
  EXPECT_EQ(run("UPDATE t SET b = ? WHERE a > ?", {"w", 1}), json::array({2, 3}));
  // A statement that changes nothing adds nothing, whatever came before it.
  EXPECT_EQ(run("CREATE TABLE u(x)"), json::array({0, 3}));
}

TEST_F(SqliteConnection, RowsAreObjectsKeyedByColumnInColumnOrder) {
  run("CREATE TABLE saves(slot TEXT PRIMARY KEY, day INTEGER, coins REAL, world TEXT)");
  run("INSERT INTO saves VALUES (?, ?, ?, ?)", {"main", 3, 12.5, nullptr});
  json found = rows("SELECT world, slot, day, coins FROM saves WHERE slot = ?", {"main"});
  // Compared as text so that the order of the keys counts: world comes first, as selected,
  // although the table declares slot first.
  EXPECT_EQ(to_json_text(found), R"([{"world":null,"slot":"main","day":3,"coins":12.5}])");
}

struct binding_case {
  const char* name;
  json value;
  const char* stored;  // typeof(v) || ':' || v, as SQLite stores it
};

// GoogleTest calls this to show a parameter in its messages; without it the struct would be
// printed as raw bytes. The other case structs with a name do the same.
void PrintTo(const binding_case& c, std::ostream* out) { *out << c.name; }

class Binding : public SqliteConnection, public ::testing::WithParamInterface<binding_case> {};

TEST_P(Binding, BindsEachJsonKind) {
  // The column has no declared type, so SQLite converts nothing on storing and typeof reports the
  // kind the binding itself chose.
  run("CREATE TABLE t(v)");
  // Wrapped in json::array explicitly so that the list holds exactly one value, also when that
  // value is null.
  run("INSERT INTO t VALUES (?)", json::array({GetParam().value}));
  // In SQL, joining text with NULL gives NULL. The coalesce turns the stored null into an empty
  // text, so that case still yields "null:".
  EXPECT_EQ(rows("SELECT typeof(v) || ':' || coalesce(v, '') AS s FROM t")[0]["s"],
            GetParam().stored);
}

// 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; a detour through
// floating point would show as a last digit of 2. SQLite has no boolean storage class, so true is
// expected as integer 1. The quotes in the text case need no escaping because the value is bound,
// not pasted into the SQL.
INSTANTIATE_TEST_SUITE_P(Values, Binding,
                         ::testing::Values(binding_case{"null", nullptr, "null:"},
                                           binding_case{"true", true, "integer:1"},
                                           binding_case{"integer", -42, "integer:-42"},
                                           binding_case{"big_integer", 9007199254740993LL,
                                                        "integer:9007199254740993"},
                                           binding_case{"real", 0.25, "real:0.25"},
                                           binding_case{"text", "vỉa hè 'x'", "text:vỉa hè 'x'"}),
                         quenvale::testing::case_name());

struct failure_case {
  const char* name;
  const char* query;
  json values;
  const char* error;
};

void PrintTo(const failure_case& c, std::ostream* out) { *out << c.name; }

class ExecuteFailure : public SqliteConnection, public ::testing::WithParamInterface<failure_case> {};

TEST_P(ExecuteFailure, AnswersAClearError) {
  // The table exists so that each query fails for the reason its case names, not for want of t.
  run("CREATE TABLE t(v)");
  auto done = m_db->execute(GetParam().query, GetParam().values);
  // Stops here on an unexpected success, since there would be no error text to compare.
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error_text(), GetParam().error);
}

// The first two errors are SQLite's own words, passed on unchanged; the other three come from
// checking the values. In too_few_values the first INSERT uses up the only value and the second
// finds none. In list_value the position is counted from one, so the first value is "value 1".
INSTANTIATE_TEST_SUITE_P(
    Queries, ExecuteFailure,
    ::testing::Values(
        failure_case{"missing_table", "INSERT INTO nope VALUES (1)", json::array(),
                     "no such table: nope"},
        failure_case{"syntax", "INSERT INTO", json::array(), "incomplete input"},
        failure_case{"too_few_values", "INSERT INTO t VALUES (?); INSERT INTO t VALUES (?)",
                     json::array({1}), "the query has more placeholders than the 1 values given"},
        failure_case{"too_many_values", "INSERT INTO t VALUES (?)", json::array({1, 2}),
                     "2 values given for 1 placeholders"},
        failure_case{"list_value", "INSERT INTO t VALUES (?)", json::array({json::array({1})}),
                     "value 1 must be null, a boolean, a number or a text"}),
    quenvale::testing::case_name());

TEST_F(SqliteConnection, TooManyValuesRunNothing) {
  run("CREATE TABLE t(v)");
  EXPECT_FALSE(m_db->execute("INSERT INTO t VALUES (?)", {1, 2}));
  // The value 1 could have filled the only placeholder, yet the surplus 2 fails the query and no
  // row is left.
  EXPECT_EQ(rows("SELECT count(*) AS n FROM t")[0]["n"], 0);
}

// A migration is sent as one "BEGIN; ...; COMMIT;" text. When one of its
// statements fails, the transaction must not stay open on the connection.
TEST_F(SqliteConnection, FailingStatementRollsTheOpenTransactionBack) {
  run("CREATE TABLE t(v)");
  // The third statement fails while the transaction is open, so the COMMIT at the end is not
  // reached.
  auto done = m_db->execute(
      "BEGIN; INSERT INTO t VALUES (1); INSERT INTO missing VALUES (2); COMMIT;", json::array());
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error_text(), "no such table: missing");
  // This reads on the same connection, which would see its own uncommitted row. A count of 0
  // therefore proves a rollback, not merely a missing commit.
  EXPECT_EQ(rows("SELECT count(*) AS n FROM t")[0]["n"], 0);
  // Outside any transaction again: a new one can begin.
  EXPECT_EQ(run("BEGIN; INSERT INTO t VALUES (3); COMMIT;"), json::array({1, 1}));
}

TEST_F(SqliteConnection, FailingSelectAlsoLeavesNoTransaction) {
  run("CREATE TABLE t(v)");
  // There is no COMMIT here on purpose: the transaction has to stay open from this call into the
  // next.
  run("BEGIN; INSERT INTO t VALUES (1);");
  EXPECT_FALSE(m_db->select("SELECT * FROM missing", json::array()));
  // SQLite refuses BEGIN inside a transaction, so success here shows that the failed select ended
  // the one left open above.
  EXPECT_TRUE(m_db->execute("BEGIN; COMMIT;", json::array()));
  EXPECT_EQ(rows("SELECT count(*) AS n FROM t")[0]["n"], 0);
}

// --- the connection reaches its own file and nothing else

struct confined_case {
  const char* name;
  std::string query;  // "<outside>" stands for a folder outside the database's
  // The texts are std::string, not const char* as in the other cases, because refused() builds
  // them at run time.
  std::string error;
};

void PrintTo(const confined_case& c, std::ostream* out) { *out << c.name; }

class ConfinedSql : public SqliteConnection, public ::testing::WithParamInterface<confined_case> {
protected:
  // The cases are created before any fixture exists, so the folder's real path can only be filled
  // in here. The mark is 9 characters long, and only its first occurrence is replaced; a query
  // without it is returned unchanged.
  std::string query() const {
    std::string text = GetParam().query;
    if (auto at = text.find("<outside>"); at != std::string::npos) {
      text.replace(at, 9, m_outside.path().string());
    }
    return text;
  }
  temp_dir m_outside;
};

// Holds the ending shared by these errors, so a case names just the statement or function:
// refused("ATTACH") gives "ATTACH is refused: ..." and so on.
std::string refused(const char* what) {
  return std::string(what) + " is refused: the game's SQL stays inside its own database";
}

TEST_P(ConfinedSql, IsRefusedAndWritesNothingOutside) {
  run("CREATE TABLE t(v); INSERT INTO t VALUES (1)");
  // The same text goes through execute and then select, because the page can reach SQLite by
  // either way and both have to refuse it.
  auto executed = m_db->execute(query(), json::array());
  ASSERT_FALSE(executed);
  EXPECT_EQ(executed.error_text(), GetParam().error);
  auto selected = m_db->select(query(), json::array());
  ASSERT_FALSE(selected);
  EXPECT_EQ(selected.error_text(), GetParam().error);
  // An empty folder shows that neither a.db nor copy.db was created before the refusal.
  EXPECT_TRUE(std::filesystem::is_empty(m_outside.path()));
  // The row from the start is still there, and the connection still answers after two refusals.
  EXPECT_EQ(rows("SELECT count(*) AS n FROM t")[0]["n"], 1);
}

// The rule goes by the kind of statement, not by the place it names: attaching ':memory:' and a
// plain VACUUM touch no outside path and are refused as well. DETACH names a database that was not
// attached, yet the answer is the refusal and not a complaint about an unknown name.
INSTANTIATE_TEST_SUITE_P(
    Queries, ConfinedSql,
    ::testing::Values(
        confined_case{"attach_a_new_file", "ATTACH DATABASE '<outside>/a.db' AS x",
                      refused("ATTACH")},
        confined_case{"attach_in_memory", "ATTACH ':memory:' AS m", refused("ATTACH")},
        confined_case{"detach", "DETACH DATABASE x", refused("DETACH")},
        confined_case{"vacuum_into", "VACUUM main INTO '<outside>/copy.db'", refused("VACUUM")},
        confined_case{"vacuum", "VACUUM", refused("VACUUM")},
        confined_case{"load_extension", "SELECT load_extension('<outside>/x.so')",
                      refused("load_extension")},
        confined_case{"temporary_files_elsewhere", "PRAGMA temp_store_directory = '<outside>'",
                      refused("PRAGMA temp_store_directory")}),
    quenvale::testing::case_name());

TEST_F(SqliteConnection, AttachedFileIsRefusedAlsoInsideALongerQuery) {
  temp_dir outside;
  // The ATTACH stands between two other statements, and the CREATE TABLE before it is valid. The
  // refusal must therefore cover the whole text, not just a query that starts with ATTACH.
  auto done = m_db->execute("CREATE TABLE t(v); ATTACH DATABASE '" +
                                (outside.path() / "a.db").string() + "' AS x; CREATE TABLE x.t(a)",
                            json::array());
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error_text(), refused("ATTACH"));
  EXPECT_TRUE(std::filesystem::is_empty(outside.path()));
  EXPECT_FALSE(m_db->select("SELECT * FROM t", json::array()));  // nothing of it remains
}

// --- pragmas: reading ones pass, none that writes

struct pragma_case {
  const char* pragma;
  const char* argument;  // nullptr: none
  bool allowed;
};

std::string pragma_case_name(const ::testing::TestParamInfo<pragma_case>& info) {
  std::string name = info.param.pragma;
  if (info.param.argument != nullptr) name += std::string("_") + info.param.argument;
  return quenvale::testing::test_name_of(name);
}

class PragmaRule : public ::testing::TestWithParam<pragma_case> {};

TEST_P(PragmaRule, ReadsPassAndWritesAreRefused) {
  const pragma_case& c = GetParam();
  // A null argument becomes an empty optional, so "no argument" stays distinct from an argument
  // that is an empty text.
  auto refusal = pragma_refusal(c.pragma, c.argument != nullptr
                                              ? std::optional<std::string_view>(c.argument)
                                              : std::nullopt);
  EXPECT_EQ(!refusal, c.allowed) << refusal.value_or("");
}

// The argument often decides: user_version passes alone and is refused with 3. For table_info and
// integrity_check the argument says what to look at or how much to report, so it passes. Others,
// such as optimize and wal_checkpoint, do work even without an argument and are refused bare. The
// two names in mixed case show that letter case makes no difference.
INSTANTIATE_TEST_SUITE_P(
    Pragmas, PragmaRule,
    ::testing::Values(
        pragma_case{"writable_schema", "ON", false}, pragma_case{"journal_mode", "OFF", false},
        pragma_case{"journal_mode", "MEMORY", false}, pragma_case{"synchronous", "OFF", false},
        pragma_case{"schema_version", "7", false}, pragma_case{"locking_mode", "EXCLUSIVE", false},
        pragma_case{"legacy_file_format", "ON", false}, pragma_case{"legacy_file_format", nullptr, false},
        pragma_case{"user_version", "3", false}, pragma_case{"foreign_keys", "OFF", false},
        pragma_case{"cell_size_check", "OFF", false}, pragma_case{"ignore_check_constraints", "ON", false},
        pragma_case{"recursive_triggers", "ON", false}, pragma_case{"trusted_schema", "ON", false},
        pragma_case{"mmap_size", "1000000", false}, pragma_case{"page_size", "512", false},
        pragma_case{"auto_vacuum", "FULL", false}, pragma_case{"optimize", nullptr, false},
        pragma_case{"incremental_vacuum", nullptr, false}, pragma_case{"wal_checkpoint", nullptr, false},
        pragma_case{"shrink_memory", nullptr, false}, pragma_case{"Writable_Schema", "1", false},
        pragma_case{"integrity_check", nullptr, true}, pragma_case{"integrity_check", "5", true},
        pragma_case{"quick_check", nullptr, true}, pragma_case{"foreign_key_check", nullptr, true},
        pragma_case{"table_info", "saves", true}, pragma_case{"table_xinfo", "saves", true},
        pragma_case{"index_list", "backups", true}, pragma_case{"index_info", "backups_kind_id", true},
        pragma_case{"foreign_key_list", "saves", true}, pragma_case{"database_list", nullptr, true},
        pragma_case{"user_version", nullptr, true}, pragma_case{"schema_version", nullptr, true},
        pragma_case{"journal_mode", nullptr, true}, pragma_case{"foreign_keys", nullptr, true},
        pragma_case{"page_count", nullptr, true}, pragma_case{"page_size", nullptr, true},
        pragma_case{"Integrity_Check", nullptr, true}),
    pragma_case_name);

struct pragma_query_case {
  const char* name;
  const char* query;
  const char* error;
};

void PrintTo(const pragma_query_case& c, std::ostream* out) { *out << c.name; }

class PragmaQuery : public SqliteConnection, public ::testing::WithParamInterface<pragma_query_case> {};

// What the first hardening let through: the file stays sound and its
// integrity check says so.
TEST_P(PragmaQuery, IsRefusedAndTheDatabaseChecksOk) {
  // The row is the witness for the last check: its core value must still read x after the refused
  // query.
  run("CREATE TABLE saves(slot TEXT PRIMARY KEY, core TEXT); INSERT INTO saves VALUES ('a', 'x')");
  auto done = m_db->execute(GetParam().query, json::array());
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error_text(), GetParam().error);
  EXPECT_EQ(rows("PRAGMA integrity_check"), json::parse(R"([{"integrity_check":"ok"}])"));
  // "delete" is SQLite's default journal mode for a database file, so the attempt to switch it off
  // had no effect.
  EXPECT_EQ(rows("PRAGMA journal_mode"), json::parse(R"([{"journal_mode":"delete"}])"));
  EXPECT_EQ(rows("SELECT core FROM saves")[0]["core"], "x");
}

INSTANTIATE_TEST_SUITE_P(
    Queries, PragmaQuery,
    ::testing::Values(
        pragma_query_case{"writable_schema_then_an_update",
                          "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql = 'nonsense' "
                          "WHERE name = 'saves'",
                          "PRAGMA writable_schema may only be read: the game's SQL never changes "
                          "the database's settings"},
        pragma_query_case{"journal_off", "PRAGMA journal_mode=OFF",
                          "PRAGMA journal_mode may only be read: the game's SQL never changes the "
                          "database's settings"},
        pragma_query_case{"schema_version_of_main", "PRAGMA main.schema_version = 99",
                          "PRAGMA schema_version may only be read: the game's SQL never changes "
                          "the database's settings"},
        pragma_query_case{"legacy_file_format", "PRAGMA legacy_file_format = ON",
                          "PRAGMA legacy_file_format is refused: the game's SQL may only read the "
                          "database's settings and run its checks"}),
    quenvale::testing::case_name());

TEST_F(SqliteConnection, ReadingPragmasAnswer) {
  run("CREATE TABLE saves(slot TEXT PRIMARY KEY, day INTEGER)");
  // One row per column: slot and day.
  EXPECT_EQ(rows("PRAGMA table_info(saves)").size(), 2u);
  EXPECT_EQ(rows("SELECT name FROM pragma_table_info('saves') ORDER BY cid"),
            json::parse(R"([{"name":"slot"},{"name":"day"}])"));
  // A new database has user version 0 until something sets it.
  EXPECT_EQ(rows("PRAGMA user_version"), json::parse(R"([{"user_version":0}])"));
}

// --- a query that does not end

TEST(SqliteTimeLimit, ARunawayQueryIsStoppedAndTheNextOneAnswers) {
  temp_dir dir;
  // The limit is given to open and holds for the connection; 300 ms keeps the test short.
  auto db = std::move(*sqlite_connection::open(dir.path() / "t.db", std::chrono::milliseconds(300)));
  // The recursion has no WHERE or LIMIT, so it never ends, and count(*) cannot give its first row
  // before the recursion is done. A limit checked only between result rows would never be reached;
  // the query has to be stopped while it is computing.
  const char* runaway =
      "WITH RECURSIVE forever(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM forever) "
      "SELECT count(*) FROM forever";
  auto started = std::chrono::steady_clock::now();
  auto selected = db->select(runaway, json::array());
  ASSERT_FALSE(selected);
  EXPECT_EQ(selected.error_text(), "the query ran longer than 300 ms and was stopped");
  // Five seconds leave a slow machine plenty of room over the 300 ms, while a query that was not
  // stopped would never get here.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  // The same endless query now feeds an INSERT. CREATE TABLE has finished by the time the limit
  // strikes, so there is a change to take back.
  auto executed = db->execute(std::string("CREATE TABLE t(v); INSERT INTO t ") + runaway, json::array());
  ASSERT_FALSE(executed);
  EXPECT_EQ(executed.error_text(), "the query ran longer than 300 ms and was stopped");
  // Nothing of the stopped query remains, and the connection answers.
  auto one = db->select("SELECT 1 AS one", json::array());
  ASSERT_TRUE(one) << one.error_text();
  EXPECT_EQ(*one, json::parse(R"([{"one":1}])"));
  // Fails because t does not exist: the CREATE TABLE was undone along with the stopped INSERT.
  EXPECT_FALSE(db->select("SELECT * FROM t", json::array()));
}

// --- one execute is all or nothing

struct atomic_case {
  const char* name;
  const char* query;
  json values;
  const char* error;
};

void PrintTo(const atomic_case& c, std::ostream* out) { *out << c.name; }

class AllOrNothing : public SqliteConnection, public ::testing::WithParamInterface<atomic_case> {};

TEST_P(AllOrNothing, AFailingLaterStatementLeavesNoChangeOfTheFirst) {
  // The primary key is what lets the constraint case fail, by inserting 1 twice.
  run("CREATE TABLE t(v PRIMARY KEY)");
  auto done = m_db->execute(GetParam().query, GetParam().values);
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error_text(), GetParam().error);
  EXPECT_EQ(rows("SELECT count(*) AS n FROM t")[0]["n"], 0);
  // No transaction is left open: the next query commits on its own.
  EXPECT_EQ(run("INSERT INTO t VALUES (9)"), json::array({1, 1}));
}

// Every case starts with an INSERT that is valid alone, so a row would remain if statements were
// kept one by one. BEGIN and COMMIT are refused here for their position: the same words pass in a
// query that starts with BEGIN.
INSTANTIATE_TEST_SUITE_P(
    Queries, AllOrNothing,
    ::testing::Values(
        atomic_case{"two_placeholders_one_value",
                    "INSERT INTO t VALUES (1); INSERT INTO t VALUES (?), (?)", json::array({2}),
                    "the query has more placeholders than the 1 values given"},
        atomic_case{"constraint", "INSERT INTO t VALUES (1); INSERT INTO t VALUES (1)",
                    json::array(), "UNIQUE constraint failed: t.v"},
        atomic_case{"missing_table", "INSERT INTO t VALUES (1); INSERT INTO nope VALUES (1)",
                    json::array(), "no such table: nope"},
        atomic_case{"commit_later_on", "INSERT INTO t VALUES (1); COMMIT",
                    json::array(),
                    "a query that begins or ends a transaction must begin with it"},
        atomic_case{"begin_later_on", "INSERT INTO t VALUES (1); BEGIN; INSERT INTO t VALUES (2)",
                    json::array(),
                    "a query that begins or ends a transaction must begin with it"}),
    quenvale::testing::case_name());

TEST_F(SqliteConnection, QueryInsideThePagesTransactionFailsWithIt) {
  run("CREATE TABLE t(v PRIMARY KEY)");
  // Separate calls, as a page would send them: the transaction opened here is still open in the
  // two calls that follow.
  run("BEGIN");
  run("INSERT INTO t VALUES (1)");
  // The second INSERT repeats the key 2 and breaks the primary key.
  EXPECT_FALSE(m_db->execute("INSERT INTO t VALUES (2); INSERT INTO t VALUES (2)", json::array()));
  // The row 1 came from an earlier call that succeeded, yet it is gone too: a failure ends the
  // page's whole transaction, not just the failing query.
  EXPECT_EQ(rows("SELECT count(*) AS n FROM t")[0]["n"], 0);
  // The second number is the row id, not the value 3: a primary key that is not declared INTEGER
  // is no alias for the row id, and the empty table starts again at 1.
  EXPECT_EQ(run("BEGIN; INSERT INTO t VALUES (3); COMMIT"), json::array({1, 1}));
}

TEST_F(SqliteConnection, MigrationThatSendsItsOwnBeginStillCommits) {
  // The one value reaches the INSERT although it is the third statement, since the statements
  // before it have no placeholder. Only the inserted row counts as affected.
  EXPECT_EQ(run("BEGIN;\nCREATE TABLE m(x);\nINSERT INTO m VALUES (?);\nCOMMIT;", {7}),
            json::array({1, 1}));
  EXPECT_EQ(rows("SELECT x FROM m"), json::parse(R"([{"x":7}])"));
}

TEST_F(SqliteConnection, SelectRunsASingleStatement) {
  auto done = m_db->select("SELECT 1; SELECT 2", json::array());
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error_text(), "select runs a single statement");
  // A closing semicolon does not make a second statement, so this passes where the query above
  // failed.
  EXPECT_EQ(rows("SELECT 1 AS one;")[0]["one"], 1);
}

// --- the plugin, as the page calls it

class SqlPlugin : public ::testing::Test {
protected:
  SqlPlugin() : m_paths(m_root.path()), m_plugin(m_paths) {}

  // Sends one command as the page would: the full name, such as sql:load, goes into the call,
  // while the plugin is handed the bare load. The answer is read under "ok" on success and under
  // "err" on failure.
  json call(const std::string& command, json args) {
    quenvale::testing::page_answer answer;
    auto c = quenvale::testing::make_call(m_ui, "sql:" + command, std::move(args), answer);
    EXPECT_TRUE(m_plugin.handle(command, c));
    return answer.get();
  }

  // The order of these members matters: the paths are built from the folder and the plugin from
  // the paths, so the plugin comes last and is destroyed first.
  temp_dir m_root;
  quenvale::testing::fixed_paths m_paths;
  quenvale::testing::immediate_ui m_ui;
  sql_plugin m_plugin;
};

TEST_F(SqlPlugin, LoadOpensQnvlDbInTheConfigurationFolder) {
  // A successful load answers with the name it was given, which the later calls pass as db.
  EXPECT_EQ(call("load", {{"db", "sqlite:qnvl.db"}})["ok"], "sqlite:qnvl.db");
  EXPECT_EQ(call("execute", {{"db", "sqlite:qnvl.db"},
                             {"query", "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT); "
                                       "INSERT INTO kv VALUES (?, ?)"},
                             {"values", {"a", "1"}}})["ok"],
            json::array({1, 1}));
  EXPECT_EQ(call("select", {{"db", "sqlite:qnvl.db"},
                            {"query", "SELECT value FROM kv WHERE key = ?"},
                            {"values", {"a"}}})["ok"],
            json::parse(R"([{"value":"1"}])"));
  EXPECT_TRUE(std::filesystem::exists(m_root.path() / "config" / "com.quenvale.app" / "qnvl.db"));
}

TEST_F(SqlPlugin, LoadAcceptsOnlyTheGamesDatabase) {
  // The names cover another file, a climb out of the folder, an absolute path, and the right file
  // without its sqlite: prefix.
  for (const char* name : {"sqlite:other.db", "sqlite:../qnvl.db", "sqlite:/tmp/x.db", "qnvl.db"}) {
    EXPECT_EQ(call("load", {{"db", name}})["err"],
              std::string("database ") + name + " cannot be loaded: only sqlite:qnvl.db is kept");
  }
  // Not even the folder was created, so the name is refused before anything is written to disk.
  EXPECT_FALSE(std::filesystem::exists(m_root.path() / "config"));
}

TEST_F(SqlPlugin, CallsNeedALoadedDatabase) {
  EXPECT_EQ(call("select", {{"db", "sqlite:qnvl.db"}, {"query", "SELECT 1"}})["err"],
            "database sqlite:qnvl.db is not loaded");
  call("load", {{"db", "sqlite:qnvl.db"}});
  EXPECT_EQ(call("close", {{"db", "sqlite:qnvl.db"}})["ok"], nullptr);
  // The file exists on disk by now, but closing returns the plugin to the state before the load,
  // so the same error is expected.
  EXPECT_EQ(call("execute", {{"db", "sqlite:qnvl.db"}, {"query", "SELECT 1"}})["err"],
            "database sqlite:qnvl.db is not loaded");
}

TEST_F(SqlPlugin, BadArgumentsAreNamed) {
  // Loaded first so that the errors below are about the arguments and not about a database that is
  // not loaded.
  call("load", {{"db", "sqlite:qnvl.db"}});
  EXPECT_EQ(call("execute", {{"db", "sqlite:qnvl.db"}})["err"],
            "command sql:execute: missing argument query");
  // A wrong type is an error, but values may be left out altogether, as other tests here do.
  EXPECT_EQ(call("execute", {{"db", "sqlite:qnvl.db"}, {"query", "SELECT 1"}, {"values", 3}})["err"],
            "command sql:execute: argument values must be a list");
  EXPECT_EQ(call("load", json::object())["err"], "command sql:load: missing argument db");
}

TEST_F(SqlPlugin, DatabaseSurvivesClosingAndLoadingAgain) {
  call("load", {{"db", "sqlite:qnvl.db"}});
  call("execute", {{"db", "sqlite:qnvl.db"}, {"query", "CREATE TABLE t(v); INSERT INTO t VALUES (5)"}});
  call("close", {{"db", "sqlite:qnvl.db"}});
  call("load", {{"db", "sqlite:qnvl.db"}});
  // The connection that wrote the 5 has been closed, so the row can only come from the file.
  EXPECT_EQ(call("select", {{"db", "sqlite:qnvl.db"}, {"query", "SELECT v FROM t"}})["ok"],
            json::parse(R"([{"v":5}])"));
}

// Linux keeps one entry per thread of the process in this folder, and the default-made iterator
// marks the end, so the distance is the number of threads.
std::size_t thread_count() {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                                 std::filesystem::directory_iterator()));
}

TEST_F(SqlPlugin, LoadingAndClosingLeavesNoThreadBehind) {
  call("load", {{"db", "sqlite:qnvl.db"}});
  call("close", {{"db", "sqlite:qnvl.db"}});
  // Counted after one full round, so that a thread started once on first use and then kept is not
  // taken for a leak.
  std::size_t before = thread_count();
  // With 200 rounds, even one thread left behind per round would stand far above the starting
  // count.
  for (int round = 0; round < 200; ++round) {
    ASSERT_EQ(call("load", {{"db", "sqlite:qnvl.db"}})["ok"], "sqlite:qnvl.db");
    ASSERT_EQ(call("close", {{"db", "sqlite:qnvl.db"}})["ok"], nullptr);
  }
  // The last closed database's thread ends just after it answers.
  for (int waited = 0; waited < 100 && thread_count() > before; ++waited) {
    // Waits at most 100 times 10 ms, about one second, and stops as soon as the count is back.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Fewer is fine: the starting count may have included the first round's thread while it was
  // still ending.
  EXPECT_LE(thread_count(), before);
}

TEST_F(SqlPlugin, UnknownCommandIsNotTaken) {
  quenvale::testing::page_answer answer;
  auto c = quenvale::testing::make_call(m_ui, "sql:drop", json::object(), answer);
  // Calls handle directly because the call helper expects the command to be taken. False tells the
  // caller that the command is not one of this plugin's.
  EXPECT_FALSE(m_plugin.handle("drop", c));
}

}  // namespace
}  // namespace quenvale::shell
