#pragma once

#include <QWidget>

namespace kelo {

// The wizard's own view of the ODBC data sources: the user and system data
// sources with their drivers, and the files they are kept in. Modal.
void showOdbcSources(QWidget* owner);

}  // namespace kelo
