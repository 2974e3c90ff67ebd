#include "writers/login_admin/account_checks.h"

#include <vector>

#include "generate/page_sentences.h"

namespace kelo {

std::string fieldRefusalText(Script script, const FieldRefusal& refusal, const std::string& label,
                             const std::string& most, const std::string& typed) {
  std::vector<SentencePlace> places{{"label", label}};
  if (refusal.check == FieldCheck::TooLong) places.insert(places.end(), {{"most", most}, {"typed", typed}});
  return sentenceExpression(script, "«label»: " + std::string(refusal.reason), places);
}

}  // namespace kelo
