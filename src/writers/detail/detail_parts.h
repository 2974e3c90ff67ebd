#pragma once

// The generators the detail page is made of, each writing its lines to the
// open page through the page's printer, from the facts worked out once for
// the page.

#include <functional>
#include <string>
#include <string_view>

#include "generate/printer.h"
#include "writers/detail/detail_facts.h"

namespace kelo {

class RunContext;

// The server script at the top of the page: the guard, the stored search,
// the record at the asked position (or by key after an edit) and one
// variable per shown value.
void writeDetailAspScript(Printer& out, const RunContext& run, const DetailFacts& facts);
// The ASP page's recordsets, closed before it stops (generate/asp_page_close.h).
inline constexpr std::string_view kAspDetailRecordsets = "recordset, recordset1";
void writeDetailPhpScript(Printer& out, const RunContext& run, const DetailFacts& facts);

// What a link that names its record by a key no record has gets: a page
// that says so (in the script, where the page would have sent the visitor
// back to the results), then the script ends.
inline constexpr std::string_view kMissingRecordText = "Record not found: it may have been deleted.";
void writeMissingRecordPage(Printer& out, const RunContext& run);

// The start of the body: header includes, the outer tables with the
// "DETAIL PAGE" strip, the field table and the picture column.
void writeDetailFields(Printer& out, const RunContext& run, const DetailFacts& facts);

// The row of related tables and the strip that closes the report table.
void writeDetailRelations(Printer& out, const RunContext& run, const DetailFacts& facts);

// PREVIOUS, "Edit This Record" and NEXT, the link back to the results, the
// picture below the page and the closing lines.
void writeDetailNavigation(Printer& out, const RunContext& run, const DetailFacts& facts);

// The ruled row above a row of fields or related tables; none on a raw
// page. The two-column grid of related tables indents it its own way.
enum class SeparatorIndent { Rows, RelationGrid };
void writeSeparatorRow(Printer& out, const RunContext& run, SeparatorIndent indent = SeparatorIndent::Rows);

// The opening of a one-column row up to its value's cell: the label right
// aligned in a cell of its own, then a narrow gap.
void writeDetailLabelCells(Printer& out, std::string_view label);

// What picture() writes, shown only when the record has a picture. phpIf
// is how the PHP test is spelt ("if", or "If" beside the fields).
void writeIfPicture(Printer& out, const RunContext& run, const DetailFacts& facts, std::string_view phpIf,
                    const std::function<void()>& picture);

// The picture file name as the page writes it into an attribute.
std::string pictureSource(Printer& out, const RunContext& run, const DetailFacts& facts);

}  // namespace kelo
