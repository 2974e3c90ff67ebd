/*
 * Builds the frame members most pages start from. projectPageMember fills a member with the page's
 * suffix, title word, overwrite question and body tag. resultPageMember starts from that member,
 * then drops the base name from the title and links the style sheet in the head.
 */
#include "writers/common/page_member.h"

#include <utility>

#include "generate/page_fragments.h"

namespace kelo {

PageMember projectPageMember(std::string suffix, std::string titleWord, std::string overwritePrompt,
                             BodyTag bodyTag) {
  PageMember member;
  member.suffix = std::move(suffix);
  member.baseInTitle = true;
  member.titleWord = std::move(titleWord);
  // The question shows the given prompt with Yes/No buttons in question style, titled "File
  // Exists".
  member.overwrite =
      OverwriteQuestion{std::move(overwritePrompt), MessageStyle::YesNo | MessageStyle::Question, "File Exists"};
  member.bodyTag = bodyTag;
  // Every project page connects; one that keeps a recordset open to its
  // end names it.
  member.aspCloses = "";
  return member;
}

PageMember resultPageMember(const RunContext& run, std::string suffix, std::string titleWord,
                            std::string overwritePrompt) {
  // resultPageMember always uses the plain body tag, whatever projectPageMember's callers pass.
  PageMember member =
      projectPageMember(std::move(suffix), std::move(titleWord), std::move(overwritePrompt), BodyTag::Plain);
  member.baseInTitle = false;
  // The head callback keeps a reference to run, so the RunContext must outlive the member until
  // its head is written.
  member.head = [&run](Printer& out) { writeStyleLink(out, run); };
  return member;
}

}  // namespace kelo
