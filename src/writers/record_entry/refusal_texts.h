// The refusals both languages give in the same words.
#pragma once

#include <string_view>

#include "generate/page_sentences.h"

namespace kelo {

inline constexpr const char* kViewFixedReason =
    "These records are shown through a view that the database does not let change: nothing was stored.";
inline constexpr const char* kNoParentReason = "A value refers to a record that does not exist.";
inline constexpr const char* kStillReferredReason =
    "This record is still used by other records, so it was not changed.";
inline constexpr const char* kNothingGivenReason =
    "Nothing was added: this database needs at least one field filled in.";
inline constexpr const char* kRecordGoneReason = "The record was not found: it may have been deleted meanwhile.";
inline constexpr const char* kTakenReason = "This record already exists: a value that must be unique is already taken.";
// A delete the database refused for a reason the page does not name: the
// record delete page's and the administration's.
inline constexpr const char* kNotDeletedReason =
    "Record not successfully deleted.  Please try again later and contact your software vendor, if the problem "
    "persists.";

// The database's refusals of a change, read from its error number, in the
// words of both languages' pages. A sentence's «columns» are the labels of
// the columns the database names (joined by ", ", the page's own).
inline constexpr PageSentence kTakenValue{"takenValue", "«columns»: this value is already taken by another record."};
inline constexpr PageSentence kTakenValues{"takenValues",
                                           "«columns»: this combination of values is already taken by another record."};
inline constexpr PageSentence kNoParentValue{"noParentValue", "«columns»: no record it refers to has this value."};
inline constexpr PageSentence kNoParentValues{"noParentValues", "«columns»: no record they refer to has these values."};
// Other records refer to it: «table» as the database names it.
inline constexpr PageSentence kStillReferredIn{"stillReferredIn",
                                               "This record is still used by other records (in «table»), so it was not changed."};
inline constexpr PageSentence kStillReferredInNotDeleted{
    "stillReferredInNotDeleted", "This record is still used by other records (in «table»), so it was not deleted."};
// A column that needs a value and got none: by its «label» where the form
// shows it, else by its «column» name.
inline constexpr PageSentence kValueRequired{"valueRequired", "«label»: a value is required."};
inline constexpr PageSentence kNoBoxForValue{"noBoxForValue",
                                             "The field «column» needs a value, and this form has no box for it."};
inline constexpr std::string_view kRequiredLeftEmpty = "A required field was left empty.";
// A value its column would not take: said after the label of the column
// the database names ("Label: "), or whole where it names none.
struct ColumnRefusal {
  std::string_view named;
  std::string_view unnamed;
};
inline constexpr ColumnRefusal kTooLongRefusal{"too long for its field.", "A text is too long for its field."};
inline constexpr ColumnRefusal kNotStorableRefusal{"holds characters its field cannot store.",
                                                   "A text holds characters its field cannot store."};
inline constexpr ColumnRefusal kOutOfRangeRefusal{"too large or too small for its field.",
                                                  "A number is too large or too small for its field."};
inline constexpr ColumnRefusal kNotADateRefusal{"not a date its field takes.", "A date is not one its field takes."};
// A value a CHECK refused (MariaDB's JSON column is one, json_valid): the
// column's own check names it, a check of the whole table names none.
inline constexpr ColumnRefusal kCheckRefusal{"not a value its field takes (the database's check of the field refused it).",
                                             "A value is not one its field takes (a check in the database refused it)."};
// Any other refusal of a change.
inline constexpr std::string_view kNotStoredReason = "The record could not be stored.";

}  // namespace kelo
