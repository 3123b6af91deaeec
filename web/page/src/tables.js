// The deck-choice tables (最大スパン表, デッキ比較): the conditions, the table, how taking
// works. A cell or row taken (double-click, Return or 取り込み) goes into the inputs and
// the focus goes to 計　算, as the desktop's does; closing (閉じる, Escape) returns the
// focus to the command that opened the table.
import { $, download, headingRow } from './dom.js';
import { closeOnEscape, showMessage } from './dialogs.js';
import { focusField } from './form.js';
import { drawSpanChart } from './spanChart.js';

// The table shown: which, its rows' count and columns, the cell chosen.
let table = null;

function headingRows(kind, content) {
  return kind === 'span' ? [content.headings] :
    [content.headings.map((h) => h[0]), content.headings.map((h) => h[1])];
}

function fillGrid(app, kind, content) {
  const grid = $('deck-table-grid');
  grid.tHead.replaceChildren(...headingRows(kind, content).map(headingRow));
  grid.tBodies[0].replaceChildren(...content.rows.map((cells, r) => {
    const tr = document.createElement('tr');
    if (r === content.marked) tr.className = 'marked';
    cells.forEach((cell, c) => {
      const td = document.createElement('td');
      td.textContent = typeof cell === 'string' ? cell : cell.text;
      if (cell.failing) td.classList.add('failing');
      td.addEventListener('click', () => selectCell(r, c));
      td.addEventListener('dblclick', () => { selectCell(r, c); takeFromTable(app); });
      tr.append(td);
    });
    return tr;
  }));
}

function showTable(app, kind, content) {
  table = { kind, rows: content.rows.length, columns: content.rows[0]?.length ?? 0,
            row: Math.max(content.marked, 0), column: kind === 'span' ? 2 : 0 };
  $('deck-table-title').textContent = content.title;
  $('deck-table-heading').textContent = content.heading;
  $('deck-table-conditions').textContent = content.conditions.join('\n');
  $('deck-table-note').textContent = content.note;
  fillGrid(app, kind, content);
  $('span-chart').toggleAttribute('hidden', kind !== 'span'); // an SVG element has no .hidden
  if (kind === 'span') drawSpanChart(content.chart);
  $('deck-table').hidden = false;
  selectCell(table.row, table.column);
  $('deck-table-grid').focus();
  document.body.dataset.table = kind;
}

function selectCell(row, column) {
  table.row = Math.min(Math.max(row, 0), table.rows - 1);
  table.column = Math.min(Math.max(column, 0), table.columns - 1);
  const grid = $('deck-table-grid');
  for (const cell of grid.querySelectorAll('td.selected')) cell.classList.remove('selected');
  const chosen = grid.tBodies[0].rows[table.row]?.cells[table.column];
  chosen?.classList.add('selected');
  chosen?.scrollIntoView({ block: 'nearest' });
}

// Closes the table; the focus goes back to the command that opened it.
function closeTable() {
  if (!table) return;
  const opener = table.kind === 'span' ? 'span-table' : 'comparison';
  $('deck-table').hidden = true;
  table = null;
  delete document.body.dataset.table;
  $(opener).focus();
}

// The chosen cell (span table) or row (comparison) into the inputs; the table closes.
async function takeFromTable(app) {
  if (!table) return;
  const { kind, row, column } = table;
  $('deck-table').hidden = true;
  table = null;
  delete document.body.dataset.table;
  $('calculate').focus();
  if (kind === 'span') {
    await app.react(app.form.takeSpanTableCell(row, column));
  } else {
    const taken = JSON.parse(app.form.takeComparisonRow(row));
    await app.react(taken);
    if (taken.note) $('hint-line').textContent = taken.note;
  }
  $('calculate').focus();
  document.body.dataset.taken = `${kind}:${row}:${column}`;
}

async function openTable(app, kind) {
  const date = app.program.today();
  const content = JSON.parse(kind === 'span' ? app.form.spanTable(date) : app.form.comparison(date));
  app.show();
  if (content.precheck) {
    await showMessage(content.precheck.message);
    focusField(content.precheck.field);
    return;
  }
  showTable(app, kind, content);
}

export function installTables(app) {
  $('deck-table-grid').addEventListener('keydown', (e) => {
    if (!table) return;
    const move = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] }[e.key];
    if (move) {
      e.preventDefault();
      selectCell(table.row + move[0], table.column + move[1]);
    } else if (e.key === 'Enter') {
      e.preventDefault();
      takeFromTable(app);
    }
  });
  $('deck-table-take').addEventListener('click', () => takeFromTable(app));
  $('deck-table-close').addEventListener('click', closeTable);
  closeOnEscape($('deck-table'), closeTable);
  $('deck-table-csv').addEventListener('click', () => {
    if (!table) return;
    const bytes = table.kind === 'span' ? app.form.spanTableCsv() : app.form.comparisonCsv();
    download(bytes, `${$('deck-table-title').textContent}.csv`, 'text/csv');
  });
  $('span-table').addEventListener('click', () => openTable(app, 'span'));
  $('comparison').addEventListener('click', () => openTable(app, 'comparison'));
}
