/*
 * Creates the run's output file named by kMysqlDateFile and fills it with the site file of the
 * same name, unchanged, then closes it.
 */
#include "writers/support/mysql_date_file.h"

#include "generate/run_context.h"
#include "writers/scripts/site_files.h"

namespace kelo {

void writeMysqlDateFile(RunContext& run) {
  auto sink = run.create(std::string(kMysqlDateFile));
  writeSiteFile(*sink, kMysqlDateFile);
  sink->close();
}

}  // namespace kelo
