// The ASP detail page reads a rich text only as far as the site's cleaner
// reads it, and a character more, as PHP's pages do: on MySQL the record's
// query names each column, the rich text cut by the database. On an Access
// file the record's columns are named too (a column gone is the database's
// refusal), each whole. The edit form reads the record whole: its
// fingerprint is compared with the whole row by the update and the delete,
// and it names a long value's full size.
// (A number of decimals, a BIT or a TIME would be named on every record
// page, read as MySQL's text: these tables hold none.)

#include <gtest/gtest.h>

#include <string>

#include "writers/asp_pages/every_page_runs.h"

namespace kelo::testing {
namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(AspStoredReadTest, TheRecordPagesReadRichTextAsFarAsTheCleanerReads) {
  const std::string function =
      R"(If UCase(Left(keloRead, 14)) = "SELECT * FROM " Or UCase(Left(keloRead, 9)) = "SELECT *," Then keloStoredRead = "SELECT dogs.id, dogs.name, dogs.born, LEFT(dogs.notes, " & (KeloCleanMost + 1) & ") AS notes" & Mid(keloRead, 9))";
  for (const char* name : {"dogs_detail.asp"}) {
    SCOPED_TRACE(name);
    const std::string mysql = runs().mysql.output(name);
    EXPECT_TRUE(contains(mysql, function)) << mysql;
    // Both ways to the record: by its key, and at its place in the search.
    EXPECT_TRUE(contains(mysql, "keloRead recordset1, keloStoredRead(query1)"));
    EXPECT_TRUE(contains(mysql, "keloRead recordset, keloStoredRead(query)"));
    EXPECT_FALSE(contains(mysql, "keloRead recordset1, query1"));
    // The cleaner, which holds KeloCleanMost, is loaded before it is read.
    EXPECT_LT(mysql.find(R"(<!--#include file="kelo_clean.asp" -->)"), mysql.find(", keloStoredRead("));
    const std::string access = runs().access.output(name);
    EXPECT_TRUE(contains(access, "keloRead recordset1, keloStoredRead(query1)"));
    EXPECT_TRUE(contains(access, R"(keloStoredRead = "SELECT dogs.id, dogs.name, dogs.born, dogs.notes" & Mid(keloRead, 9))"))
        << access;
  }
  const std::string form = runs().mysql.output("dogs_edit_detail.asp");
  EXPECT_TRUE(contains(form, "keloRead recordset, keloStoredRead(query1)")) << form;
  EXPECT_TRUE(contains(form, R"(keloStoredRead = "SELECT dogs.id, dogs.name, dogs.born, dogs.notes" & Mid(keloRead, 9))"))
      << form;
}

}  // namespace
}  // namespace kelo::testing
