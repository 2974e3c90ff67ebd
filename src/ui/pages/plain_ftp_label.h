#pragma once

#include <QLabel>

namespace kelo {

// A label that says, in the words kelogen --publish prints, that a session
// sends the password and the files unencrypted: the FTP page's and the host
// test's, in dark red, hidden until the session goes in plain FTP.
void makePlainFtpLabel(QLabel& label);

}  // namespace kelo
