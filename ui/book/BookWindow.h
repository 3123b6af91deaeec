#pragma once
// The calculation book's window: the list of saved cases that make the book, each with its
// summary row and page number as core and the sheet give them, and the book's outputs (one
// PDF/A file, the printed pages, the summary as CSV). The window holds the list of files and
// their rows; every row, page and text comes from core and the sheet (sheet/BookSummary.h).
//
// The files are read when they are added, and read again when the book is made, so that a
// file changed or removed since shows as it is then (a removed file as a row with its reason).

#include "core/CalculationBook.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QMimeData;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace korvane {

struct Book;

class BookWindow : public QWidget {
    Q_OBJECT
public:
    // Opens the file at a path (bytes) in the main window, the way its open command does.
    using OpenInMainWindow = std::function<void(const std::string &path)>;

    explicit BookWindow(OpenInMainWindow openInMainWindow, QWidget *parent = nullptr);
    ~BookWindow() override;

    // Adds the files (paths as bytes) at the end of the list, each calculated as it comes.
    void AddFiles(const std::vector<std::string> &paths);
    // The files in the list's order.
    const std::vector<std::string> &Files() const { return m_files; }

    // The commands, as the buttons and keys give them.
    void ChooseFilesToAdd();
    void RemoveChosenRows();
    void MoveChosenRow(int step); // -1 up, +1 down
    void OpenChosenRow();
    void WritePdf();
    void Print();
    void WriteCsv();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void CreateShortcuts();
    void ConnectSignals();
    // The numbering as the fields hold it, and the same once it is usable (none, the problem
    // shown and its field focused, when it is not).
    BookNumbering TypedNumbering() const;
    std::optional<BookNumbering> NumberingOrProblem();
    // Reads and calculates every file again and makes the book of them; the rows follow what
    // was read, and files that could no longer be read are reported. None when the numbering
    // is refused, the list is empty or the work was abandoned.
    std::optional<Book> MakeBookOfFiles();
    // Runs `calculate` for each of `count` files, the progress shown, the window still answering.
    void CalculateEach(std::size_t count, const std::function<void(std::size_t)> &calculate);
    void RenumberRows();
    void FillTable();
    void FillRow(int row);
    void ShowCounts();
    void SetBusy(bool busy);
    void SelectRow(int row);
    int ChosenRow() const;

    OpenInMainWindow m_openInMainWindow;
    std::vector<std::string> m_files;   // paths as bytes, in the book's order
    std::vector<BookSummaryRow> m_rows; // one per file
    BookNumbering m_shownNumbering;     // the numbering the page column shows
    bool m_busy = false;
    bool m_abandoned = false; // closed while calculating: the rest is not calculated

    QLineEdit *firstPageField = nullptr;
    QLineEdit *pageTextField = nullptr;
    QTableWidget *bookTable = nullptr;
    QLabel *countsLabel = nullptr;
    QProgressBar *progressBar = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *removeButton = nullptr;
    QPushButton *upButton = nullptr;
    QPushButton *downButton = nullptr;
    QPushButton *pdfButton = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *csvButton = nullptr;
    QPushButton *closeButton = nullptr;
};

// The local files a drop carries, as path bytes, in the drop's order.
std::vector<std::string> DroppedLocalFiles(const QMimeData &data);

} // namespace korvane
