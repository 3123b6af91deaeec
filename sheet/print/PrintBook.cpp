#include "sheet/print/PrintBook.h"

#include "sheet/BookPages.h"
#include "sheet/qt/ArchivalPdf.h"
#include "sheet/qt/BookPdf.h"

#include <QPainter>
#include <QPrinter>

namespace korvane {

namespace {

bool PaintBook(QPrinter &printer, const Book &book) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    bool first = true;
    for (const BookPage &page : BookPages(book)) {
        if (!first && !printer.newPage())
            return false;
        first = false;
        DrawBookPageOn(painter, book, page);
    }
    return painter.end();
}

} // namespace

PrintOutcome PrintBook(QPrinter &printer, const Book &book) {
    printer.setFullPage(true);
    MakeArchivalIfPdf(printer, PdfDocumentTitle(book.options.projectTitle));
    return PrintReplacingPdfFile(printer, [&] {
        const bool painted = PaintBook(printer, book);
        return painted && printer.printerState() != QPrinter::Error;
    });
}

} // namespace korvane
