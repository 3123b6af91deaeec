#include "sheet/qt/BookPdf.h"

#include "sheet/qt/SheetOutput.h"

namespace korvane {

bool WriteBookPdf(const QString &path, const Book &book, std::string &error) {
    SheetPdfFile pdf(path);
    for (const BookPage &page : BookPages(book)) {
        const auto draw = [&](Canvas &canvas) { DrawBookPage(canvas, book, page); };
        if (!pdf.AddCanvasPage(draw, book.options.projectTitle)) {
            error = pdf.Error();
            return false;
        }
    }
    if (!pdf.Finish()) {
        error = pdf.Error();
        return false;
    }
    return true;
}

void DrawBookPageOn(QPainter &painter, const Book &book, const BookPage &page) {
    QtCanvas canvas = PageCanvas(painter);
    DrawBookPage(canvas, book, page);
}

} // namespace korvane
