// The refusals both languages give in the same words.
#pragma once

namespace kelo {

inline constexpr const char* kViewFixedReason =
    "These records are shown through a view that the database does not let change: nothing was stored.";
inline constexpr const char* kNoParentReason = "A value refers to a record that does not exist.";
inline constexpr const char* kStillReferredReason =
    "This record is still used by other records, so it was not changed.";
inline constexpr const char* kNothingGivenReason =
    "Nothing was added: this database needs at least one field filled in.";
// The search pages' sentence for a value sent as a list, said of a change.
inline constexpr const char* kListedValueReason =
    "Sorry, this request was refused: a value in it came as a list (as name[]=1) where the page takes one value, "
    "so nothing was stored. Click Back and try again.";
inline constexpr const char* kRecordGoneReason = "The record was not found: it may have been deleted meanwhile.";
inline constexpr const char* kTakenReason = "This record already exists: a value that must be unique is already taken.";
// A delete the database refused for a reason the page does not name: the
// record delete page's and the administration's.
inline constexpr const char* kNotDeletedReason =
    "Record not successfully deleted.  Please try again later and contact your software vendor, if the problem "
    "persists.";

}  // namespace kelo
