#pragma once
// The calculation book: many saved cases checked together, one summary row each, and the
// page numbers of the book they make (the summary page(s) first, then the sheet of every
// calculated case). Each case is taken exactly as opening its file in the main window and
// pressing "計　算" takes it (see FileCase).
//
// The files come as bytes already read, with a read failure as a value, so that every
// surface (the desktop window, the browser page without a file system, korvane-calc) hands
// core the same thing and gets the same rows.

#include "core/DeckComparison.h"
#include "core/FileCase.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// One file of the book as the surface read it: its name as the user knows it (readable UTF-8)
// and its bytes, or why it could not be read (the reader's message, naming the file).
struct BookFile {
    std::string name;
    std::string bytes;
    std::optional<std::string> readFailure;
};

// Reads the file at `path` (its name as bytes, whatever their encoding) as the open command
// does; a file that cannot be read, vanished since it was chosen included, gives its message.
BookFile ReadBookFile(const std::string &path);

// Why a case of the book was not calculated.
enum class BookCaseOutcome { calculated, refused, unreadable };

// One case of the book: its file and what became of it.
struct BookCase {
    std::string fileName;
    BookCaseOutcome outcome = BookCaseOutcome::unreadable;
    // The case read, shown and pre-checked; calculated unless refused. None when unreadable.
    std::optional<FileCase> fileCase;
    // The pre-check's message, or the reader's; empty for a calculated case.
    std::string reason;
};

// Takes one file through the reader, the input form, the pre-check and the calculation. Never
// throws for a bad file: an unreadable one (or one whose unit-weight line does not read) is a
// case with its reason.
BookCase CalculateBookCase(const BookFile &file);

// One row of the book's summary. The figures are the calculation's, unrounded; the texts of
// the summary page and its CSV file round them (see sheet/BookSummary).
struct BookSummaryRow {
    std::string fileName;
    std::string projectTitle; // as the sheet's title line shows it; empty when none
    BookCaseOutcome outcome = BookCaseOutcome::unreadable;
    std::string reason; // why not calculated; empty for a calculated case
    // The rest only for a calculated case.
    std::string deckLabel;     // "PX75LA-07"
    double plateThickness = 0; // mm
    int span = 0;              // mm, as entered
    int shoringCode = 0;
    int concreteKind = 0;
    int slabThickness = 0; // mm
    double totalLoad = 0;  // N/m²
    // Each check's utilisation and verdict in the sheet's order, as the deck comparison
    // gives them for the case's own deck.
    std::array<CheckUtilisation, 4> checks{};
    bool passes = false; // every check that applies passes
    // The book's page number of the case's sheet; none for a case without a sheet.
    std::optional<int> pageNumber;
};

BookSummaryRow SummaryRowOf(const BookCase &bookCase);

// How the book numbers its pages: the number of its first page and the page text pattern,
// in which the last "N" (or "Ｎ") stands for the page number, written in full-width digits
// as the print settings' page text is ("－N－" gives "－１２－").
struct BookNumbering {
    int firstPage = 1;
    std::string pattern = "－N－";
};

inline constexpr int kLargestFirstPage = 99999;

// What is wrong with the numbering, as a message for the user; none when it is usable.
std::optional<std::string> NumberingProblem(const BookNumbering &numbering);

// The page text of page `pageNumber`: the pattern with its number in full-width digits.
std::string PageNumberText(const BookNumbering &numbering, int pageNumber);

// The number of summary pages for `rows` rows at `rowsPerPage` a page; at least one.
int SummaryPageCount(std::size_t rows, int rowsPerPage);

// Numbers the sheets: after `summaryPages` summary pages, each calculated case's sheet takes
// the next page in the order of the rows.
void NumberSheets(std::vector<BookSummaryRow> &rows, int summaryPages,
                  const BookNumbering &numbering);

// The project title the book is headed with: the first title a case shows, empty when none.
std::string BookProjectTitle(const std::vector<BookSummaryRow> &rows);

} // namespace korvane
