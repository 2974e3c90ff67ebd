#include "base/page_file_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kelo {
namespace {

// Without a project name the pages are named after a slug of the table's
// name: what a file name or an address cannot carry becomes "_", letters
// beyond ASCII stay, and so do the table's own dashes and dots.
TEST(PageFileNameTest, TheSlugKeepsWhatAFileNameAndAnAddressCarry) {
  struct Case {
    std::string name;
    std::string slug;
  } cases[] = {
      {"dogs", "dogs"},
      {"dog-list", "dog-list"},
      {"a.b", "a.b"},
      {"ünï", "ünï"},
      {"Größe", "Größe"},
      {"Order Details", "Order_Details"},
      {"pe'ts", "pe_ts"},
      {"a/b\\c", "a_b_c"},
      {"x[1]<y>?#%&;`\"", "x_1__y________"},
      {std::string("a\tb\x01", 4), "a_b_"},
      {"a\u00a0b", "a_b"},          // a no-break space
      {"a\u2028b\u202eb", "a_b_b"},  // a line separator and a direction mark
      {"a\xff\xfe", "a__"},          // no UTF-8
      {"\xc3", "_"},                 // a character cut short
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pageNameSlug(c.name), c.slug) << c.name;
    EXPECT_FALSE(unsafePageNameCharacter(pageNameSlug(c.name))) << c.name;
  }
  EXPECT_EQ(pageBaseNameOf("", "Order Details"), "Order_Details");
  EXPECT_EQ(pageBaseNameOf("orders", "Order Details"), "orders");
}

// Script variables and session keys take only ASCII letters, digits and
// "_" from a name.
TEST(PageFileNameTest, TheIdentifierSlugIsAPlainWordOfLimitedLength) {
  EXPECT_EQ(identifierSlug("dog-list"), "dog_list");
  EXPECT_EQ(identifierSlug("a.b"), "a_b");
  EXPECT_EQ(identifierSlug("Order Details"), "Order_Details");
  EXPECT_EQ(identifierSlug("ünï"), "__n__");
  EXPECT_EQ(identifierSlug(""), "t");
  EXPECT_EQ(identifierSlug(std::string(40, 'x')), std::string(24, 'x'));
}

// Refused with the table named and why: a base name that starts with "." or
// "-", one whose pages would take the file of a log-in or administration page
// the run writes too (and then the way out, a project name, is named), and
// the login table whatever names the pages. A project name takes the table
// out of every file name, so only the login table is refused then.
TEST(PageFileNameTest, TablesThatCannotNameThePagesOrAreTheLoginTableAreRefused) {
  constexpr FixedPagesWritten all{};
  constexpr FixedPagesWritten loginOnly{.login = true, .admin = false};
  constexpr FixedPagesWritten none{.login = false, .admin = false};
  struct Case {
    std::string table;
    std::string project;
    FixedPagesWritten written;
    std::string said;  // empty: accepted
  } cases[] = {
      {"dogs", "", all, ""},
      {"dog-list", "", all, ""},
      {"a.b", "", all, ""},
      {"Order Details", "", all, ""},
      {"Order Details", "orders", all, ""},
      {"Asset Items", "assets", all, ""},
      {"ünï", "", all, ""},
      {"logout", "", all, ""},
      {"administration", "", all, ""},
      {"pe'ts", "pets", all, ""},
      {"..", "", all, "The table name \"..\" starts with the character ."},
      {"..", "", none, "The table name \"..\" starts with the character ."},
      {".hidden", "", all, "The table name \".hidden\" starts with the character ."},
      {"-x", "", all, "The table name \"-x\" starts with the character -"},
      {"admin", "", all, "The table name \"admin\" would name the generated pages \"admin_...\""},
      {"admin", "", all, "give the project a name of its own"},
      {"Admin", "", all, "\"Admin_...\", where the log-in, log-out and administration pages keep their own files"},
      {"admin_edit", "", all, "\"admin_edit_search_form\" among them"},
      {"admin_edit", "", all, "give the project a name of its own"},
      // Without administration pages nothing takes their files.
      {"admin", "", loginOnly, ""},
      {"admin", "", none, ""},
      {"admin_edit", "", loginOnly, ""},
      {"admin_login", "", all, ""},  // its pages are "admin_login_search_form"...: no fixed page's
      {"Admin_Edit_Search", "", all, ""},
      {"..", "pets", all, ""},
      {"admin", "pets", all, ""},
      {"admin_edit", "pets", all, ""},
      {"login", "", all, "The table \"login\" is the login table"},
      {"login", "", none, "The table \"login\" is the login table"},
      {"LOGIN", "pets", all, "The table \"LOGIN\" is the login table"},
  };
  for (const auto& c : cases) {
    const auto refusal = tableNameRefusal(c.table, c.project, c.written);
    if (c.said.empty()) {
      EXPECT_FALSE(refusal) << c.table << ": " << *refusal;
    } else {
      ASSERT_TRUE(refusal) << c.table;
      EXPECT_NE(refusal->find(c.said), std::string::npos) << *refusal;
    }
  }
  EXPECT_NE(tableNameRefusal("login", "")->find("administration pages"), std::string::npos);
  // A refusal that a project name cannot lift does not offer one.
  EXPECT_EQ(tableNameRefusal("-x", "")->find("project a name"), std::string::npos);
}

// A fixed page belongs to the log-in pages or to the administration pages,
// and only the run's own families count.
TEST(PageFileNameTest, EachFixedPageCountsOnlyWhenItsFamilyIsWritten) {
  for (const std::string_view file : fixedPageFiles()) {
    const bool login = file == fixed_pages::kLoginForm || file == fixed_pages::kLoginCheck ||
                       file == fixed_pages::kLoginInvalid || file == fixed_pages::kLogout;
    EXPECT_TRUE(fixedPageWritten(file, {}));
    EXPECT_FALSE(fixedPageWritten(file, {.login = false, .admin = false})) << file;
    EXPECT_EQ(fixedPageWritten(file, {.login = true, .admin = false}), login) << file;
    EXPECT_EQ(fixedPageWritten(file, {.login = false, .admin = true}), !login) << file;
  }
}

// Every file the log-in and administration pages keep is in the list the
// rule reads.
TEST(PageFileNameTest, TheFixedPagesAreListedOnce) {
  const auto files = fixedPageFiles();
  for (std::size_t i = 0; i < files.size(); ++i)
    for (std::size_t j = i + 1; j < files.size(); ++j) EXPECT_NE(files[i], files[j]);
  EXPECT_NE(std::find(files.begin(), files.end(), fixed_pages::kAdminAddForm), files.end());
}

// A project's own name must be a plain file name too.
TEST(PageFileNameTest, AProjectNameThatCannotNameAFileIsRefusedByItsCharacter) {
  struct Case {
    std::string name;
    std::string said;
  } cases[] = {
      {"dogs", ""},
      {"my-dogs.v2", ""},
      {"my<dogs>", "The project name \"my<dogs>\" holds the character <"},
      {"my dogs", "holds a blank"},
      {std::string("a\x01"), "a control character (code 1)"},
      {"-dogs", "The project name \"-dogs\" starts with the character -"},
      {"admin", "The project name \"admin\" would name the generated pages"},
      {"ADMIN_edit", "\"admin_edit_search_form\" among them"},
      {"login", ""},
      {"logout", ""},
  };
  for (const auto& c : cases) {
    const auto refusal = pageBaseNameRefusal(c.name);
    if (c.said.empty()) {
      EXPECT_FALSE(refusal) << c.name;
    } else {
      ASSERT_TRUE(refusal) << c.name;
      EXPECT_NE(refusal->find(c.said), std::string::npos) << *refusal;
    }
  }
}

TEST(PageFileNameTest, TheRunSaysWhenThePagesAreNamedAfterASlug) {
  EXPECT_EQ(slugNotice("dogs", ""), "");
  EXPECT_EQ(slugNotice("Order Details", "orders"), "");
  EXPECT_NE(slugNotice("Order Details", "").find("\"Order Details\" are named \"Order_Details_...\""),
            std::string::npos);
}

}  // namespace
}  // namespace kelo
