#include "writers/record_entry/asp_delete_statement.h"

#include <string>

#include "generate/run_context.h"
#include "writers/common/asp_stored_read.h"
#include "writers/record_entry/record_values.h"

namespace kelo {

bool aspDeletesByStatement(const Printer& out, const RunContext& run) { return !aspStoredKeyParts(out, run).empty(); }

void writeAspDeleteStatementFunction(Printer& out, const RunContext& run, const RecordFacts& facts) {
  const std::vector<AspStoredKeyPart> parts = aspStoredKeyParts(out, run);
  if (parts.empty()) return;
  const auto conditions = [&] {
    for (std::size_t n = 0; n < parts.size(); ++n) {
      out.print({{"n", std::to_string(n + 1)}, {"part", out.inContexts(parts[n].text, "vb")}, {"table", facts.table}, {"name", parts[n].name}},
                R"(keloWhere = keloWhere & keloStoredPart(keloCommand, recordset("keloStored«n»"), "«part»", "«table:sqlid,vb».«name:sqlid,vb»"))");
    }
  };
  out.print({{"table", facts.table}, {"keyColumn", aspKeyColumn(out, facts)}, {"conditions", conditions}}, R"(
    ' The record deleted by its key parts as the read spelled them, one row
    ' at most: ADO's own Delete would read each part back in its type, and
    ' the driver hands no TIME outside a day as a time. Whether a row went.
    Function keloDeleteStored(recordset)
         Dim keloCommand, keloWhere, keloGone
         Set keloCommand = Server.CreateObject("ADODB.Command")
         Set keloCommand.ActiveConnection = connect
         keloWhere = "«keyColumn» = " & keloKeySql
         «conditions»
         keloCommand.CommandText = "DELETE FROM «table:sqlid,vb» WHERE " & keloWhere & " LIMIT 1"
         keloCommand.Execute
         Set keloGone = connect.Execute("SELECT ROW_COUNT() AS keloGone")
         keloDeleteStored = CLng(keloGone("keloGone")) > 0
         keloGone.Close
    End Function

    ' " AND part = ?", the part's text its parameter; " AND column IS NULL"
    ' for a part of no value.
    Function keloStoredPart(command, value, part, column)
         If IsNull(value) Then
              keloStoredPart = " AND " & column & " IS NULL"
         Else
              keloStoredPart = " AND " & part & " = ?"
              command.Parameters.Append command.CreateParameter("", keloAdVarWChar, 1, Len(value) + 1, value)
         End If
    End Function)");
}

}  // namespace kelo
