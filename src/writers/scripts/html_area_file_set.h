#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "publish/upload_file.h"

namespace kelo {

// The rich-text editor's files in their fixed order: its four scripts
// (folder htmlarea, in the order the pages load them: editor.js, the
// settings, the editor's making and its toolbar; editor_clean.js, the allow
// list; editor_commands.js, the toolbar's commands; editor_dialogs.js, the
// dialogs and the context menu), the 32 toolbar pictures (htmlarea/images,
// copied from the installed data folder's images) and the eight dialog
// pages (htmlarea/popups). The FTP page uploads the same list.
inline constexpr std::size_t kHtmlAreaFileCount = 44;
const std::array<std::string_view, kHtmlAreaFileCount>& htmlAreaFileNames();

// Positions in that list.
inline constexpr std::size_t kHtmlAreaScriptCount = 4;
inline constexpr std::size_t kHtmlAreaFirstImage = kHtmlAreaScriptCount;
inline constexpr std::size_t kHtmlAreaImageCount = 32;
inline constexpr std::size_t kHtmlAreaFirstPopup = kHtmlAreaFirstImage + kHtmlAreaImageCount;
inline constexpr std::size_t kHtmlAreaPopupCount = 8;

// The folder under the site, relative, of the file at position i.
std::string_view htmlAreaFolderOf(std::size_t i);

// The whole list with each file's folder, as the upload jobs send it.
std::vector<UploadFile> htmlAreaManifest();

}  // namespace kelo
