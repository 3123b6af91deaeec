// The calculation book's window, opened from the main window's 計算書一括: files added
// through the file dialog and by dropping, the rows and their page numbers, the list's order,
// a case opened in the main window, the numbering refused with core's message, and the
// outputs held to korvane-calc --book and --book-csv for the same files and day.

#include "UiTestSupport.h"

#include "sheet/BookPages.h"
#include "sheet/BookSummary.h"
#include "sheet/qt/TodayDate.h"
#include "tests/PdfTestSupport.h"
#include "ui/book/BookWindow.h"
#include "ui/files/DesignCaseFiles.h"
#include "ui/main/ProgramWindows.h"
#include "ui/result/PrinterChoice.h"

#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>

#include <deque>

using namespace korvane;
using namespace korvane::testing;

namespace {

const QString kCases = QStringLiteral(KORVANE_GOLDEN_CASES);

std::string CasePath(const char *name) {
    return (kCases + QLatin1Char('/') + QLatin1String(name)).toStdString();
}

// Answers the modal dialogs in turn, each with its own step; records their classes.
class DialogAnswers {
public:
    using Step = std::function<int(QDialog &)>;
    explicit DialogAnswers(std::deque<Step> steps) : m_steps(std::move(steps)) {
        m_previous = SetModalHandler([this](QDialog &dialog) {
            shown << QString::fromLatin1(dialog.metaObject()->className());
            if (m_steps.empty()) {
                dialog.reject();
                return int(QDialog::Rejected);
            }
            const Step step = m_steps.front();
            m_steps.pop_front();
            return step(dialog);
        });
    }
    ~DialogAnswers() { SetModalHandler(m_previous); }
    QStringList shown;

private:
    std::deque<Step> m_steps;
    ModalHandler m_previous;
};

// A save dialog answered with `path`; what it proposed is kept in `proposed`.
DialogAnswers::Step SaveAs(const QString &path, QString *proposed = nullptr) {
    return [path, proposed](QDialog &dialog) {
        auto &files = dynamic_cast<QFileDialog &>(dialog);
        if (proposed)
            *proposed = QFileInfo(files.selectedFiles().value(0)).fileName();
        files.selectFile(path);
        return int(QDialog::Accepted);
    };
}

QByteArray Contents(const QString &path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// What korvane-calc writes to standard output for the arguments.
QByteArray CalcOutput(QStringList arguments) {
    QProcess calc;
    calc.start(QStringLiteral(KORVANE_CALC), arguments);
    calc.waitForFinished(60000);
    return calc.readAllStandardOutput();
}

QStringList Arguments(const std::vector<std::string> &files) {
    QStringList arguments;
    for (const std::string &file : files)
        arguments << QString::fromStdString(file);
    return arguments;
}

QStringList RowTexts(const QTableWidget &table, int row) {
    QStringList texts;
    for (int column = 0; column < table.columnCount(); ++column)
        texts << (table.item(row, column) ? table.item(row, column)->text() : QString());
    return texts;
}

QStringList Texts(const std::vector<std::string> &cells) {
    QStringList texts;
    for (const std::string &cell : cells)
        texts << QString::fromStdString(cell);
    return texts;
}

// The rows core gives for the files, numbered as `numbering` says.
std::vector<QStringList> CoreRows(const std::vector<std::string> &files,
                                  const BookNumbering &numbering = {}) {
    std::vector<BookCase> cases;
    for (const std::string &file : files)
        cases.push_back(CalculateBookCase(ReadBookFile(file)));
    BookOptions options;
    options.numbering = numbering;
    const Book book = MakeBook(std::move(cases), options);
    std::vector<QStringList> rows;
    for (const BookSummaryRow &row : book.rows)
        rows.push_back(Texts(BookSummaryCells(row, numbering, 2)));
    return rows;
}

} // namespace

class BookWindowTest : public QObject {
    Q_OBJECT
    TemporaryAppData m_appData;
    std::unique_ptr<ProgramWindows> m_windows;
    BookWindow *m_book = nullptr;

    QTableWidget *Table() const { return Widget<QTableWidget>(*m_book, "bookTable"); }
    void Click(const char *button) { Widget<QPushButton>(*m_book, button)->click(); }

private slots:
    void init();
    void cleanup();
    void bookButtonOpensOneWindowWithItsHint();
    void filesChosenTogetherInTheDialogBecomeRows();
    void droppedFilesAreAdded();
    void keysAndButtonsReorderAndRemove();
    void numberingFollowsTheFieldsAndIsRefusedWithItsMessage();
    void rowOpensItsCaseInTheMainWindow();
    void csvAndPdfAreKorvaneCalcs();
    void printedPagesAreTheBooksPages();
    void fileRemovedAfterAddingIsReportedWhenTheBookIsMade();
    void nothingToMakeWithoutFiles();
    void escapeCloses();
};

void BookWindowTest::init() {
    SplashMilliseconds() = 0;
    // The notice of a first start is answered as the user would.
    ModalRecorder notices;
    m_windows = CreateProgramWindows();
    MainWindow &form = *m_windows->mainWindow;
    form.InitialIdle();
    form.show();
    MessageRecorder messages;
    QTest::mouseClick(Widget<QPushButton>(form, "bookButton"), Qt::LeftButton);
    QCOMPARE(messages.texts, QStringList());
    m_book = qobject_cast<BookWindow *>(m_windows->book.get());
    QVERIFY(m_book);
    QVERIFY(QTest::qWaitForWindowActive(m_book));
}

void BookWindowTest::cleanup() {
    FixToday({});
    m_book = nullptr;
    m_windows.reset();
}

void BookWindowTest::bookButtonOpensOneWindowWithItsHint() {
    QPushButton *button = Widget<QPushButton>(*m_windows->mainWindow, "bookButton");
    QCOMPARE(button->text(), QStringLiteral("計算書一括"));
    QCOMPARE(button->geometry(), QRect(550, 289, 80, 28));
    QCOMPARE(button->toolTip(), QString());
    QVERIFY(button->statusTip().contains(QStringLiteral("一冊")));
    QVERIFY(m_book->isVisible());
    QCOMPARE(m_book->windowTitle(), QStringLiteral("Korvane for Win [ 計算書一括 ]"));
    m_book->AddFiles({CasePath("default.fdt")});
    m_book->close();
    QTest::mouseClick(button, Qt::LeftButton);
    // The same window again, with the list it had.
    QCOMPARE(m_windows->book.get(), static_cast<QWidget *>(m_book));
    QVERIFY(m_book->isVisible());
    QCOMPARE(Table()->rowCount(), 1);
}

void BookWindowTest::filesChosenTogetherInTheDialogBecomeRows() {
    const std::vector<std::string> files = {CasePath("shoring_one_row.fdt"),
                                            CasePath("refused_negative_other_load.fdt"),
                                            CasePath("fails_every_check.fdt")};
    QStringList filters;
    DialogAnswers answers({[&](QDialog &dialog) {
        auto &chooser = dynamic_cast<QFileDialog &>(dialog);
        filters = chooser.nameFilters();
        chooser.setDirectory(kCases);
        // Typed as the user types several names into the dialog's name field.
        chooser.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("\"shoring_one_row.fdt\" \"refused_negative_other_load.fdt\" "
                                     "\"fails_every_check.fdt\""));
        dialog.accept(); // QFileDialog's own accept: it checks the typed files
        return dialog.result();
    }});
    MessageRecorder messages;
    Click("addButton");
    QCOMPARE(answers.shown, QStringList{QStringLiteral("QFileDialog")});
    QCOMPARE(filters.value(0), QStringLiteral("データファイル(*.fdt)"));
    QCOMPARE(messages.texts, QStringList());
    QCOMPARE(m_book->Files(), files);
    // Core's rows, the sheets numbered after the one summary page: 2, none, 3.
    const std::vector<QStringList> expected = CoreRows(files);
    QCOMPARE(Table()->rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(RowTexts(*Table(), row), expected[std::size_t(row)]);
    QCOMPARE(Table()->item(0, 0)->text(), QStringLiteral("－２－"));
    QCOMPARE(Table()->item(1, 0)->text(), QString());
    QCOMPARE(Table()->item(2, 0)->text(), QStringLiteral("－３－"));
    QCOMPARE(Widget<QLabel>(*m_book, "countsLabel")->text(),
             QString::fromStdString(BookCountsText({2, 1, 1, 0})));
    // The work is over: no progress left on screen, every command back.
    QVERIFY(Widget<QProgressBar>(*m_book, "progressBar")->isHidden());
    QVERIFY(Widget<QPushButton>(*m_book, "pdfButton")->isEnabled());
}

void BookWindowTest::droppedFilesAreAdded() {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(kCases + QStringLiteral("/light_concrete_1.fdt")),
                  QUrl::fromLocalFile(kCases + QStringLiteral("/light_concrete_2.fdt")),
                  QUrl(QStringLiteral("https://example.org/remote.fdt"))});
    const QPoint middle = m_book->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_book, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_book, &drop);
    QTRY_COMPARE(m_book->Files(), (std::vector<std::string>{CasePath("light_concrete_1.fdt"),
                                                            CasePath("light_concrete_2.fdt")}));
    QCOMPARE(Table()->rowCount(), 2);
}

void BookWindowTest::keysAndButtonsReorderAndRemove() {
    const std::string a = CasePath("default.fdt"), b = CasePath("other_load.fdt"),
                      c = CasePath("px100l.fdt");
    m_book->AddFiles({a, b, c});
    QTableWidget *table = Table();
    table->setFocus();
    table->selectRow(0);
    QTest::keyClick(table, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(m_book->Files(), (std::vector<std::string>{b, a, c}));
    Click("downButton");
    QCOMPARE(m_book->Files(), (std::vector<std::string>{b, c, a}));
    QTest::keyClick(table, Qt::Key_Up, Qt::ControlModifier);
    Click("upButton");
    QCOMPARE(m_book->Files(), (std::vector<std::string>{a, b, c}));
    Click("upButton"); // the first row stays first
    QCOMPARE(m_book->Files(), (std::vector<std::string>{a, b, c}));
    // Each row keeps its case; the pages follow the new order.
    QCOMPARE(RowTexts(*table, 1), CoreRows({a, b, c})[1]);
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(m_book->Files(), (std::vector<std::string>{b, c}));
    QCOMPARE(RowTexts(*table, 0), CoreRows({b, c})[0]);
    table->selectRow(1);
    Click("removeButton");
    QCOMPARE(m_book->Files(), std::vector<std::string>{b});
    QCOMPARE(table->rowCount(), 1);
}

void BookWindowTest::numberingFollowsTheFieldsAndIsRefusedWithItsMessage() {
    const std::vector<std::string> files = {CasePath("default.fdt"), CasePath("other_load.fdt")};
    m_book->AddFiles(files);
    auto *firstPage = Widget<QLineEdit>(*m_book, "firstPageField");
    auto *pattern = Widget<QLineEdit>(*m_book, "pageTextField");
    QCOMPARE(pattern->text(), QStringLiteral("－N－"));
    QCOMPARE(firstPage->text(), QStringLiteral("1"));
    firstPage->setText(QStringLiteral("12"));
    pattern->setText(QStringLiteral("S-N"));
    const BookNumbering typed{12, "S-N"};
    QCOMPARE(RowTexts(*Table(), 1), CoreRows(files, typed)[1]);
    QCOMPARE(Table()->item(1, 0)->text(), QStringLiteral("S-１４"));

    struct Refusal {
        QString firstPage, pattern;
        QLineEdit *focused;
    };
    for (const Refusal &refusal : {Refusal{QStringLiteral("0"), QStringLiteral("－N－"), firstPage},
                                   Refusal{QString(), QStringLiteral("－N－"), firstPage},
                                   Refusal{QStringLiteral("3"), QStringLiteral("頁"), pattern}}) {
        firstPage->setText(refusal.firstPage);
        pattern->setText(refusal.pattern);
        const QString shownPage = Table()->item(1, 0)->text();
        MessageRecorder messages;
        DialogAnswers answers({});
        for (const char *button : {"pdfButton", "printButton", "csvButton"})
            Click(button);
        const BookNumbering numbering{refusal.firstPage.toInt(), refusal.pattern.toStdString()};
        const QString problem = QString::fromStdString(NumberingProblem(numbering).value());
        QCOMPARE(messages.texts, QStringList(3, problem));
        QCOMPARE(answers.shown, QStringList()); // no save or print dialog
        QCOMPARE(QApplication::focusWidget(), refusal.focused);
        // The page column keeps the last usable numbering.
        QCOMPARE(Table()->item(1, 0)->text(), shownPage);
    }
}

void BookWindowTest::rowOpensItsCaseInTheMainWindow() {
    MainWindow &form = *m_windows->mainWindow;
    m_book->AddFiles({CasePath("default.fdt"), CasePath("shoring_two_rows.fdt")});
    MessageRecorder messages;
    const QRect second = Table()->visualRect(Table()->model()->index(1, 1));
    // A double click: the press that selects the row, then the second click.
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, {}, second.center());
    QVERIFY2(form.windowTitle().contains(QStringLiteral("shoring_two_rows.fdt")),
             qPrintable(form.windowTitle()));
    QCOMPARE(m_windows->caseFiles->lastOpenName,
             QString::fromStdString(CasePath("shoring_two_rows.fdt")));
    // The main window now shows that case, as opening the file there would.
    const DesignCase opened = form.ReadCase();
    const auto calculated = CalculateBookCase(ReadBookFile(CasePath("shoring_two_rows.fdt")));
    QCOMPARE(opened.shoringCode, calculated.fileCase->record.shoringCode);

    Table()->selectRow(0);
    Table()->setFocus();
    QTest::keyClick(Table(), Qt::Key_Return);
    QVERIFY2(form.windowTitle().contains(QStringLiteral("default.fdt")),
             qPrintable(form.windowTitle()));
    QCOMPARE(messages.texts, QStringList());

    // A file that ends early: the open command's message of what it did not give shows.
    QTemporaryDir dir;
    const QString shortFile = dir.filePath(QStringLiteral("short.fdt"));
    QFile source(kCases + QStringLiteral("/default.fdt"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QFile cut(shortFile);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    for (int line = 0; line < 10; ++line)
        cut.write(source.readLine());
    cut.close();
    m_book->AddFiles({shortFile.toStdString()});
    Table()->selectRow(2);
    QTest::keyClick(Table(), Qt::Key_Enter);
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY2(messages.texts.first().contains(QStringLiteral("10 行で終わっています")),
             qPrintable(messages.texts.first()));
}

void BookWindowTest::csvAndPdfAreKorvaneCalcs() {
    FixToday(QDate(2026, 12, 1));
    const std::vector<std::string> files = {CasePath("light_concrete_1.fdt"),
                                            CasePath("refused_negative_other_load.fdt"),
                                            CasePath("fails_every_check.fdt")};
    m_book->AddFiles(files);
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("book.csv"));
    const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
    QString proposedCsv, proposedPdf;
    DialogAnswers answers({SaveAs(csv, &proposedCsv), SaveAs(pdf, &proposedPdf)});
    MessageRecorder messages;
    Click("csvButton");
    Click("pdfButton");
    QCOMPARE(messages.texts, QStringList());
    QCOMPARE(answers.shown, QStringList(2, QStringLiteral("QFileDialog")));
    // Named after the book's project title: the first title a case shows.
    QCOMPARE(proposedCsv, QStringLiteral("集合住宅 A棟.csv"));
    QCOMPARE(proposedPdf, QStringLiteral("集合住宅 A棟.pdf"));

    const QByteArray written = Contents(csv);
    QVERIFY(written.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(written,
             CalcOutput(QStringList{QStringLiteral("--book-csv"), QStringLiteral("-"),
                                    QStringLiteral("--date"), QStringLiteral("2026/12/01")} +
                        Arguments(files)));

    QTemporaryDir calcDir;
    const QString calcPdf = calcDir.filePath(QStringLiteral("calc.pdf"));
    CalcOutput(QStringList{QStringLiteral("--book"), calcPdf, QStringLiteral("--date"),
                           QString::fromStdString(TodayShortDate())} +
               Arguments(files));
    using namespace korvane::test;
    QCOMPARE(PdfPageCount(pdf.toStdString()), 3); // the summary and two sheets
    QCOMPARE(PdfText(pdf.toStdString()), PdfText(calcPdf.toStdString()));
    QCOMPARE(ArchivalFaults(pdf.toStdString()), std::vector<std::string>{});
    QCOMPARE(PdfInfoField(pdf.toStdString(), "Title"), std::string("集合住宅 A棟"));
}

void BookWindowTest::printedPagesAreTheBooksPages() {
    FixToday(QDate(2026, 12, 1));
    const std::vector<std::string> files = {CasePath("other_load.fdt"),
                                            CasePath("shoring_one_row.fdt")};
    m_book->AddFiles(files);
    QTemporaryDir dir;
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    const PrinterChoice previous = SetPrinterChoice([&](QPrinter &printer, QWidget *) {
        printer.setOutputFileName(printed);
        return true;
    });
    MessageRecorder messages;
    Click("printButton");
    SetPrinterChoice(previous);
    QCOMPARE(messages.texts, QStringList());

    const QString filed = dir.filePath(QStringLiteral("filed.pdf"));
    {
        DialogAnswers cancelled({});
        Click("pdfButton");
    }
    QVERIFY(!QFile::exists(filed));
    DialogAnswers answers({SaveAs(filed)});
    Click("pdfButton");
    using namespace korvane::test;
    QCOMPARE(PdfPageCount(printed.toStdString()), 3);
    QCOMPARE(PdfText(printed.toStdString()), PdfText(filed.toStdString()));
    QCOMPARE(ArchivalFaults(printed.toStdString()), std::vector<std::string>{});
    QVERIFY(PdfText(printed.toStdString(), 3).find("－３－") != std::string::npos);
}

void BookWindowTest::fileRemovedAfterAddingIsReportedWhenTheBookIsMade() {
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("kept.fdt"));
    const QString removed = dir.filePath(QStringLiteral("removed.fdt"));
    QVERIFY(QFile::copy(kCases + QStringLiteral("/default.fdt"), kept));
    QVERIFY(QFile::copy(kCases + QStringLiteral("/other_load.fdt"), removed));
    const std::vector<std::string> files = {removed.toStdString(), kept.toStdString()};
    m_book->AddFiles(files);
    QCOMPARE(Table()->item(0, 0)->text(), QStringLiteral("－２－"));
    QVERIFY(QFile::remove(removed));

    const QString csv = dir.filePath(QStringLiteral("book.csv"));
    MessageRecorder messages;
    DialogAnswers answers({SaveAs(csv)});
    Click("csvButton");
    // Said once, naming the file; its row says why and has no page; the book is still made.
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY2(messages.texts.first().contains(removed), qPrintable(messages.texts.first()));
    const std::vector<QStringList> expected = CoreRows(files);
    QCOMPARE(RowTexts(*Table(), 0), expected[0]);
    QCOMPARE(Table()->item(0, 0)->text(), QString());
    QCOMPARE(Table()->item(1, 0)->text(), QStringLiteral("－２－"));
    const QByteArray written = Contents(csv);
    QVERIFY2(written.contains(removed.toUtf8()) && written.contains("未計算"), written.constData());

    // Made again, it is not said again: its row tells it.
    messages.texts.clear();
    DialogAnswers again({SaveAs(csv)});
    Click("csvButton");
    QCOMPARE(messages.texts, QStringList());
}

void BookWindowTest::nothingToMakeWithoutFiles() {
    MessageRecorder messages;
    DialogAnswers answers({});
    Click("pdfButton");
    QCOMPARE(messages.texts.size(), 1);
    QCOMPARE(answers.shown, QStringList());
    QCOMPARE(QApplication::focusWidget(), Widget<QPushButton>(*m_book, "addButton"));
}

void BookWindowTest::escapeCloses() {
    Table()->setFocus();
    QTest::keyClick(Table(), Qt::Key_Escape);
    QVERIFY(!m_book->isVisible());
}

KORVANE_UI_TEST_MAIN(BookWindowTest)
#include "tst_book_window.moc"
