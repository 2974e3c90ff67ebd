// The reason a failed connection adds to the Database page's sentence: the
// driver's words without its states and marks, and the resolver's words for
// its error number.
#include <gtest/gtest.h>

#include <stdexcept>

#include "schema/wizard_connection.h"

namespace kelo::schema {
namespace {

// The prefix "cannot connect: " and each bracketed state and driver tag are removed. When several
// diagnostics are joined by "; ", each one is cleaned separately. A text with nothing to strip
// comes back whole.
TEST(ConnectionFailureReason, TheDriversWordsWithTheResolversForItsNumbers) {
  const struct {
    const char* what;
    const char* reason;
  } cases[] = {
      {"cannot connect: [28000] [ma-3.1.20]Access denied for user 'kelo'@'localhost' (using password: YES)",
       "Access denied for user 'kelo'@'localhost' (using password: YES)"},
      {"cannot connect: [HY000] [ma-3.1.20]Can't connect to server on '127.0.0.1' (111)",
       "Can't connect to server on '127.0.0.1' (111)"},
      {"cannot connect: [HY000] [ma-3.1.20]Unknown server host '127.0.0.1:abc' (-2)",
       "Unknown server host '127.0.0.1:abc' (-2: Name or service not known)"},
      {"cannot connect: [08001] [ma-3.1.20]Lost connection (4031); [01000] [unixODBC][Driver Manager]Can't open lib",
       "Lost connection (4031); Can't open lib"},
      {"cannot connect: [IM002] [unixODBC][Driver Manager]Data source name not found", "Data source name not found"},
      {"cannot connect: no diagnostic from the driver", "cannot connect: no diagnostic from the driver"},
      // A number that is no error number, or words in the brackets, stay.
      {"cannot connect: [HY000] [ma-3.1.20]Server closed the connection (version 10.11)",
       "Server closed the connection (version 10.11)"},
      {"cannot connect: [HY000] [ma-3.1.20]Bad handshake (0)", "Bad handshake (0)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(connectionFailureReason(c.what), c.reason);
  }
}

// The report starts with the page's sentence, followed by a blank line and then "The reason
// given:". The second argument is the server box text.
TEST(ConnectionFailureReason, TheReportKeepsThePagesSentenceFirst) {
  const std::runtime_error refused("cannot connect: [HY000] [ma-3.1.20]Can't connect to server on 'db' (111)");
  EXPECT_EQ(connectionFailureReport(refused, "db:3306"),
            std::string(kCheckConnectionText) + "\r\n\r\nThe reason given: Can't connect to server on 'db' (111)");
  const std::runtime_error unknown("cannot connect: [HY000] [ma-3.1.20]Unknown server host 'db:abc' (-2)");
  // When the box names a port that is not a number, a paragraph about it comes between the
  // sentence and the reason.
  EXPECT_EQ(connectionFailureReport(unknown, "db:abc"),
            std::string(kCheckConnectionText) +
                "\r\n\r\nThe server box names the port \"abc\", which is not a port number (1 to 65535)."
                "\r\n\r\nThe reason given: Unknown server host 'db:abc' (-2: Name or service not known)");
}

}  // namespace
}  // namespace kelo::schema
