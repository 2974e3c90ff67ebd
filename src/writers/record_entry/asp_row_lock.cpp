#include "writers/record_entry/asp_row_lock.h"

#include "writers/common/asp_error_trap.h"

namespace kelo {

void writeAspRowLock(Printer& out, const RecordFacts& facts, const std::string& keyColumn, const std::string& rowSql) {
  if (facts.database == Database::MySql) return;
  // A column the pages write other than the key: Jet refuses to set an
  // auto-numbered key even to itself.
  const RecordField* column = nullptr;
  for (const auto& f : facts.fields) {
    if (!f.autoKey && f.stored() && !(f.name() == facts.uniqueKey)) {
      column = &f;
      break;
    }
  }
  if (!column) return;
  out.line("' The record locked to the commit before it is read and compared.");
  const auto scope = out.withVars({{"table", facts.table}, {"column", column->name()}, {"keyColumn", keyColumn}, {"rowSql", rowSql}});
  writeAspTrapped(out, R"(connect.execute "UPDATE «table:sqlid,vb» SET «column:sqlid,vb» = «column:sqlid,vb» WHERE «keyColumn» = " & keloKeySql«rowSql»)",
                  kAspDatabaseTrap);
}

}  // namespace kelo
