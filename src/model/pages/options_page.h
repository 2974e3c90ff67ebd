/*
 * Declares the Options page's controls for picture and thumbnail fields, hyperlinks and login
 * protection, plus a helper that tells whether any login permission is ticked. The constructor
 * selects the normal hyperlink kind and hides the two loaded-admin boxes and the results link
 * check. The three choose lists hold the table's fields, from which the picture, thumbnail and
 * link fields are picked.
 */
#pragma once

#include "model/controls.h"
#include "model/page.h"

namespace kelo {

// Options page: pictures, thumbnails, hyperlinks and password protection.
struct OptionsPage : Page {
  OptionsPage() : Page(PageId::Options) {
    normalHyperlink.select();
    adminUserLoaded.setVisible(false);
    adminPasswordLoaded.setVisible(false);
    linkOnResultsCheck.setVisible(false);
  }

  Label latestVersion{*this, "latestVersion"};
  TextBox pictureField{*this, "pictureField"};
  TextBox hyperlinkField{*this, "hyperlinkField"};
  TextBox hyperLinkText{*this, "hyperLinkText"};
  TextBox loginAdminUserName{*this, "loginAdminUserName"};
  TextBox loginAdminPassword{*this, "loginAdminPassword"};
  // The starting folders are "images" for pictures and "thumbs" for thumbnails, each paired with
  // ".jpg" from picExt and thumbExt.
  TextBox picturesFolder{*this, "picturesFolder", "images"};
  TextBox hyperLinkBaseURL{*this, "hyperLinkBaseURL"};
  TextBox forcedWidth{*this, "forcedWidth"};
  TextBox forcedHeight{*this, "forcedHeight"};
  TextBox thumbnailField{*this, "thumbnailField"};
  TextBox thumbnailsFolder{*this, "thumbnailsFolder", "thumbs"};
  TextBox picExt{*this, "picExt", ".jpg"};
  TextBox thumbExt{*this, "thumbExt", ".jpg"};
  TextBox adminUserLoaded{*this, "adminUserLoaded"};
  TextBox adminPasswordLoaded{*this, "adminPasswordLoaded"};
  // One group holds the three hyperlink kinds, so the constructor's select on normalHyperlink sets
  // the starting kind. It is declared first so it exists before the buttons are built.
  OptionGroup hyperlinkKind;
  OptionButton normalHyperlink{*this, "normalHyperlink", hyperlinkKind};
  OptionButton email{*this, "email", hyperlinkKind};
  OptionButton hyperlinkPopupCheck{*this, "hyperlinkPopupCheck", hyperlinkKind};
  CheckBox pictureBottomOfPage{*this, "pictureBottomOfPage"};
  CheckBox loginSearchView{*this, "loginSearchView"};
  CheckBox loginSearchModify{*this, "loginSearchModify"};
  CheckBox loginAdd{*this, "loginAdd"};
  CheckBox loginDelete{*this, "loginDelete"};
  // This box is not one of the four that anyPermissionTicked reads.
  CheckBox loginGenerateLoginPages{*this, "loginGenerateLoginPages"};
  CheckBox indCheck{*this, "indCheck"};
  CheckBox PopupCheck{*this, "PopupCheck"};
  CheckBox includeThumbsOnResultsCheck{*this, "includeThumbsOnResultsCheck"};
  CheckBox linkOnResultsCheck{*this, "linkOnResultsCheck"};
  CheckBox picExtCheck{*this, "picExtCheck"};
  CheckBox thumbExtCheck{*this, "thumbExtCheck"};
  Label loginAdminUserNameLabel{*this, "loginAdminUserNameLabel"};
  Label loginAdminPasswordLabel{*this, "loginAdminPasswordLabel"};
  // Every field of the chosen table, to pick the picture, thumbnail and link fields from.
  ListBox choosePictureFromList{*this, "choosePictureFromList"};
  ListBox chooseThumnailsFromList{*this, "chooseThumnailsFromList"};
  ListBox chooseHyperlinkFromList{*this, "chooseHyperlinkFromList"};
};

// One of View, Modify, Add and Delete asks for a login.
inline bool anyPermissionTicked(const OptionsPage& o) {
  // Reads View, Modify, Add and Delete only. With just loginAdd ticked the result is true; with
  // all four clear it is false, whatever loginGenerateLoginPages holds.
  return o.loginSearchView.ticked() || o.loginSearchModify.ticked() || o.loginAdd.ticked() || o.loginDelete.ticked();
}

}  // namespace kelo
