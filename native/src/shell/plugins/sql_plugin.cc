/*
 * Runs the page's SQL on a worker thread per database and answers from there. load creates a
 * record and queues the opening of its file; run and close queue their work behind that, and each
 * job carries the call's reply with it. Bad arguments and unknown databases are rejected before
 * anything is queued. The maps of records are used only while commands are handled, whereas a
 * record's connection and opening status belong to its worker.
 */
#include "shell/plugins/sql_plugin.hh"

#include <system_error>

#include "shell/args.hh"
#include "shell/plugins/sqlite_connection.hh"
#include "shell/thread_pool.hh"

namespace quenvale::shell {

// Jobs hold a bare pointer to this record. A job that shared ownership could become the last owner
// and would then destroy the worker from the worker's own thread.
struct sql_plugin::database {
  std::unique_ptr<sqlite_connection> connection;  // touched on the worker only
  status opened;                                  // likewise
  // Declared last, so its thread finishes before the connection goes.
  thread_pool worker{1, "sqlite", thread_pool::on_stop::finish_queued};
};

sql_plugin::sql_plugin(const path_resolver& paths) : m_paths(paths) {}

sql_plugin::~sql_plugin() = default;

bool sql_plugin::handle(const std::string& command, command_call& call) {
  if (command == "load") {
    load(call);
  } else if (command == "execute") {
    run(call, false);
  } else if (command == "select") {
    run(call, true);
  } else if (command == "close") {
    close(call);
  } else {
    return false;
  }
  return true;
}

// Only records whose thread has ended are dropped, so destroying them does not wait for queued
// queries.
void sql_plugin::forget_ended() {
  std::erase_if(m_closed, [](const std::shared_ptr<database>& db) { return db->worker.ended(); });
}

void sql_plugin::load(command_call& call) {
  forget_ended();
  auto db = string_arg(call, "db");
  if (!db) return call.reply.reject(db.error_text());
  if (*db != database_name) {
    return call.reply.reject("database " + *db + " cannot be loaded: only " + database_name +
                             " is kept");
  }
  auto& slot = m_open[*db];
  if (!slot) {
    auto folder = m_paths.app_config_dir();
    if (!folder) {
      // The lookup above already inserted an empty slot. Left there, it would make find return
      // null without rejecting, and the page's next execute would get no answer.
      m_open.erase(*db);
      return call.reply.reject(folder.error_text());
    }
    slot = std::make_shared<database>();
    slot->worker.post([target = slot.get(), file = *folder / database_file, folder = *folder] {
      // A folder that cannot be made shows up as a failed opening just below, so this error is not
      // reported by itself.
      std::error_code ignored;
      std::filesystem::create_directories(folder, ignored);
      auto opened = sqlite_connection::open(file);
      if (opened) {
        target->connection = std::move(*opened);
      } else {
        // The record stays in m_open, so later calls on this database get the same text until it
        // is closed.
        target->opened = make_error(opened.error_text());
      }
    });
  }
  // Answered from the worker, after the opening queued before it.
  slot->worker.post([target = slot.get(), name = *db, answer = std::move(call.reply)]() mutable {
    if (target->opened) {
      answer.resolve(name);
    } else {
      answer.reject(target->opened.error_text());
    }
  });
}

std::shared_ptr<sql_plugin::database> sql_plugin::find(command_call& call) {
  auto db = string_arg(call, "db");
  if (!db) {
    call.reply.reject(db.error_text());
    return nullptr;
  }
  auto found = m_open.find(*db);
  if (found == m_open.end()) {
    call.reply.reject("database " + *db + " is not loaded");
    return nullptr;
  }
  return found->second;
}

void sql_plugin::run(command_call& call, bool is_select) {
  auto target = find(call);
  if (!target) return;
  auto query = string_arg(call, "query");
  if (!query) return call.reply.reject(query.error_text());
  json values = call.args.contains("values") ? call.args["values"] : json::array();
  if (values.is_null()) values = json::array();
  if (!values.is_array()) {
    return call.reply.reject(mistyped_argument_text(call.name, "values", "a list"));
  }
  // The job may run after handle has returned, so it takes the query, values and reply with it.
  target->worker.post([target = target.get(), is_select, query = std::move(*query),
                       values = std::move(values), answer = std::move(call.reply)]() mutable {
    // After a failed opening the connection is null, so this test has to come before its use.
    if (!target->opened) return answer.reject(target->opened.error_text());
    auto outcome = is_select ? target->connection->select(query, values)
                             : target->connection->execute(query, values);
    if (outcome) {
      answer.resolve(std::move(*outcome));
    } else {
      answer.reject(outcome.error_text());
    }
  });
}

void sql_plugin::close(command_call& call) {
  forget_ended();
  auto target = find(call);
  if (!target) return;
  // find has already shown that this argument is a string naming an open entry. target keeps the
  // record alive after the erase, and a load from now on makes a new record with its own thread.
  m_open.erase(call.args["db"].get<std::string>());
  target->worker.post([target = target.get(), answer = std::move(call.reply)]() mutable {
    // Resetting here, on the worker, lets the calls queued earlier finish with the connection
    // first.
    target->connection.reset();
    answer.resolve(nullptr);
  });
  // Its thread ends after the calls queued before the close; the database is
  // forgotten at a later load or close, once it has.
  target->worker.wind_down();
  m_closed.push_back(std::move(target));
}

}  // namespace quenvale::shell
