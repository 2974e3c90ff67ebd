#include "writers/common/spacer_image.h"

#include <fstream>

#include "base/page_file_name.h"
#include "generate/generation_error.h"
#include "generate/run_context.h"

namespace kelo {

void writeSpacerImage(RunContext& run) {
  // GIF89a, 1 x 1, a two-colour table, colour 0 transparent, one pixel of it.
  static constexpr unsigned char kGif[] = {
      'G',  'I',  'F',  '8',  '9',  'a',  0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00,
      0x00, 0xFF, 0xFF, 0xFF, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00,
      0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
  // create() records the file as written; the bytes go in as they are.
  run.create(std::string(fixed_pages::kSpacer))->close();
  std::ofstream file(run.pathOf(fixed_pages::kSpacer), std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(kGif), sizeof kGif);
  file.close();
  if (!file) throw GenerationError("cannot write " + run.pathOf(fixed_pages::kSpacer).string());
}

std::string spacerImage() { return std::string(fixed_pages::kSpacer); }

}  // namespace kelo
