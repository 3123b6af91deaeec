#pragma once
// The calculation book's pages on a printer the user chose, as the sheet prints.

#include "sheet/BookSummary.h"
#include "sheet/print/ArchivalPrinting.h"

class QPrinter;

namespace korvane {

// Prints every page of the book (BookPages) on a printer chosen by the caller, each laid out
// from the paper's corner whatever margins the dialog left; a PDF file is archival with the
// book's project title as its document title. Not printed when the printer could not begin
// or finish a page (with the reason a PDF file could not be written).
PrintOutcome PrintBook(QPrinter &printer, const Book &book);

} // namespace korvane
