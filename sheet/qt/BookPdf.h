#pragma once
// The calculation book as one archival PDF file (see SheetPdfFile): the summary page(s)
// first, then the printed sheet of every calculated case, each an A4 page at 600 dpi, filed
// under the book's project title.

#include "sheet/BookPages.h"

#include <QString>

#include <string>

class QPainter;

namespace korvane {

// Writes the book's pages into the file at `path`, replacing it only once it is complete.
// False when it cannot be written, with the message naming the file and the reason in
// `error`.
bool WriteBookPdf(const QString &path, const Book &book, std::string &error);

// Draws one page of the book on the current page of a paged device (a printer or a PDF
// writer) whose painter the caller has begun; a document calls it once per page of
// BookPages, with newPage() between.
void DrawBookPageOn(QPainter &painter, const Book &book, const BookPage &page);

} // namespace korvane
