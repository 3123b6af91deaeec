// The sheet: 計　算 draws the sheet of the case the form shows, as the result window shows
// it; 印　刷 writes its printed page as a PDF/A file, 用紙に印刷 and the browser's own print
// give that page alone on A4. The sheet belongs to the case it was calculated for: as soon
// as the form says the inputs have changed (any input, a case opened, a refused 計　算), the
// sheet is taken away, and nothing of it can be printed.
import { $, download, svgElement } from './dom.js';
import { showMessage } from './dialogs.js';
import { check, focusField } from './form.js';
import { writePdf } from './pdf.js';

// The sheet font's ascent over its em: the distance from a text cell's top to its baseline.
const fontAscent = 1802 / 2048;
const pixelSize = (points, dpi) => Math.floor((points * dpi * 2 + 72) / 144);

// The drawing steps (JSON lines) as SVG elements, texts as <text> with their cell tops
// where the desktop's stand, at `dpi` for the font size.
export function sheetElements(drawLog, dpi) {
  const items = [];
  for (const line of drawLog.split('\n')) {
    if (!line) continue;
    const step = JSON.parse(line);
    if (step.op === 'text') {
      const size = pixelSize(step.size, dpi);
      items.push(svgElement('text', {
        x: step.x, y: step.y + Math.round(size * fontAscent), 'font-size': size, fill: step.color,
        'xml:space': 'preserve',
      }, step.text));
    } else if (step.op === 'line') {
      const offset = step.width % 2 === 1 || step.width === 0 ? 0.5 : 0;
      items.push(svgElement('line', {
        x1: step.x + offset, y1: step.y + offset, x2: step.x2 + offset, y2: step.y2 + offset,
        stroke: step.color, 'stroke-width': Math.max(step.width, 1),
      }));
    } else if (step.op === 'rect' || step.op === 'fillrect') {
      // The outline runs through the pixels x..x2 and y..y2, as the desktop draws it; a
      // filled rectangle covers x..x2-1 and y..y2-1.
      const filled = step.op === 'fillrect';
      const attributes = {
        x: filled ? step.x : step.x + 0.5, y: filled ? step.y : step.y + 0.5,
        width: step.x2 - step.x, height: step.y2 - step.y, fill: filled ? step.color : 'none',
      };
      if (!filled) attributes.stroke = step.color;
      items.push(svgElement('rect', attributes));
    }
  }
  return items;
}

function drawSheet(drawLog) {
  const background = svgElement('rect', { width: 570, height: 670, fill: '#000080' });
  // The result picture's black border round its upper 650 pixels, as the desktop's.
  const border = svgElement('rect', { x: 0.5, y: 0.5, width: 569, height: 649, fill: 'none',
                                      stroke: '#000000' });
  $('sheet').replaceChildren(background, border, ...sheetElements(drawLog, 88));
}

// The sheet shown, brought into view with its verdicts; the keyboard user lands on it.
function showResult(drawLog) {
  drawSheet(drawLog);
  const result = $('result');
  result.hidden = false;
  result.scrollIntoView({ block: 'start' });
  result.focus({ preventScroll: true });
  document.body.dataset.sheetShown = String(performance.now());
}

// The sheet taken away: the case it belongs to is no longer the form's.
function dropResult() {
  if ($('result').hidden && !$('sheet').childElementCount) return;
  $('result').hidden = true;
  $('sheet').replaceChildren();
  $('printed-page').replaceChildren();
  delete document.body.dataset.sheetShown;
}

// The printed page of the sheet shown, dated today in the desktop's form; null when no
// sheet of the form's case is shown.
function printedPage(app) {
  if ($('result').hidden) return null;
  const dateText = app.program.today();
  const page = JSON.parse(app.form.printPage(dateText));
  if (!page.drawLog) return null;
  document.body.dataset.printDate = dateText;
  return page;
}

// The printed page drawn for the browser's print (A4, no margins); with no sheet shown, a
// line that says there is nothing to print instead of a blank page.
function preparePaper(app) {
  const page = printedPage(app);
  if (!page) {
    const notice = document.createElement('p');
    notice.className = 'nothing-to-print';
    notice.textContent = app.texts.nothingToPrint;
    $('printed-page').replaceChildren(notice);
    return false;
  }
  const svg = svgElement('svg', { viewBox: '0 0 4958 7016' });
  svg.replaceChildren(...sheetElements(page.drawLog, 600));
  $('printed-page').replaceChildren(svg);
  return true;
}

async function writeSheetPdf(app) {
  const page = printedPage(app);
  if (!page) return;
  const { bytes, name } = await writePdf([page.drawLog], page.projectTitle);
  download(bytes, name, 'application/pdf');
  document.body.dataset.pdfWritten = String(bytes.length);
}

// 印刷用設定: title, page-number position and page text, committed by the form's rules: 設　定
// takes them; キャンセル drops the title and the page text typed but keeps the position
// chosen, as the window's own line says.
function buildPrintSettings(app) {
  const positionCaptions = ['無し', '上-左', '上-中', '上-右', '下-左', '下-中', '下-右'];
  const positionBox = $('page-number-options');
  app.captions.pageNumberPositions.forEach((code, i) => {
    const label = document.createElement('label');
    label.className = 'option';
    label.title = i === 0 ? 'ページ番号の記述無し' : 'ページ番号位置';
    if (i === 0) {
      label.style.cssText = 'left:10px;top:27px;width:60px';
    } else {
      const cell = i - 1;
      const left = 89 + (cell % 3) * 69;
      const top = cell < 3 ? 16 : 37;
      const frame = document.createElement('div');
      frame.className = 'page-cell';
      frame.style.cssText = `left:${left}px;top:${top}px`;
      positionBox.append(frame);
      label.style.cssText = `left:${left + 6}px;top:${top + 1}px;width:63px`;
    }
    const input = document.createElement('input');
    input.type = 'radio';
    input.name = 'pageNumberPos';
    input.value = String(code);
    input.addEventListener('change', () => { $('page-text').disabled = code === 0; });
    label.append(input, positionCaptions[i]);
    positionBox.append(label);
  });
  positionBox.style.cssText = 'left:0;top:0;width:100%;height:100%';

  $('print-settings-open').addEventListener('click', () => {
    const print = app.show().print;
    $('project-title').value = print.projectTitle;
    $('page-text').value = print.pageText;
    check('pageNumberPos', print.pageNumberPos);
    $('page-text').disabled = print.pageNumberPos === 0;
    $('print-settings').returnValue = '';
    $('print-settings').showModal();
    $('project-title').focus();
  });
  $('project-title').addEventListener('click', (e) => {
    if (e.target.value === app.captions.titlePlaceholder) e.target.value = '';
  });
  $('print-settings').addEventListener('close', () => {
    const chosen = Number(document.querySelector('input[name="pageNumberPos"]:checked')?.value ?? 0);
    if ($('print-settings').returnValue === 'confirm')
      app.form.confirmPrintSettings($('project-title').value, $('page-text').value, chosen);
    else
      app.form.keepPageNumberPosition(chosen);
    $('print-settings-open').focus();
  });
}

async function calculate(app) {
  const outcome = JSON.parse(app.form.calculate());
  app.show();
  if (outcome.precheck) {
    await showMessage(outcome.precheck.message);
    focusField(outcome.precheck.field);
    return;
  }
  showResult(outcome.drawLog);
}

export function installSheet(app) {
  app.stateFollowers.push((state) => { if (!state.sheetCurrent) dropResult(); });
  $('calculate').addEventListener('click', () => calculate(app));
  $('result-close').addEventListener('click', () => {
    $('result').hidden = true;
    $('calculate').focus();
  });
  $('print-pdf').addEventListener('click', () => writeSheetPdf(app));
  $('print-paper').addEventListener('click', () => { if (preparePaper(app)) window.print(); });
  // The browser's own print (Ctrl+P, its menu) prints what 用紙に印刷 prints; the book's
  // paper, while the book is printed, stays as the book put it.
  window.addEventListener('beforeprint', () => {
    if (!document.body.dataset.printingBook) preparePaper(app);
  });
  buildPrintSettings(app);
}
