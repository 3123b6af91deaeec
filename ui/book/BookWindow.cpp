#include "ui/book/BookWindow.h"

#include "core/DeckComparisonText.h"
#include "sheet/BookSummary.h"
#include "sheet/qt/BookPdf.h"
#include "sheet/qt/TodayDate.h"
#include "ui/Controls.h"
#include "ui/GuardedRun.h"
#include "ui/Look.h"
#include "ui/MessageSeam.h"
#include "ui/ProgramModule.h"
#include "ui/WindowTitle.h"
#include "ui/book/BookPrinting.h"
#include "ui/files/FileDialogs.h"
#include "ui/result/BusyNotice.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

namespace korvane {

namespace {

constexpr int kTextPixelSize = 13;
constexpr int kRowHeight = 20;
constexpr int kColumnPadding = 8; // beside the widest text of a column
// The widest a column starts: a long path or reason is shortened in its middle (the whole
// text is the cell's tip) so that the figures stay in view.
constexpr int kWidestColumn = 300;
const QSize kPreferredSize{1180, 560};
// Room for the window manager's title bar and borders round the window.
const QSize kWindowFrameAllowance{16, 48};
const QColor kFailingRed{204, 0, 0};
const QColor kNotCalculatedGrey{96, 96, 96};
const QColor kSelectionBlue{196, 220, 244};

const QString kPdfFilter = QStringLiteral("PDF ファイル (*.pdf)");
const QString kCsvFilter = QStringLiteral("CSV ファイル (*.csv)");

QString Text(const std::string &text) {
    return QString::fromStdString(text);
}

std::string PathBytes(const QString &path) {
    return QFile::encodeName(path).toStdString();
}

// The folders the dialogs open in: where the user last chose files of that kind, or home.
QString &AddFolder() {
    static QString folder = QDir::homePath();
    return folder;
}

QString &OutputFolder() {
    static QString folder = QDir::homePath();
    return folder;
}

// The name the output dialogs propose: the book's project title, or the summary's name when
// the cases have none; without the characters a file name cannot hold.
QString ProposedName(const Book &book, const QString &suffix) {
    QString name = Text(book.options.projectTitle).trimmed();
    if (name.isEmpty())
        name = QString::fromUtf8(kBookSummaryTitle);
    for (QChar &character : name)
        if (QStringLiteral("\\/:*?\"<>|").contains(character) || character.unicode() < 0x20)
            character = QLatin1Char('_');
    return name + QLatin1Char('.') + suffix;
}

// Asks where to write an output of the book; the chosen path, or empty when cancelled.
QString ChooseOutputFile(QWidget *parent, const QString &title, const QString &filter,
                         const QString &suffix, const QString &proposedName) {
    const std::unique_ptr<QFileDialog> dialog(
        MakeFileDialog(parent, QFileDialog::AcceptSave, {filter}, suffix));
    dialog->setWindowTitle(title);
    dialog->setDirectory(OutputFolder());
    dialog->selectFile(proposedName);
    const QString chosen = ChosenFile(*dialog);
    if (!chosen.isEmpty())
        OutputFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

// The book's printing, from the printing module, loaded when the user first prints (built
// into the program on Windows).
const BookPrinting &Printing() {
#if defined(_WIN32)
    return *korvane_book_printing();
#else
    return ProgramModuleTable<BookPrinting>(kPrintingModule, kBookPrintingEntry);
#endif
}

QPushButton *NewButton(const QString &caption, QWidget *parent) {
    auto *button = new QPushButton(caption, parent);
    // Return on the list opens the case; no button may catch it first.
    button->setAutoDefault(false);
    button->setMinimumWidth(88);
    return button;
}

QLineEdit *NewField(const QString &text, int width, QWidget *parent) {
    auto *field = new QLineEdit(text, parent);
    field->setFixedWidth(width);
    // A dropped file goes to the window's list, not into the field as its path.
    field->setAcceptDrops(false);
    return field;
}

QLabel *NewBuddyLabel(const QString &caption, QWidget *buddy, QWidget *parent) {
    auto *label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

bool IsCtrlArrow(const QKeyEvent &key, int arrow) {
    return key.key() == arrow && (key.modifiers() & Qt::ControlModifier);
}

} // namespace

std::vector<std::string> DroppedLocalFiles(const QMimeData &data) {
    std::vector<std::string> files;
    if (!data.hasUrls())
        return files;
    for (const QUrl &url : data.urls()) {
        if (!url.isLocalFile())
            continue;
        // The path's bytes as the URL carries them, so that a name that is not UTF-8 survives.
        const QByteArray bytes =
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        if (!bytes.isEmpty())
            files.push_back(bytes.toStdString());
    }
    return files;
}

BookWindow::BookWindow(OpenInMainWindow openInMainWindow, QWidget *parent)
    : QWidget(parent, Qt::Window), m_openInMainWindow(std::move(openInMainWindow)) {
    setWindowTitle(WindowTitleOf(QStringLiteral("計算書一括")));
    setAcceptDrops(true);
    CreateControls();
    NameObjects({{firstPageField, "firstPageField"},
                 {pageTextField, "pageTextField"},
                 {bookTable, "bookTable"},
                 {countsLabel, "countsLabel"},
                 {progressBar, "progressBar"},
                 {addButton, "addButton"},
                 {removeButton, "removeButton"},
                 {upButton, "upButton"},
                 {downButton, "downButton"},
                 {pdfButton, "pdfButton"},
                 {printButton, "printButton"},
                 {csvButton, "csvButton"},
                 {closeButton, "closeButton"}});
    CreateShortcuts();
    ConnectSignals();
    FillTable();
    ShowCounts();
    const QSize room = QGuiApplication::primaryScreen()->availableSize() - kWindowFrameAllowance;
    resize(kPreferredSize.boundedTo(room));
    // A new book starts with its files.
    addButton->setFocus();
}

BookWindow::~BookWindow() = default;

void BookWindow::CreateControls() {
    SetBackground(*this, kWindowGrey);
    setFont(WindowFont(kTextPixelSize));
    auto *layout = new QVBoxLayout(this);

    const BookNumbering defaults;
    firstPageField = NewField(QString::number(defaults.firstPage), 64, this);
    firstPageField->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,5}")), firstPageField));
    firstPageField->setAttribute(Qt::WA_InputMethodEnabled, false);
    pageTextField = NewField(Text(defaults.pattern), 140, this);
    auto *numbering = new QHBoxLayout;
    numbering->addWidget(
        NewBuddyLabel(QStringLiteral("最初のページ番号(&S):"), firstPageField, this));
    numbering->addWidget(firstPageField);
    numbering->addSpacing(16);
    numbering->addWidget(
        NewBuddyLabel(QStringLiteral("ページ番号の書式(&T):"), pageTextField, this));
    numbering->addWidget(pageTextField);
    numbering->addWidget(new QLabel(QStringLiteral("(N が全角数字のページ番号になります)"), this));
    numbering->addStretch();

    bookTable = new QTableWidget(this);
    bookTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    bookTable->setSelectionMode(QAbstractItemView::SingleSelection);
    bookTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bookTable->setTabKeyNavigation(false);
    bookTable->setTextElideMode(Qt::ElideMiddle);
    bookTable->setWordWrap(false); // a path would break at its slashes
    bookTable->verticalHeader()->hide();
    bookTable->verticalHeader()->setDefaultSectionSize(kRowHeight);
    bookTable->installEventFilter(this);
    bookTable->setItemDelegate(new KeepTextColourDelegate(bookTable));
    QPalette selection = bookTable->palette();
    selection.setColor(QPalette::Highlight, kSelectionBlue);
    selection.setColor(QPalette::HighlightedText, Qt::black);
    bookTable->setPalette(selection);
    auto *listLabel = NewBuddyLabel(
        QStringLiteral("計算書にする保存データ(&L)　ダブルクリックまたは Enter でメイン画面に"
                       "読み込みます。ファイルはこの画面にドロップしても加えられます。"),
        bookTable, this);

    countsLabel = new QLabel(this);
    progressBar = new QProgressBar(this);
    progressBar->setFormat(QStringLiteral("%v / %m 件"));
    progressBar->setMaximumWidth(240);
    progressBar->hide();
    auto *status = new QHBoxLayout;
    status->addWidget(countsLabel);
    status->addStretch();
    status->addWidget(progressBar);

    addButton = NewButton(QStringLiteral("追加(&A)..."), this);
    removeButton = NewButton(QStringLiteral("削除(&D)"), this);
    upButton = NewButton(QStringLiteral("上へ(&U)"), this);
    downButton = NewButton(QStringLiteral("下へ(&N)"), this);
    pdfButton = NewButton(QStringLiteral("PDF出力(&F)..."), this);
    printButton = NewButton(QStringLiteral("印刷(&P)..."), this);
    csvButton = NewButton(QStringLiteral("CSV出力(&C)..."), this);
    closeButton = NewButton(QStringLiteral("閉じる"), this);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {addButton, removeButton, upButton, downButton})
        buttons->addWidget(button);
    buttons->addStretch();
    for (QPushButton *button : {pdfButton, printButton, csvButton, closeButton})
        buttons->addWidget(button);

    layout->addLayout(numbering);
    layout->addWidget(listLabel);
    layout->addWidget(bookTable);
    layout->addLayout(status);
    layout->addLayout(buttons);
}

void BookWindow::CreateShortcuts() {
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void BookWindow::ConnectSignals() {
    connect(addButton, &QPushButton::clicked, this, &BookWindow::ChooseFilesToAdd);
    connect(removeButton, &QPushButton::clicked, this, &BookWindow::RemoveChosenRows);
    connect(upButton, &QPushButton::clicked, this, [this] { MoveChosenRow(-1); });
    connect(downButton, &QPushButton::clicked, this, [this] { MoveChosenRow(+1); });
    connect(pdfButton, &QPushButton::clicked, this, &BookWindow::WritePdf);
    connect(printButton, &QPushButton::clicked, this, &BookWindow::Print);
    connect(csvButton, &QPushButton::clicked, this, &BookWindow::WriteCsv);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(bookTable, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        SelectRow(row);
        OpenChosenRow();
    });
    // The page column follows the numbering as it is typed, once it is usable.
    for (QLineEdit *field : {firstPageField, pageTextField})
        connect(field, &QLineEdit::textChanged, this, [this] {
            const BookNumbering typed = TypedNumbering();
            if (NumberingProblem(typed))
                return;
            m_shownNumbering = typed;
            RenumberRows();
            FillTable();
        });
}

bool BookWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == bookTable && event->type() == QEvent::KeyPress && !m_busy) {
        const auto &key = *static_cast<QKeyEvent *>(event);
        if (key.key() == Qt::Key_Delete) {
            RemoveChosenRows();
            return true;
        }
        if (IsCtrlArrow(key, Qt::Key_Up) || IsCtrlArrow(key, Qt::Key_Down)) {
            MoveChosenRow(key.key() == Qt::Key_Up ? -1 : +1);
            return true;
        }
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            OpenChosenRow();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Closing the window while it calculates stops the work after the case in hand.
void BookWindow::closeEvent(QCloseEvent *event) {
    if (m_busy)
        m_abandoned = true;
    QWidget::closeEvent(event);
}

void BookWindow::dragEnterEvent(QDragEnterEvent *event) {
    if (!m_busy && !DroppedLocalFiles(*event->mimeData()).empty())
        event->acceptProposedAction();
}

void BookWindow::dragMoveEvent(QDragMoveEvent *event) {
    if (!m_busy && !DroppedLocalFiles(*event->mimeData()).empty())
        event->acceptProposedAction();
}

void BookWindow::dropEvent(QDropEvent *event) {
    const std::vector<std::string> files = DroppedLocalFiles(*event->mimeData());
    if (m_busy || files.empty())
        return;
    event->acceptProposedAction();
    activateWindow();
    // Added once the drop is over, so that the program the files came from is not kept
    // waiting while they are calculated.
    QTimer::singleShot(0, this, [this, files] { RunGuarded(this, [&] { AddFiles(files); }); });
}

void BookWindow::ChooseFilesToAdd() {
    RunGuarded(this, [this] {
        const std::unique_ptr<QFileDialog> dialog(
            MakeDesignCaseDialog(this, QFileDialog::AcceptOpen));
        dialog->setFileMode(QFileDialog::ExistingFiles);
        dialog->setWindowTitle(QStringLiteral("計算書に加えるデータファイル"));
        dialog->setDirectory(AddFolder());
        const QStringList chosen = ChosenFiles(*dialog);
        if (chosen.isEmpty())
            return;
        AddFolder() = QFileInfo(chosen.constFirst()).absolutePath();
        std::vector<std::string> paths;
        for (const QString &file : chosen)
            paths.push_back(PathBytes(file));
        AddFiles(paths);
    });
}

void BookWindow::AddFiles(const std::vector<std::string> &paths) {
    if (m_busy || paths.empty())
        return;
    const int firstNew = static_cast<int>(m_rows.size());
    // Each row shows as soon as its case is calculated; the pages of the rows above it move
    // on when the summary takes another page, and are all shown again at the end.
    CalculateEach(paths.size(), [&](std::size_t i) {
        m_rows.push_back(SummaryRowOf(CalculateBookCase(ReadBookFile(paths[i]))));
        m_files.push_back(paths[i]);
        RenumberRows();
        bookTable->setRowCount(static_cast<int>(m_rows.size()));
        FillRow(static_cast<int>(m_rows.size()) - 1);
        bookTable->scrollToBottom();
        ShowCounts();
    });
    FillTable();
    if (static_cast<int>(m_rows.size()) > firstNew)
        SelectRow(firstNew);
}

void BookWindow::CalculateEach(std::size_t count,
                               const std::function<void(std::size_t)> &calculate) {
    SetBusy(true);
    progressBar->setRange(0, static_cast<int>(count));
    progressBar->setValue(0);
    progressBar->setVisible(count > 1);
    // Each case is calculated on its own, then the window answers what came meanwhile
    // (painting, moving, a click on the main window); its own commands wait until the end.
    struct EndBusy {
        BookWindow &window;
        ~EndBusy() {
            window.progressBar->hide();
            window.SetBusy(false);
        }
    } endBusy{*this};
    m_abandoned = false;
    for (std::size_t i = 0; i < count && !m_abandoned; ++i) {
        calculate(i);
        progressBar->setValue(static_cast<int>(i + 1));
        QCoreApplication::processEvents();
    }
}

void BookWindow::SetBusy(bool busy) {
    m_busy = busy;
    for (QWidget *control :
         std::initializer_list<QWidget *>{firstPageField, pageTextField, addButton, removeButton,
                                          upButton, downButton, pdfButton, printButton, csvButton})
        control->setEnabled(!busy);
}

void BookWindow::RenumberRows() {
    NumberSheets(m_rows, SummaryPageCount(m_rows.size(), kBookRowsPerSummaryPage),
                 m_shownNumbering);
}

void BookWindow::FillTable() {
    const std::vector<std::string> headings = BookSummaryHeadings();
    const int columns = static_cast<int>(headings.size());
    if (bookTable->columnCount() != columns) {
        bookTable->setColumnCount(columns);
        QStringList texts;
        for (const std::string &heading : headings)
            texts << Text(heading);
        bookTable->setHorizontalHeaderLabels(texts);
    }
    bookTable->setRowCount(static_cast<int>(m_rows.size()));
    for (int row = 0; row < bookTable->rowCount(); ++row)
        FillRow(row);
    bookTable->resizeColumnsToContents();
    for (int column = 0; column < columns; ++column)
        bookTable->setColumnWidth(
            column, std::min(bookTable->columnWidth(column) + kColumnPadding, kWidestColumn));
}

// A failing case in red, one without a sheet in grey, as the deck comparison marks them.
void BookWindow::FillRow(int row) {
    const BookSummaryRow &summary = m_rows[std::size_t(row)];
    const std::vector<std::string> cells =
        BookSummaryCells(summary, m_shownNumbering, kShownUtilisationDecimals);
    const bool calculated = summary.outcome == BookCaseOutcome::calculated;
    const QColor colour = !calculated      ? kNotCalculatedGrey
                          : summary.passes ? QColor(Qt::black)
                                           : kFailingRed;
    const int columns = std::min(bookTable->columnCount(), static_cast<int>(cells.size()));
    for (int column = 0; column < columns; ++column) {
        QTableWidgetItem *item = bookTable->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            bookTable->setItem(row, column, item);
        }
        item->setText(Text(cells[std::size_t(column)]));
        item->setToolTip(item->text());
        item->setForeground(colour);
    }
}

void BookWindow::ShowCounts() {
    countsLabel->setText(Text(BookCountsText(CountCases(m_rows))));
}

int BookWindow::ChosenRow() const {
    const QModelIndexList rows = bookTable->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void BookWindow::SelectRow(int row) {
    if (row < 0 || row >= bookTable->rowCount())
        return;
    bookTable->selectRow(row);
    bookTable->setCurrentCell(row, 0);
}

void BookWindow::RemoveChosenRows() {
    const int row = ChosenRow();
    if (m_busy || row < 0)
        return;
    m_files.erase(m_files.begin() + row);
    m_rows.erase(m_rows.begin() + row);
    RenumberRows();
    FillTable();
    ShowCounts();
    SelectRow(std::min(row, bookTable->rowCount() - 1));
}

void BookWindow::MoveChosenRow(int step) {
    const int row = ChosenRow();
    const int target = row + step;
    if (m_busy || row < 0 || target < 0 || target >= bookTable->rowCount())
        return;
    std::swap(m_files[std::size_t(row)], m_files[std::size_t(target)]);
    std::swap(m_rows[std::size_t(row)], m_rows[std::size_t(target)]);
    RenumberRows();
    FillTable();
    SelectRow(target);
}

void BookWindow::OpenChosenRow() {
    const int row = ChosenRow();
    if (m_busy || row < 0 || !m_openInMainWindow)
        return;
    m_openInMainWindow(m_files[std::size_t(row)]);
}

// An empty first page reads as 0, which the numbering refuses with its message.
BookNumbering BookWindow::TypedNumbering() const {
    BookNumbering numbering;
    numbering.firstPage = firstPageField->text().toInt();
    numbering.pattern = pageTextField->text().toStdString();
    return numbering;
}

std::optional<BookNumbering> BookWindow::NumberingOrProblem() {
    const BookNumbering numbering = TypedNumbering();
    if (const auto problem = NumberingProblem(numbering)) {
        ShowMessage(this, Text(*problem));
        // The first page alone with the usual pattern tells which field is wrong.
        BookNumbering firstPageOnly;
        firstPageOnly.firstPage = numbering.firstPage;
        QLineEdit *field = NumberingProblem(firstPageOnly) ? firstPageField : pageTextField;
        field->setFocus();
        field->selectAll();
        return std::nullopt;
    }
    return numbering;
}

std::optional<Book> BookWindow::MakeBookOfFiles() {
    if (m_busy)
        return std::nullopt;
    const auto numbering = NumberingOrProblem();
    if (!numbering)
        return std::nullopt;
    if (m_files.empty()) {
        ShowMessage(this, QStringLiteral("計算書にする保存データを追加して下さい。"));
        addButton->setFocus();
        return std::nullopt;
    }
    // Read again: a file changed or removed since it was added is taken as it is now.
    const std::vector<std::string> files = m_files;
    std::vector<BookCase> cases;
    cases.reserve(files.size());
    CalculateEach(files.size(), [&](std::size_t i) {
        cases.push_back(CalculateBookCase(ReadBookFile(files[i])));
    });
    if (cases.size() != files.size())
        return std::nullopt; // the window was closed meanwhile
    BookOptions options;
    options.numbering = *numbering;
    options.date = TodayShortDate();
    Book book = MakeBook(std::move(cases), std::move(options));

    // The files that were read when they were added and are no longer readable are said.
    QStringList lost;
    for (std::size_t i = 0; i < book.rows.size() && i < m_rows.size(); ++i)
        if (book.rows[i].outcome == BookCaseOutcome::unreadable &&
            m_rows[i].outcome != BookCaseOutcome::unreadable)
            lost << Text(book.rows[i].reason);
    m_rows = book.rows;
    m_shownNumbering = *numbering;
    FillTable();
    ShowCounts();
    if (!lost.isEmpty())
        ShowMessage(this, QStringLiteral("追加した後に読めなくなったファイルがあります。計算書には"
                                         "その理由を記した行だけが入ります。\n\n") +
                              lost.join(QLatin1Char('\n')));
    return book;
}

void BookWindow::WritePdf() {
    RunGuarded(this, [this] {
        const std::optional<Book> book = MakeBookOfFiles();
        if (!book)
            return;
        const QString path =
            ChooseOutputFile(this, QStringLiteral("PDF出力"), kPdfFilter, QStringLiteral("pdf"),
                             ProposedName(*book, QStringLiteral("pdf")));
        if (path.isEmpty())
            return;
        std::string error;
        bool written = false;
        {
            BusyNotice busy(this);
            written = WriteBookPdf(path, *book, error);
        }
        if (!written)
            ShowGeneralError(Text(error), this);
    });
}

void BookWindow::Print() {
    RunGuarded(this, [this] {
        if (const std::optional<Book> book = MakeBookOfFiles())
            Printing().printOnChosenPrinter(this, *book);
    });
}

void BookWindow::WriteCsv() {
    RunGuarded(this, [this] {
        const std::optional<Book> book = MakeBookOfFiles();
        if (!book)
            return;
        const QString path =
            ChooseOutputFile(this, QStringLiteral("CSV出力"), kCsvFilter, QStringLiteral("csv"),
                             ProposedName(*book, QStringLiteral("csv")));
        if (!path.isEmpty())
            WriteWholeFile(path, BookSummaryCsv(*book, TodayCsvDate()));
    });
}

} // namespace korvane
