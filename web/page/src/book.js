// 計算書一括: a calculation book of many saved cases. The user adds files (chosen, several at
// once, or dropped onto the book), orders them, and gets one PDF/A file with the summary
// page(s) first and every calculated case's sheet after them, numbered one after the other;
// the same on paper; the summary as CSV. Each file is calculated as it is added, by the
// program's own reader, form and calculation; when the book is made, every file is read
// again, so that a file gone since is reported in its row. A row opened (double-click or
// Return) puts its case into the form as データ読込 does.
import { $, download, headingRow, svgElement } from './dom.js';
import { closeOnEscape, showMessage } from './dialogs.js';
import { writePdf } from './pdf.js';
import { sheetElements } from './sheet.js';

// The files of the book, in the book's order, as the browser gave them (read again when the
// book is made).
const files = [];
let book = null;
let selected = 0;

// The bytes of a chosen file, or why the browser cannot read it; of a file larger than the
// reader's limit, one byte past it (enough for the reader to refuse it).
async function readChosen(app, file) {
  const cap = app.program.dataFileByteCap;
  try {
    const part = file.size > cap ? file.slice(0, cap + 1) : file;
    return { bytes: new Uint8Array(await part.arrayBuffer()) };
  } catch (error) {
    return { failure: app.program.unreadableFileMessage(file.name, error.name, error.message) };
  }
}

const numbering = () => [Number.parseInt($('book-first-page').value, 10) || 0,
                         $('book-pattern').value];

function bodyRow(app, row, index) {
  const tr = document.createElement('tr');
  tr.className = row.outcome;
  if (row.outcome === 'calculated' && !row.passes) tr.classList.add('failing');
  for (const text of row.cells) {
    const td = document.createElement('td');
    td.textContent = text;
    tr.append(td);
  }
  tr.addEventListener('click', () => select(index));
  tr.addEventListener('dblclick', () => { select(index); openSelected(app); });
  return tr;
}

// The summary rows as the book makes them now.
function render(app) {
  const [firstPage, pattern] = numbering();
  const table = JSON.parse(book.table(firstPage, pattern, app.program.today()));
  const grid = $('book-grid');
  if (table.problem) {
    $('book-counts').textContent = table.problem;
    return table;
  }
  $('book-counts').textContent = files.length ? table.counts : '';
  grid.tHead.replaceChildren(headingRow(table.headings));
  grid.tBodies[0].replaceChildren(...table.rows.map((row, i) => bodyRow(app, row, i)));
  select(selected);
  return table;
}

function select(index) {
  selected = Math.min(Math.max(index, 0), Math.max(files.length - 1, 0));
  const rows = $('book-grid').tBodies[0].rows;
  for (const [i, row] of [...rows].entries()) row.classList.toggle('selected', i === selected);
  rows[selected]?.scrollIntoView({ block: 'nearest' });
}

// Adds files at the end, each calculated as it comes; the rows grow as they are calculated.
async function addFiles(app, chosen) {
  const list = [...chosen];
  for (const [i, file] of list.entries()) {
    $('book-progress').textContent = `計算中 ${i + 1} / ${list.length}`;
    const read = await readChosen(app, file);
    if (read.bytes) book.add(file.name, read.bytes); else book.addUnreadable(file.name, read.failure);
    files.push(file);
    if (i % 20 === 19 || i === list.length - 1) {
      render(app);
      await new Promise((resolve) => setTimeout(resolve)); // the page stays responsive
    }
  }
  $('book-progress').textContent = '';
  document.body.dataset.bookRows = String(files.length);
}

function remove(app) {
  if (!files.length) return;
  book.remove(selected);
  files.splice(selected, 1);
  render(app);
  document.body.dataset.bookRows = String(files.length);
}

function move(app, direction) {
  const other = selected + direction;
  if (other < 0 || other >= files.length) return;
  book.move(selected, direction);
  [files[selected], files[other]] = [files[other], files[selected]];
  selected = other;
  render(app);
}

async function openSelected(app) {
  if (!files.length) return;
  await app.openBytes(book.fileBytes(selected), book.fileName(selected));
}

// Every file read again, as it is now on the disk; then the book, or the numbering's problem
// told to the user (null then).
async function madeBook(app) {
  if (!files.length) {
    await showMessage(app.texts.bookEmpty);
    return null;
  }
  for (const [i, file] of files.entries()) {
    const read = await readChosen(app, file);
    if (read.bytes) book.reread(i, read.bytes); else book.rereadFailed(i, read.failure);
  }
  const table = render(app);
  if (table.problem) {
    await showMessage(table.problem);
    $('book-first-page').focus();
    return null;
  }
  return numbering();
}

async function writeBookPdf(app) {
  const made = await madeBook(app);
  if (!made) return;
  const { title, pages } = JSON.parse(book.pages(...made, app.program.today()));
  const { bytes, name } = await writePdf(pages, title);
  download(bytes, name, 'application/pdf');
  document.body.dataset.bookPdfWritten = String(bytes.length);
}

async function writeBookCsv(app) {
  const made = await madeBook(app);
  if (!made) return;
  download(book.csv(...made, app.program.today()), app.texts.bookCsvName, 'text/csv');
}

// The book on paper: every page drawn for the browser's print dialog, A4 without margins.
async function printBook(app) {
  const made = await madeBook(app);
  if (!made) return;
  const { pages } = JSON.parse(book.pages(...made, app.program.today()));
  $('printed-page').replaceChildren(...pages.map((drawLog) => {
    const svg = svgElement('svg', { viewBox: '0 0 4958 7016' });
    svg.replaceChildren(...sheetElements(drawLog, 600));
    const sheet = document.createElement('div');
    sheet.className = 'printed-sheet';
    sheet.append(svg);
    return sheet;
  }));
  document.body.dataset.printingBook = 'true';
  window.addEventListener('afterprint', () => delete document.body.dataset.printingBook, { once: true });
  window.print();
}

function openBook() {
  $('book-view').hidden = false;
  $('book-add').focus();
  document.body.dataset.book = 'shown';
}

function closeBook() {
  $('book-view').hidden = true;
  delete document.body.dataset.book;
  $('book').focus();
}

function bindKeys(app) {
  $('book-grid').addEventListener('keydown', (e) => {
    const direction = { ArrowUp: -1, ArrowDown: 1 }[e.key];
    if (direction && e.ctrlKey) {
      e.preventDefault();
      move(app, direction);
    } else if (direction) {
      e.preventDefault();
      select(selected + direction);
    } else if (e.key === 'Delete') {
      e.preventDefault();
      remove(app);
    } else if (e.key === 'Enter') {
      e.preventDefault();
      openSelected(app);
    }
  });
  closeOnEscape($('book-view'), closeBook);
}

export function installBook(app) {
  book = new app.program.PageBook();
  $('book-pattern').value = app.texts.bookPattern;
  $('book').addEventListener('click', openBook);
  $('book-add').addEventListener('click', () => $('book-files').click());
  $('book-files').addEventListener('change', async (e) => {
    const chosen = [...e.target.files];
    e.target.value = '';
    await addFiles(app, chosen);
  });
  // Files dropped onto the book join it (not the form).
  $('book-view').addEventListener('dragover', (e) => e.preventDefault());
  $('book-view').addEventListener('drop', (e) => {
    e.preventDefault();
    e.stopPropagation();
    addFiles(app, e.dataTransfer.files);
  });
  $('book-remove').addEventListener('click', () => remove(app));
  $('book-up').addEventListener('click', () => move(app, -1));
  $('book-down').addEventListener('click', () => move(app, 1));
  for (const field of ['book-first-page', 'book-pattern'])
    $(field).addEventListener('change', () => render(app));
  $('book-pdf').addEventListener('click', () => writeBookPdf(app));
  $('book-paper').addEventListener('click', () => printBook(app));
  $('book-csv').addEventListener('click', () => writeBookCsv(app));
  $('book-close').addEventListener('click', closeBook);
  bindKeys(app);
  render(app);
}
