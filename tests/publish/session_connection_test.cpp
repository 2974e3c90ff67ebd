// The session's connection value: how log-on, log-off and the transfer's
// states move it, and what it lets out.
#include "publish/session_connection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelo {
namespace {

enum class Move { StartLogOn, EndLogOn, Connected, Disconnected, Bar };

TEST(SessionConnection, MovesAsTheLogOnTheLogOffAndTheTransferSay) {
  struct Case {
    const char* name;
    std::vector<Move> moves;
    Connection state;
    bool loggedOn;
    bool barred;
  };
  using M = Move;
  const Case cases[] = {
      {"new", {}, Connection::Unopened, false, false},
      {"log-on sent", {M::StartLogOn}, Connection::LoggingOn, false, false},
      {"log-on taken", {M::StartLogOn, M::Connected}, Connection::Accepted, true, false},
      {"logged on", {M::StartLogOn, M::Connected, M::EndLogOn}, Connection::Open, true, false},
      {"log-on refused", {M::StartLogOn, M::EndLogOn}, Connection::Unopened, false, false},
      {"logging off", {M::StartLogOn, M::Connected, M::EndLogOn, M::Bar}, Connection::Closing, true, true},
      {"logged off", {M::StartLogOn, M::Connected, M::EndLogOn, M::Bar, M::Disconnected}, Connection::Closed, false,
       true},
      {"dropped during the log-on",
       {M::StartLogOn, M::Connected, M::Bar, M::Disconnected, M::EndLogOn},
       Connection::Closed,
       false,
       true},
      {"log-on after a log-off", {M::StartLogOn, M::Connected, M::EndLogOn, M::Bar, M::Disconnected, M::StartLogOn},
       Connection::LoggingOn, false, false},
      {"log-on while the transfer still holds the connection",
       {M::StartLogOn, M::Connected, M::EndLogOn, M::Bar, M::StartLogOn, M::EndLogOn},
       Connection::Open,
       true,
       false},
      {"closed by the server", {M::StartLogOn, M::Connected, M::EndLogOn, M::Disconnected}, Connection::Unopened,
       false, false},
      {"a command before any log-on connects", {M::Connected}, Connection::Open, true, false},
      {"barred before any log-on", {M::Bar}, Connection::Closed, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SessionConnection connection;
    for (const Move move : c.moves) {
      switch (move) {
        case M::StartLogOn: connection.startLogOn(); break;
        case M::EndLogOn: connection.endLogOn(); break;
        case M::Connected: connection.transferConnected(true); break;
        case M::Disconnected: connection.transferConnected(false); break;
        case M::Bar: connection.bar(); break;
      }
    }
    EXPECT_EQ(connection.state(), c.state);
    EXPECT_EQ(connection.loggedOn(), c.loggedOn);
    EXPECT_EQ(connection.barred(), c.barred);
  }
}

}  // namespace
}  // namespace kelo
