#pragma once
// The pages of a calculation book, drawn on the sheet's canvas: the summary page(s) first,
// then the printed sheet of every calculated case, numbered one after the other with the
// book's page text. One drawing serves every surface: a PDF file or a printer page through
// the Qt canvas, the browser's PDF through the drawing steps.

#include "sheet/BookSummary.h"
#include "sheet/Canvas.h"
#include "sheet/RecordingCanvas.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

// One page of the book: a summary page (0-based) or the sheet of a case (its index in
// Book::cases), and its page number.
struct BookPage {
    int number = 1;
    std::optional<int> summaryPage;
    std::optional<std::size_t> caseIndex;
};

// Every page of the book in order.
std::vector<BookPage> BookPages(const Book &book);

// The print settings a case's sheet is drawn with in the book: its own title and page-number
// position, the book's page text. A case that prints no page number prints it at the foot's
// centre, as the summary does, so that every page of the book carries its number.
PrintSettings BookSheetPrintSettings(const DesignCase &record, const BookNumbering &numbering,
                                     int pageNumber);

// Draws one page on a printer canvas (an A4 page, from the paper's corner).
void DrawBookPage(Canvas &canvas, const Book &book, const BookPage &page);

// The drawing steps of one page as JSON lines, on an A4 page at 600 dpi, texts measured by
// `measure` (the browser draws its PDF from these).
std::string BookPageDrawLogLines(const Book &book, const BookPage &page,
                                 const TextMeasure &measure);

} // namespace korvane
