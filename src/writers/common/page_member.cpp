#include "writers/common/page_member.h"

#include <utility>

namespace kelo {

PageMember projectPageMember(std::string suffix, std::string titleWord, std::string overwritePrompt,
                             BodyTag bodyTag) {
  PageMember member;
  member.suffix = std::move(suffix);
  member.baseInTitle = true;
  member.titleWord = std::move(titleWord);
  member.overwrite = OverwriteQuestion{std::move(overwritePrompt), 36, "File Exists"};
  member.bodyTag = bodyTag;
  return member;
}

}  // namespace kelo
