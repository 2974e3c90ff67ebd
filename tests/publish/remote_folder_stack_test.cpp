// The remote folder stack on its own: the log-on's folders, folders entered
// and left, and the way back to the project folder.
#include "publish/remote_folder_stack.h"

#include <gtest/gtest.h>

namespace kelo {
namespace {

using Names = std::vector<std::string>;

TEST(RemoteFolderStack, StandsInTheProjectFolderAtLogOn) {
  struct Case {
    std::string serverFolder, subFolder;
    std::string path;
    Names pieces;
  };
  const Case cases[] = {
      {"www", "shop", "www/shop/", {"root", "www", "shop"}},
      {"../www", "shop", "../www/shop/", {"root", "..", "www", "shop"}},
      {"../", "", "../", {"root", ".."}},
      {"", "shop", "/shop/", {"root", "shop"}},
      {"", "", "/", {"root"}},
      {"/srv/www", "shop", "/srv/www/shop/", {"root", "srv", "www", "shop"}},
      {"a//b", "c", "a/b/c/", {"root", "a", "b", "c"}},
      {"www", "", "www/", {"root", "www"}},
      {"www/", "shop/", "www/shop/", {"root", "www", "shop"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.serverFolder + " | " + c.subFolder);
    RemoteFolderStack stack;
    stack.logOn(c.serverFolder, c.subFolder);
    EXPECT_EQ(stack.path(), c.path);
    EXPECT_EQ(stack.start(), c.path);
    EXPECT_EQ(stack.pieces(), c.pieces);
    EXPECT_TRUE(stack.atStart());
  }
}

TEST(RemoteFolderStack, FoldersEnteredAndLeftKeepPathAndPiecesInStep) {
  RemoteFolderStack stack;
  stack.logOn("www", "shop");
  stack.push("docs");
  stack.push("old");
  EXPECT_EQ(stack.path(), "www/shop/docs/old/");
  EXPECT_EQ(stack.pieces(), (Names{"root", "www", "shop", "docs", "old"}));
  EXPECT_FALSE(stack.atStart());
  stack.pop();
  stack.pop();
  EXPECT_TRUE(stack.atStart());
  for (int i = 0; i < 3; ++i) stack.pop();  // up to the log-on folder
  EXPECT_EQ(stack.path(), "");
  EXPECT_TRUE(stack.pieces().empty());
  stack.pop();  // nothing left: nothing happens
  EXPECT_EQ(stack.path(), "");
  EXPECT_EQ(stack.start(), "www/shop/");

  // Back to the project folder; a log-off drops the pieces only.
  stack.reset("www", "shop");
  EXPECT_TRUE(stack.atStart());
  EXPECT_EQ(stack.pieces(), (Names{"root", "www", "shop"}));
  stack.clearPieces();
  EXPECT_TRUE(stack.pieces().empty());
  EXPECT_EQ(stack.path(), "www/shop/");

  // Leaving every folder entered from a folder written with a doubled "/"
  // comes back to the log-on folder, path and pieces together.
  stack.logOn("a//b", "");
  stack.push("c");
  for (int i = 0; i < 3; ++i) stack.pop();
  EXPECT_EQ(stack.path(), "");
  EXPECT_EQ(stack.pieces(), (Names{"root"}));
}

}  // namespace
}  // namespace kelo
