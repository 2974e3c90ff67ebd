#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "publish/upload_file.h"

namespace kelo {

// The rich-text editor's files in their fixed order: "editor.js" (folder
// htmlarea), the 32 toolbar pictures (htmlarea/images, copied from the
// installed data folder's images) and the eight dialog pages
// (htmlarea/popups). The FTP page uploads the same list.
inline constexpr std::size_t kHtmlAreaFileCount = 41;
const std::array<std::string_view, kHtmlAreaFileCount>& htmlAreaFileNames();

// Positions in that list.
inline constexpr std::size_t kHtmlAreaFirstImage = 1;
inline constexpr std::size_t kHtmlAreaImageCount = 32;
inline constexpr std::size_t kHtmlAreaFirstPopup = kHtmlAreaFirstImage + kHtmlAreaImageCount;
inline constexpr std::size_t kHtmlAreaPopupCount = 8;

// The folder under the site, relative, of the file at position i.
std::string_view htmlAreaFolderOf(std::size_t i);

// The whole list with each file's folder, as the upload jobs send it.
std::vector<UploadFile> htmlAreaManifest();

}  // namespace kelo
