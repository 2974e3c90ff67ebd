#include "generate/writer_table.h"

// Each writer module adds its entries here.

namespace kelo {

WriterTable installedWriters() {
  WriterTable table;
  return table;
}

}  // namespace kelo
