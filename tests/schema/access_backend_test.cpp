// The Access backend against real Access files (Jet 3 and Jet 4).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <map>

#include "schema/key_detection.h"
#include "schema/schema_backend.h"
#include "schema/side_tables.h"
#include "schema/type_mapping.h"
#include "test_services.h"

namespace kelo::schema {
namespace {

// Opens one file from the test data folder through the recipe the schema reader uses. Any failure
// to open comes out of openBackend, which is why MissingOrForeignFileIsAnError expects a
// SchemaError from this call.
std::unique_ptr<SchemaBackend> openAccess(const std::string& file) {
  ConnectionSettings s;
  s.kind = DatabaseKind::Access;
  s.accessFolder = KELO_TESTDATA_DIR;
  s.accessFile = file;
  s.dsnTicked = true;  // ignored for an Access project's own tables
  return openBackend(ConnectionRecipe::forSchema(s));
}

class AccessFile : public testing::Test {
 protected:
  void SetUp() override {
    // Both fixture files are checked before any test runs. A missing file then fails here with its
    // path named, not later as an open error, and the ASSERT stops SetUp before nwind is opened.
    for (const char* file : {"nwind.mdb", "DateTestDatabase.mdb"}) {
      struct stat st {};
      ASSERT_EQ(stat(test::testdataFile(file).c_str(), &st), 0)
          << "missing test data " << test::testdataFile(file)
          << " (tests/fixtures/access holds the Access test files)";
    }
    // nwind is opened again for every test. Tests that need the dates file open their own backend
    // beside it.
    nwind = openAccess("nwind.mdb");
  }

  // What the field reader would put into its lists for one table.
  struct Read {
    std::vector<std::string> names, words;
    TypeLookup lookup;
  };
  // Collects names and type words in the table's column order. The lookup lambda captures copies
  // of both lists, so it stays usable after the Read is returned or moved.
  Read read(SchemaBackend& db, const std::string& table) {
    Read r;
    for (const auto& c : db.columns(table)) {
      r.names.push_back(c.name);
      r.words.push_back(adoTypeCategory(c.adoType));
    }
    r.lookup = [names = r.names, words = r.words](const std::string& f) {
      // Searches from the last column back, so with a repeated name the later column's word wins.
      // With names {A, B, A} and words {x, y, z}, looking up "A" gives "z". A name not in the list
      // gives "unknown".
      for (std::size_t i = names.size(); i-- > 0;) {
        if (names[i] == f) return words[i];
      }
      return std::string("unknown");
    };
    return r;
  }

  std::unique_ptr<SchemaBackend> nwind;
};

// Keeps only the rows isListedUserTable accepts, in the order tables() returned them.
std::vector<std::string> listed(const std::vector<TableRow>& rows) {
  std::vector<std::string> names;
  for (const auto& r : rows) {
    if (isListedUserTable(r)) names.push_back(r.name);
  }
  return names;
}

TEST_F(AccessFile, ListsUserTablesByNameAndNothingElse) {
  const auto rows = nwind->tables();
  // The expected names follow the order tables() returns. They include a name with a non-ASCII
  // letter, which must come back byte for byte.
  EXPECT_EQ(listed(rows), (std::vector<std::string>{"Categories", "Customers", "Employees",
                                                     "Order Details", "Orders", "Products",
                                                     "Shippers", "Suppliers", "Umsätze"}));
  // MSysObjects must still appear in the raw rows with the type SYSTEM TABLE. This shows it is
  // isListedUserTable that leaves it out, not tables() dropping it.
  const auto sys = std::find_if(rows.begin(), rows.end(),
                                [](const TableRow& r) { return r.name == "MSysObjects"; });
  ASSERT_NE(sys, rows.end());
  EXPECT_EQ(sys->type, "SYSTEM TABLE");

  // Access 2007's hidden attachment tables are system tables too.
  const auto dates = openAccess("DateTestDatabase.mdb")->tables();
  EXPECT_EQ(listed(dates), std::vector<std::string>{"DateTest"});
  // rfind with position 0 is a prefix test: at least one table whose name starts with "f_" must be
  // typed SYSTEM TABLE.
  EXPECT_TRUE(std::any_of(dates.begin(), dates.end(), [](const TableRow& r) {
    return r.name.rfind("f_", 0) == 0 && r.type == "SYSTEM TABLE";
  }));
}

// A Default Value in the table's design is read as the column's default.
TEST_F(AccessFile, ColumnsSayWhetherTheyHaveADefault) {
  // Every case expects hasDefault to be filled in. A column without a default expects empty
  // default text.
  const struct {
    const char* table;
    const char* column;
    bool hasDefault;
    const char* value;  // the literal, for a column with a default
  } cases[] = {
      {"Order Details", "Quantity", true, "1"},
      {"Order Details", "Discount", true, "0"},
      {"Categories", "CategoryName", false, ""},
      {"Categories", "CategoryID", false, ""},
  };
  for (const auto& c : cases) {
    const auto columns = nwind->column(c.table, c.column);
    ASSERT_EQ(columns.size(), 1u) << c.table << "." << c.column;
    // hasDefault is optional, and the Access backend must always set it, so its presence is
    // asserted before it is dereferenced.
    ASSERT_TRUE(columns[0].hasDefault.has_value()) << c.column;
    EXPECT_EQ(*columns[0].hasDefault, c.hasDefault) << c.table << "." << c.column;
    // any() on the default must agree with the hasDefault flag in both directions.
    EXPECT_EQ(columns[0].columnDefault.any(), c.hasDefault) << c.table << "." << c.column;
    EXPECT_EQ(columns[0].columnDefault.text, c.value) << c.table << "." << c.column;
  }
}

TEST_F(AccessFile, ColumnsCarryJetTypeNumbersAndWords) {
  auto dates = openAccess("DateTestDatabase.mdb");
  const struct {
    SchemaBackend* db;
    const char* table;
    const char* column;
    int ado;
    const char* word;
  } cases[] = {
      {nwind.get(), "Categories", "CategoryID", 3, "numeric"},
      {nwind.get(), "Categories", "CategoryName", 202, "text"},
      {nwind.get(), "Categories", "Description", 203, "memo"},
      {nwind.get(), "Categories", "Picture", 205, "text"},
      {nwind.get(), "Products", "UnitPrice", 6, "numeric"},
      {nwind.get(), "Products", "UnitsInStock", 2, "numeric"},
      {nwind.get(), "Products", "Discontinued", 11, "boolean"},
      {nwind.get(), "Order Details", "Discount", 4, "numeric"},
      {nwind.get(), "Orders", "OrderDate", 7, "date"},
      {dates.get(), "DateTest", "IDCol", 3, "numeric"},
      {dates.get(), "DateTest", "TimeCol", 7, "date"},
      {dates.get(), "DateTest", "LongTextCol", 203, "memo"},
      {dates.get(), "DateTest", "ShortTextCol", 202, "text"},
  };
  // Each case checks both the number the backend reports and the word adoTypeCategory makes of it.
  // For example, Picture's 205 must map to "text".
  for (const auto& c : cases) {
    const auto cols = c.db->column(c.table, c.column);
    ASSERT_EQ(cols.size(), 1u) << c.table << "." << c.column;
    EXPECT_EQ(cols[0].adoType, c.ado) << c.table << "." << c.column;
    EXPECT_EQ(adoTypeCategory(cols[0].adoType), c.word) << c.table << "." << c.column;
  }
  // Column order is the table's own.
  EXPECT_EQ(read(*nwind, "Shippers").names,
            (std::vector<std::string>{"ShipperID", "CompanyName", "Phone"}));
}

// At least one nullability pair must exist for every column looked up here, because map::at throws
// on a name that is missing.
TEST_F(AccessFile, CatalogGivesKeyAndNullability) {
  const auto info = nwind->catalog("Products");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->pkColumns, std::vector<std::string>{"ProductID"});
  const std::map<std::string, bool> nullable(info->nullable.begin(), info->nullable.end());
  EXPECT_FALSE(nullable.at("ProductID"));     // AutoNumber
  EXPECT_FALSE(nullable.at("ProductName"));   // Required
  EXPECT_TRUE(nullable.at("QuantityPerUnit"));
  EXPECT_TRUE(nullable.at("SupplierID"));

  // Jet matches table names whatever their case.
  const auto details = nwind->catalog("order DETAILS");
  ASSERT_TRUE(details);
  EXPECT_EQ(details->pkColumns, (std::vector<std::string>{"OrderID", "ProductID"}));
  // An unknown table gives an empty result from catalog rather than an exception, unlike
  // columns().
  EXPECT_FALSE(nwind->catalog("No Such Table"));
}

// The primary key and the table's own unique indexes; the indexes a
// relationship keeps are none of them.
TEST_F(AccessFile, KeysAreThePrimaryKeyAndTheUniqueIndexes) {
  const struct {
    const char* table;
    std::vector<std::string> primary;
  } cases[] = {{"Order Details", {"OrderID", "ProductID"}}, {"Products", {"ProductID"}}, {"Categories", {"CategoryID"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    const auto keys = nwind->keys(c.table);
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->primaryKey, c.primary);
    // None of the unique indexes may repeat the primary key's column list.
    for (const auto& index : keys->uniqueIndexes) EXPECT_NE(index, c.primary);
  }
  EXPECT_FALSE(nwind->keys("No Such Table"));
}

// Replays the Table page's two steps in order. detectKeyFields runs first, and its key is then
// passed into readAccessKeyInfo, whose answers override it.
TEST_F(AccessFile, KeyShapesOfANewProject) {
  auto dates = openAccess("DateTestDatabase.mdb");
  const struct {
    SchemaBackend* db;
    const char* table;
    const char* key;  // frmTables.uniqueKey afterwards
    bool numeric;
    bool autoNumber;
    const char* autonumberField;
    bool composite;
    std::vector<std::string> nullable;  // first three columns
  } cases[] = {
      {nwind.get(), "Shippers", "ShipperID", true, true, "ShipperID", false,
       {"Required", "Required", "Nullable"}},
      {nwind.get(), "Customers", "CustomerID", false, false, "", false,
       {"Nullable", "Required", "Nullable"}},
      {nwind.get(), "Order Details", "", false, false, "", true,
       {"Nullable", "Required", "Required"}},
      {dates.get(), "DateTest", "", false, false, "", false, {"Nullable", "Nullable", "Nullable"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    const auto r = read(*c.db, c.table);
    const auto schema = readTableSchema(*c.db, c.table);
    // As the Table page would apply them after a change of table.
    std::string key;
    bool numeric = false, autoNumber = false;
    // The true argument and r.lookup are the same ones the page passes. The lookup's words decide
    // which columns count as numeric.
    const auto d = detectKeyFields(schema.columns, true, r.lookup);
    if (d.uniqueKey) key = *d.uniqueKey;
    if (d.keyNumeric) numeric = *d.keyNumeric;
    if (d.tickAutoNumber) autoNumber = true;
    // This step receives the key from detectKeyFields and returns its own. Numeric is always
    // replaced by its answer, while autoNumber can only be cleared here, never set.
    const auto a = readAccessKeyInfo(schema.catalog, true, key, r.names, r.lookup);
    if (a.uniqueKey) key = *a.uniqueKey;
    numeric = a.keyNumeric;
    if (a.untickAutoNumber) autoNumber = false;

    EXPECT_EQ(key, c.key);
    EXPECT_EQ(numeric, c.numeric);
    EXPECT_EQ(autoNumber, c.autoNumber);
    EXPECT_EQ(d.autonumberField, c.autonumberField);
    // A key counts as composite if either step reports it. That is how Order Details ends with an
    // empty key and composite set to true.
    EXPECT_EQ(d.compositeKey || a.compositeKey, c.composite);
    // There must be one nullability word per column. Only the first three are compared, so every
    // table used here needs at least three columns.
    ASSERT_EQ(a.nullableList.size(), r.names.size());
    EXPECT_EQ(std::vector<std::string>(a.nullableList.begin(), a.nullableList.begin() + 3),
              c.nullable);
  }
}

TEST_F(AccessFile, SideTableReaders) {
  // readSideTableFields must give the names and type words in column order.
  const auto shippers = readSideTableFields(*nwind, "Shippers");
  EXPECT_EQ(shippers.names, (std::vector<std::string>{"ShipperID", "CompanyName", "Phone"}));
  EXPECT_EQ(shippers.typeWords, (std::vector<std::string>{"numeric", "text", "text"}));
  EXPECT_EQ(linkedFieldType(*nwind, "Products", "UnitPrice"), "numeric");
  EXPECT_EQ(linkedFieldType(*nwind, "Umsätze", "ShipName"), "text");
  // A missing field or a missing table gives nullopt from linkedFieldType, while
  // readSideTableFields throws for a missing table.
  EXPECT_EQ(linkedFieldType(*nwind, "Products", "NoSuchField"), std::nullopt);
  EXPECT_EQ(linkedFieldType(*nwind, "Gone", "UnitPrice"), std::nullopt);
  EXPECT_THROW(readSideTableFields(*nwind, "Gone"), SchemaError);
}

// The file's size and modification time are recorded first. Every crafted name must then fail or
// read nothing, and the file must be left exactly as it was.
TEST_F(AccessFile, CraftedNamesReadNothingAndChangeNothing) {
  const std::string path = test::testdataFile("nwind.mdb");
  struct stat before {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  const auto tablesBefore = nwind->tables();

  for (const std::string crafted :
       {"x; DROP TABLE Orders --", "Orders; DROP TABLE Orders", "[Orders]", "Orders]"}) {
    // None of these strings is a listed table name, so columns() must throw and catalog() must
    // give nothing.
    EXPECT_THROW(nwind->columns(crafted), SchemaError) << crafted;
    EXPECT_FALSE(nwind->catalog(crafted)) << crafted;
  }
  EXPECT_EQ(linkedFieldType(*nwind, "Orders", "OrderID FROM Orders; DROP TABLE Orders --"),
            std::nullopt);
  // execute refuses this statement with a SchemaError, so the table must still be there when the
  // file is reopened.
  EXPECT_THROW(nwind->execute("DROP TABLE Orders"), SchemaError);

  // The backend is closed before the second stat, so that anything written while closing would
  // also show up in the comparison.
  nwind.reset();
  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_size, before.st_size);
  // Both the seconds and the nanoseconds of the POSIX modification time must be unchanged.
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(openAccess("nwind.mdb")->tables().size(), tablesBefore.size());
}

TEST_F(AccessFile, MissingOrForeignFileIsAnError) {
  EXPECT_THROW(openAccess("no-such-file.mdb"), SchemaError);
  ConnectionSettings s;
  s.kind = DatabaseKind::Access;
  // The script lives in the schema fixtures folder, not in the Access test data folder.
  s.accessFolder = KELO_SCHEMA_FIXTURES;
  s.accessFile = "mysql_keys.sql";  // the Access picker lets a script through
  EXPECT_THROW(openBackend(ConnectionRecipe::forSchema(s)), SchemaError);
}

}  // namespace
}  // namespace kelo::schema
