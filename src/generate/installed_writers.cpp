#include "generate/writer_table.h"
#include "writers/search_form/search_form_page.h"

// Each writer module adds its entries here.

namespace kelo {

WriterTable installedWriters() {
  WriterTable table;
  table.install(WriterId::SearchFormPage, writeSearchFormPage);
  return table;
}

}  // namespace kelo
