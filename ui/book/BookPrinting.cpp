#include "ui/book/BookPrinting.h"

#include "sheet/print/PrintBook.h"
#include "ui/GuardedRun.h"
#include "ui/result/BusyNotice.h"
#include "ui/result/PrinterChoice.h"

#include <QPageLayout>
#include <QPrinter>
#include <QtGlobal>

namespace korvane {
namespace {

void PrintOnChosenPrinter(QWidget *window, const Book &book) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    if (!ChoosePrinter(printer, window))
        return;
    PrintOutcome outcome;
    {
        BusyNotice busy(window);
        outcome = PrintBook(printer, book);
    }
    if (!outcome.printed)
        ShowGeneralError(PrintFailureText(printer, outcome.reason), window);
}

constexpr BookPrinting kPrinting{PrintOnChosenPrinter};

} // namespace
} // namespace korvane

extern "C" Q_DECL_EXPORT const korvane::BookPrinting *korvane_book_printing() {
    return &korvane::kPrinting;
}
