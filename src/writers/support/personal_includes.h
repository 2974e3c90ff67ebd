#pragma once

#include <string>
#include <vector>

namespace kelo {

class RunContext;

// «base»_personal_header.inc and «base»_personal_footer.inc: the body of
// the designer's own header and footer files. A file that cannot be read
// gets one warning; the run goes on, and the include stays as far as it
// was written (empty when the source was missing).
void writePersonalHeader(RunContext& run);
void writePersonalFooter(RunContext& run);

// The lines between an HTML file's body start tag and "</body>": the text
// after the tag's ">" is the first line, the text before "</body>" the
// last. The markers are found without regard to case. A file without a
// body start tag gives nothing; one without "</body>" is copied to its end.
std::vector<std::string> copyHtmlBody(const std::vector<std::string>& source);

}  // namespace kelo
