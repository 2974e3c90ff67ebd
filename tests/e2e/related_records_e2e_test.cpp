// A detail page's related table, as a frame or a link, lists the rows whose
// related column holds the shown record's value, and only those: on every
// page, after a sort and through the detail links, even when the related
// table's project does not search the column. A column that project neither
// searches nor shows lists nothing and is named; and columns named like the
// pages' own parameters (screen, key, itemNumber, keloOrder, pageNumber)
// are searched, paged, related and shown by their own values.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "generate/form_names.h"
#include "model/project_model.h"
#include "page_forms.h"
#include "support/temp_dir.h"

namespace kelo::e2e {
namespace {

constexpr const char* kPetsSql = R"(
CREATE TABLE owners (id INT NOT NULL PRIMARY KEY, name VARCHAR(40) NOT NULL) DEFAULT CHARSET=utf8mb4;
CREATE TABLE pets (pet_id INT NOT NULL PRIMARY KEY, owner_id INT NOT NULL, name VARCHAR(40) NOT NULL,
  secret VARCHAR(40) NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO owners (id, name) VALUES (1, 'Ann'), (2, 'Bob'), (3, 'Cy');
INSERT INTO pets (pet_id, owner_id, name, secret) VALUES
  (1, 1, 'Ash', 's-Ash'), (2, 2, 'Fir', 's-Fir'), (3, 1, 'Birch', 's-Birch'), (4, 1, 'Cedar', 's-Cedar'),
  (5, 2, 'Gum', 's-Gum'), (6, 1, 'Dogwood', 's-Dogwood'), (7, 1, 'Elm', 's-Elm'), (8, 2, 'Hazel', 's-Hazel');
)";

const std::vector<std::string> kAnnsPets = {"Ash", "Birch", "Cedar", "Dogwood", "Elm"};
const std::vector<std::string> kOtherPets = {"Fir", "Gum", "Hazel"};

// The names of kAnnsPets and kOtherPets a results page shows, in its order.
std::vector<std::string> petsShown(const std::string& body) {
  std::vector<std::pair<std::size_t, std::string>> found;
  for (const auto* names : {&kAnnsPets, &kOtherPets})
    for (const auto& name : *names) {
      const auto at = body.find(">" + name + "<");
      if (at != std::string::npos) found.emplace_back(at, name);
    }
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  for (const auto& [at, name] : found) names.push_back(name);
  return names;
}

std::string attribute(const std::string& body, const std::string& pattern) {
  std::smatch m;
  return std::regex_search(body, m, std::regex(pattern)) ? m[1].str() : std::string();
}

std::string nextHref(const std::string& body) { return attribute(body, R"re(<a class="button" href="([^"]*)">NEXT</a>)re"); }

// The related pages of Ann's record, paged two by two, by name and then by
// name descending: every page holds her pets alone, every one of them once.
void expectAnnsPetsOnEveryPage(const Site& site, HttpClient& visitor, const std::string& first) {
  auto page = visitor.get(site.url(first));
  expectNoFault(page);
  EXPECT_TRUE(contains(page.body, "Records =&nbsp;5")) << page.body;
  const std::string firstPage = page.body;
  std::vector<std::string> seen;
  for (int n = 0; n < 3; ++n) {
    const auto shown = petsShown(page.body);
    EXPECT_EQ(shown.size(), n < 2 ? 2U : 1U) << page.body;
    seen.insert(seen.end(), shown.begin(), shown.end());
    const std::string next = nextHref(page.body);
    if (n == 2) {
      EXPECT_TRUE(next.empty()) << next;
      break;
    }
    ASSERT_FALSE(next.empty()) << page.body;
    page = visitor.get(site.url(next));
    expectNoFault(page);
  }
  EXPECT_EQ(seen, kAnnsPets);

  // Sorted by name, descending, from the first page on.
  const std::string sortDown = htmlDecoded(attribute(firstPage, R"(href='([^']*keloOrder=name&keloDesc=1[^']*)')"));
  ASSERT_FALSE(sortDown.empty()) << page.body;
  page = visitor.get(site.url(sortDown));
  expectNoFault(page);
  std::vector<std::string> down;
  for (int n = 0; n < 3 && page.status == 200; ++n) {
    const auto shown = petsShown(page.body);
    down.insert(down.end(), shown.begin(), shown.end());
    const std::string next = nextHref(page.body);
    if (next.empty()) break;
    page = visitor.get(site.url(next));
    expectNoFault(page);
  }
  EXPECT_EQ(down, std::vector<std::string>(kAnnsPets.rbegin(), kAnnsPets.rend()));
}

struct RelatedRecordsE2eTest : ::testing::Test {
  void SetUp() override { KELO_REQUIRE_E2E(); }

  // The pets' site, whose project searches the name alone and shows the
  // name and the owner, two rows a page; then the owners' site beside it,
  // relating each owner to the pets by the owner and by the secret.
  std::unique_ptr<Site> ownersBesidePets(bool frames) {
    SiteOptions pets;
    pets.table = "pets";
    pets.extraSql = kPetsSql;
    pets.adjust = [](ProjectModel& m) {
      m.frmFields.searchColumnsList.setItems({"name"});
      m.frmFields.reportColumnsList.setItems({"name", "owner_id"});
      m.frmTables.orderby.setText("name");
      m.frmTables.sortDescendingCheck.setValue(0);
      m.frmDesign.recordsPerPage.setText("2");
    };
    petsSite = generateSite(pets);
    if (!petsSite) return nullptr;
    SiteOptions owners;
    owners.table = "owners";
    owners.database = petsSite->database();
    owners.outputDir = petsSite->dir();
    owners.adjust = [frames](ProjectModel& m) {
      m.frmTables.orderby.setText("id");
      m.frmRelations.relatedTablesFieldsList.setItems({"id,pets,owner_id", "id,pets,secret"});
      if (frames) {
        m.frmRelations.Iframe.select();
      } else {
        m.frmRelations.Link.select();
      }
    };
    return generateSite(owners);
  }

  std::unique_ptr<Site> petsSite;
  HttpClient visitor;
};

TEST_F(RelatedRecordsE2eTest, AFrameListsTheShownRecordsRowsOnEveryPageAndAfterASort) {
  const auto owners = ownersBesidePets(true);
  ASSERT_TRUE(owners);
  const auto detail = visitor.get(owners->url("owners_detail.php?key=1&itemNumber=0"));
  expectNoFault(detail);
  std::vector<std::string> frames;
  const std::regex frame("<iframe class='links' src='([^']*)'");
  for (auto it = std::sregex_iterator(detail.body.begin(), detail.body.end(), frame); it != std::sregex_iterator(); ++it)
    frames.push_back((*it)[1].str());
  ASSERT_EQ(frames.size(), 2U) << detail.body;
  EXPECT_TRUE(contains(frames[0], "keloIfr=1")) << frames[0];
  expectAnnsPetsOnEveryPage(*owners, visitor, frames[0]);

  // The frame's detail links show the pets they name.
  const auto inFrame = visitor.get(owners->url(frames[0]));
  const std::string key = attribute(inFrame.body, R"(pets_detail\.php\?key=(\d+))");
  ASSERT_FALSE(key.empty()) << inFrame.body;
  const auto pet = visitor.get(owners->url("pets_detail.php?key=" + key + "&itemNumber=0"));
  expectNoFault(pet);
  const std::string shownName = owners->query("SELECT name FROM pets WHERE pet_id = " + key);
  EXPECT_TRUE(contains(pet.body, shownName.substr(0, shownName.find('\n')))) << pet.body;
  EXPECT_TRUE(contains(owners->query("SELECT owner_id FROM pets WHERE pet_id = " + key), "1"));

  // The secret is neither searched nor shown: its frame lists nothing and
  // names the column, and no request finds a row by it.
  const auto secret = visitor.get(owners->url(frames[1]));
  expectNoFault(secret);
  EXPECT_TRUE(petsShown(secret.body).empty()) << secret.body;
  EXPECT_TRUE(contains(secret.body, "To list related records by secret, this table&#039;s project must search or "
                                    "show secret."))
      << secret.body;
  for (const std::string probe : {"keloRelated=secret&keloValue=s-Ash", "keloRelated=secret&keloValue=s-Ash&keloIfr=1",
                                  "keloRelated=pet_id%27&keloValue=1"}) {
    const auto probed = visitor.get(owners->url("pets_search_results.php?" + probe));
    expectNoFault(probed);
    EXPECT_TRUE(petsShown(probed.body).empty()) << probe << probed.body;
  }
  // The key and a searched column are asked for exactly: "Ash" is not "Ashes".
  const auto byKey = visitor.get(owners->url("pets_search_results.php?keloRelated=pet_id&keloValue=2&keloIfr=1"));
  EXPECT_EQ(petsShown(byKey.body), std::vector<std::string>{"Fir"});
  const auto byName = visitor.get(owners->url("pets_search_results.php?keloRelated=name&keloValue=As&keloIfr=1"));
  EXPECT_TRUE(petsShown(byName.body).empty()) << byName.body;
  // A hostile value is a value.
  const auto quoted = visitor.get(owners->url("pets_search_results.php?keloRelated=name&keloValue=%27%20OR%20%271%27%3D%271"));
  expectNoFault(quoted);
  EXPECT_TRUE(petsShown(quoted.body).empty()) << quoted.body;
  expectCleanServerLog(*owners);
}

TEST_F(RelatedRecordsE2eTest, ALinkListsTheShownRecordsRowsOnEveryPageAndAfterASort) {
  const auto owners = ownersBesidePets(false);
  ASSERT_TRUE(owners);
  const auto detail = visitor.get(owners->url("owners_detail.php?key=1&itemNumber=0"));
  expectNoFault(detail);
  const std::string link = attribute(detail.body, R"(<a class='links' href='([^']*owner_id[^']*)')");
  ASSERT_FALSE(link.empty()) << detail.body;
  EXPECT_FALSE(contains(link, "keloIfr"));
  expectAnnsPetsOnEveryPage(*owners, visitor, link);
  // Bob's link, in the same session, lists his pets alone.
  const auto bob = visitor.get(owners->url("owners_detail.php?key=2&itemNumber=1"));
  const std::string bobsLink = attribute(bob.body, R"(<a class='links' href='([^']*owner_id[^']*)')");
  ASSERT_FALSE(bobsLink.empty()) << bob.body;
  const auto bobs = visitor.get(owners->url(bobsLink));
  std::vector<std::string> shown = petsShown(bobs.body);
  const auto more = visitor.get(owners->url(nextHref(bobs.body)));
  for (const auto& name : petsShown(more.body)) shown.push_back(name);
  EXPECT_EQ(shown, kOtherPets);
  expectCleanServerLog(*owners);
}

constexpr const char* kMarksSql = R"(
CREATE TABLE marks (id INT NOT NULL PRIMARY KEY, screen INT NOT NULL, `key` VARCHAR(20) NOT NULL,
  itemNumber INT NOT NULL, keloOrder VARCHAR(20) NOT NULL, note VARCHAR(20) NOT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO marks (id, screen, `key`, itemNumber, keloOrder, note) VALUES
  (1, 1, 'k-1', 50, 'o-e', 'n-one'), (2, 1, 'k-2', 40, 'o-d', 'n-two'), (3, 1, 'k-3', 30, 'o-c', 'n-three'),
  (4, 2, 'k-4', 20, 'o-b', 'n-four'), (5, 2, 'k-5', 10, 'o-a', 'n-five'), (6, 1, 'k-6', 60, 'o-f', 'n-six');
)";

const std::vector<std::string> kNotes = {"n-one", "n-two", "n-three", "n-four", "n-five", "n-six"};

std::set<std::string> notesShown(const std::string& body) {
  std::set<std::string> shown;
  for (const auto& note : kNotes)
    if (contains(body, ">" + note + "<")) shown.insert(note);
  return shown;
}

// Every note of the pages from `first` on, NEXT after NEXT.
std::set<std::string> notesOnEveryPage(const Site& site, HttpClient& visitor, const std::string& first, int& pages) {
  std::set<std::string> all;
  auto page = visitor.get(first);
  for (pages = 1; pages < 10; ++pages) {
    expectNoFault(page);
    for (const auto& note : notesShown(page.body)) all.insert(note);
    const std::string next = nextHref(page.body);
    if (next.empty()) break;
    page = visitor.get(site.url(next));
  }
  return all;
}

void adjustMarks(ProjectModel& m) {
  const std::vector<std::string> columns = {"screen", "key", "itemNumber", "keloOrder", "note"};
  m.frmFields.searchColumnsList.setItems(columns);
  m.frmFields.reportColumnsList.setItems(columns);
  m.frmTables.orderby.setText("id");
  m.frmTables.sortDescendingCheck.setValue(0);
  m.frmDesign.recordsPerPage.setText("2");
  m.frmRelations.relatedTablesFieldsList.setItems({"screen,marks,screen"});
  m.frmRelations.Iframe.select();
}

TEST(ParameterNamedColumnsE2eTest, ColumnsNamedLikeThePagesParametersFindAndShowTheirOwnRows) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "marks";
  options.extraSql = kMarksSql;
  options.adjust = adjustMarks;
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  HttpClient visitor;
  const SearchForm search = openSearchForm(*site, visitor);
  struct Case {
    const char* column;
    const char* value;
    std::set<std::string> notes;
  } cases[] = {
      {"screen", "1", {"n-one", "n-two", "n-three", "n-six"}},
      {"key", "k-4", {"n-four"}},
      {"itemNumber", "10", {"n-five"}},
      {"keloOrder", "o-c", {"n-three"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    Form form = search.blank;
    setColumn(form, c.column, c.value);
    const auto found = visitor.post(search.results, form);
    expectNoFault(found);
    std::set<std::string> all = notesShown(found.body);
    // Paged: NEXT keeps the search, whatever the columns are called.
    for (std::string next = nextHref(found.body); !next.empty();) {
      const auto page = visitor.get(site->url(next));
      expectNoFault(page);
      for (const auto& note : notesShown(page.body)) all.insert(note);
      next = nextHref(page.body);
    }
    EXPECT_EQ(all, c.notes) << found.body;
  }

  // Every row, sorted by the column named keloOrder.
  expectNoFault(visitor.post(search.results, search.blank));
  const auto sorted = visitor.get(search.results + "?keloOrder=keloOrder");
  expectNoFault(sorted);
  const auto firstTwo = notesShown(sorted.body);
  EXPECT_EQ(firstTwo, (std::set<std::string>{"n-five", "n-four"})) << sorted.body;

  // The detail page of row 3, and its frame of the rows whose screen is 1,
  // over two pages.
  const auto detail = visitor.get(site->url("marks_detail.php?key=3&itemNumber=0"));
  expectNoFault(detail);
  EXPECT_TRUE(contains(detail.body, "k-3")) << detail.body;
  EXPECT_TRUE(contains(detail.body, "o-c"));
  const std::string frame = attribute(detail.body, "<iframe class='links' src='([^']*)'");
  ASSERT_FALSE(frame.empty()) << detail.body;
  int pages = 0;
  EXPECT_EQ(notesOnEveryPage(*site, visitor, site->url(frame), pages),
            (std::set<std::string>{"n-one", "n-two", "n-three", "n-six"}));
  EXPECT_EQ(pages, 2);
  // Every detail link of the frame's first page shows its own row.
  const auto inFrame = visitor.get(site->url(frame));
  const std::regex link(R"(marks_detail\.php\?key=(\d+))");
  int links = 0;
  for (auto it = std::sregex_iterator(inFrame.body.begin(), inFrame.body.end(), link); it != std::sregex_iterator();
       ++it, ++links) {
    const std::string id = (*it)[1].str();
    const auto shown = visitor.get(site->url("marks_detail.php?key=" + id + "&itemNumber=0"));
    expectNoFault(shown);
    EXPECT_TRUE(contains(shown.body, ">k-" + id + "<")) << shown.body;
  }
  EXPECT_GT(links, 0) << inFrame.body;
  expectCleanServerLog(*site);
}

// ASP pages cannot run here: the results page reads its page number from
// "pageNumber" alone, and a column of that name under its encoded name,
// which the search form posts.
TEST(ParameterNamedColumnsE2eTest, AnAspColumnNamedPageNumberIsReadUnderItsEncodedName) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "paged";
  options.php = false;
  options.extraSql = "CREATE TABLE paged (id INT NOT NULL PRIMARY KEY, pageNumber INT NOT NULL, screen INT NOT NULL);";
  options.adjust = [](ProjectModel& m) {
    m.frmFields.searchColumnsList.setItems({"pageNumber", "screen"});
    m.frmFields.reportColumnsList.setItems({"pageNumber", "screen"});
    m.frmDesign.recordsPerPage.setText("2");
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string results = testing::readFile(site->dir() / "paged_search_results.asp");
  const std::string form = testing::readFile(site->dir() / "paged_search_form.asp");
  const std::string posted = postedFieldName("pageNumber");
  EXPECT_NE(posted, "pageNumber");
  std::size_t reads = 0;
  for (std::size_t at = results.find("keloRequestValue(\"pageNumber\")"); at != std::string::npos;
       at = results.find("keloRequestValue(\"pageNumber\")", at + 1))
    ++reads;
  EXPECT_EQ(reads, 1U) << results;
  EXPECT_TRUE(contains(results, "keloRequestValue(\"" + posted + "\")")) << results;
  EXPECT_TRUE(contains(form, "name=\"" + posted + "\"") || contains(form, "name='" + posted + "'")) << form;
  EXPECT_FALSE(contains(form, "name=\"pageNumber\"")) << form;
  EXPECT_TRUE(contains(results, "Case \"" + posted + "\"")) << "the related frame's column";
}

}  // namespace
}  // namespace kelo::e2e
