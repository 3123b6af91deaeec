#pragma once
// Printing the calculation book from its window. The printing code lives in the printing
// module (ui/result/SheetPrinting.h), which the window loads when the user first prints, so
// that opening the book's window maps neither the module nor QtPrintSupport.

#include "ui/result/SheetPrinting.h"

class QWidget;

namespace korvane {

struct Book;

struct BookPrinting {
    // Prints every page of `book` on the printer the user chooses over `window` (nothing when
    // the user cancels); a printer that cannot take the pages is shown as an error over
    // `window` once the busy notice has gone.
    void (*printOnChosenPrinter)(QWidget *window, const Book &book);
};

// The name of the entry point in the printing module.
inline constexpr const char *kBookPrintingEntry = "korvane_book_printing";

} // namespace korvane

// The printing module's entry point: the book's printing.
extern "C" const korvane::BookPrinting *korvane_book_printing();
