/*
 * Holds the editor's file names in one static array whose order is fixed. A file's folder follows
 * from its position alone, using the count constants, and htmlAreaManifest pairs each name with
 * that folder, in list order.
 */
#include "writers/scripts/html_area_file_set.h"

namespace kelo {

const std::array<std::string_view, kHtmlAreaFileCount>& htmlAreaFileNames() {
  // The initializer must fill all 44 slots in order: positions 0–3 are scripts, 4–35 pictures and
  // 36–43 dialog pages.
  static constexpr std::array<std::string_view, kHtmlAreaFileCount> kNames{
      "editor.js",
      "editor_clean.js",
      "editor_commands.js",
      "editor_dialogs.js",
      "ed_about.gif",
      "ed_align_center.gif",
      "ed_align_left.gif",
      "ed_align_right.gif",
      "ed_blank.gif",
      "ed_charmap.gif",
      "ed_color_bg.gif",
      "ed_color_fg.gif",
      "ed_copy.gif",
      "ed_custom.gif",
      "ed_cut.gif",
      "ed_delete.gif",
      "ed_format_bold.gif",
      "ed_format_italic.gif",
      "ed_format_strike.gif",
      "ed_format_sub.gif",
      "ed_format_sup.gif",
      "ed_format_underline.gif",
      "ed_help.gif",
      "ed_hr.gif",
      "ed_html.gif",
      "ed_image.gif",
      "ed_indent_less.gif",
      "ed_indent_more.gif",
      "ed_link.gif",
      "ed_list_bullet.gif",
      "ed_list_num.gif",
      "ed_redo.gif",
      "ed_undo.gif",
      "fullscreen_maximize.gif",
      "fullscreen_minimize.gif",
      "insert_table.gif",
      "about.html",
      "blank.html",
      "custom.html",
      "editor_help.html",
      "fullscreen.html",
      "insert_image.html",
      "insert_table.html",
      "select_color.html",
  };
  return kNames;
}

std::string_view htmlAreaFolderOf(std::size_t i) {
  // The popup bound is tested first because it lies above the image bound. For example, i=3 gives
  // htmlarea, i=4 gives htmlarea/images and i=36 gives htmlarea/popups.
  if (i >= kHtmlAreaFirstPopup) return "htmlarea/popups";
  if (i >= kHtmlAreaFirstImage) return "htmlarea/images";
  return "htmlarea";
}

std::vector<UploadFile> htmlAreaManifest() {
  std::vector<UploadFile> files;
  const auto& names = htmlAreaFileNames();
  for (std::size_t i = 0; i < names.size(); ++i)
    files.push_back(UploadFile{std::string(htmlAreaFolderOf(i)), std::string(names[i])});
  return files;
}

}  // namespace kelo
