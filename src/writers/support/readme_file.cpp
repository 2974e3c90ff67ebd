// The readme of a generated application: one fixed line.

#include "writers/support/readme_file.h"

#include "generate/run_context.h"

namespace kelo {

void writeReadmeFile(RunContext& run) {
  auto sink = run.create(run.pageBaseName() + "_readme.txt");
  Printer out(*sink, {});
  out.print("This is for any comments");
  sink->close();
}

}  // namespace kelo
