#pragma once
// "sql:*": SQLite for the page, one connection per loaded database, each on a
// worker thread of its own, so a call never blocks the UI thread and the
// calls on one database run in the order they were made.
//
//   load {db}                    -> db; only "sqlite:qnvl.db", the file
//                                   qnvl.db in the per-user configuration folder
//   execute {db, query, values?} -> [rows affected, last insert id]
//   select {db, query, values?}  -> [{column: value, ...}, ...]
//   close {db}                   -> null
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/command.hh"
#include "shell/paths.hh"

namespace quenvale::shell {

class sql_plugin final : public plugin {
public:
  static constexpr const char* database_name = "sqlite:qnvl.db";
  static constexpr const char* database_file = "qnvl.db";

  explicit sql_plugin(const path_resolver& paths);
  ~sql_plugin() override;
  std::string name() const override { return "sql"; }
  bool handle(const std::string& command, command_call& call) override;

private:
  struct database;
  void load(command_call& call);
  void run(command_call& call, bool is_select);
  void close(command_call& call);
  std::shared_ptr<database> find(command_call& call);
  void forget_ended();

  const path_resolver& m_paths;
  std::map<std::string, std::shared_ptr<database>> m_open;
  // Closed databases whose thread may still run the calls queued before the
  // close; at most one thread per database that is open or closing.
  std::vector<std::shared_ptr<database>> m_closed;
};

}  // namespace quenvale::shell
