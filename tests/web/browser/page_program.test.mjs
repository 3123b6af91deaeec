// The page as the engineers' everyday program, through its real surface in headless
// Chromium: a sheet that always belongs to the case the form shows (and prints only then),
// input as a Japanese PC gives it, starting (and saying why it cannot), the program's own
// message boxes and the keys the desktop's windows answer to.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import {
  calc, calcEnv, calcTexts, calculate, cases, chooseByText, dropFile,
  emptyFolder, fixedDate, html, openCase, openPage, pdfText, sheetTexts, theBrowser,
  typeInto, untilShown, useBrowser, waitForDownload, work, writeCase,
} from './pageHarness.mjs';

useBrowser();

const sheetShown = (page) => page.$eval('#result', (result) =>
  !result.hidden && document.querySelectorAll('#sheet text').length > 0);

// The page's データ保存 bytes, saved to `name` in the work folder.
async function saveTo({ page, downloads, downloadHere }, name) {
  await downloadHere();
  emptyFolder(downloads);
  await page.click('#save');
  const saved = path.join(work, name);
  fs.copyFileSync(await waitForDownload(downloads, '.fdt'), saved);
  return saved;
}

// The printed sheet of a data file as korvane-calc writes it, as text.
function calcPrintedText(file, date) {
  const pdf = path.join(work, `calc-${path.basename(file)}.pdf`);
  execFileSync(calc, ['--pdf', pdf, '--date', date, ...(file ? [file] : [])], { env: calcEnv });
  return pdfText(pdf);
}

// What the browser's own print (Ctrl+P, its menu) puts on paper, as text.
async function browserPrintText(page, name) {
  const paper = path.join(work, name);
  await page.pdf({ path: paper, preferCSSPageSize: true });
  return { text: pdfText(paper), info: execFileSync('pdfinfo', [paper], { encoding: 'utf8' }) };
}

describe('a sheet belongs to the case the form shows', () => {
  test('opening another case takes the sheet away; the browser\'s print then has nothing to print', async () => {
    const { page, messages } = await openPage();
    await openCase(page, path.join(cases, 'fails_every_check.fdt'));
    await calculate(page);
    await page.waitForSelector('body[data-sheet-shown]');
    await openCase(page, path.join(cases, 'default.fdt'));
    assert.equal(await sheetShown(page), false, 'the old case\'s sheet stayed');
    const { text } = await browserPrintText(page, 'nothing.pdf');
    assert.match(text, /印刷する計算書がありません/);
    assert.doesNotMatch(text, /不 可|O\.K\./);
    assert.deepEqual(messages, []);
    await page.close();
  });

  // Each change of the case while its sheet is shown, as the user makes it.
  const changes = [
    ['a digit typed into the span, before leaving it', async (page) => {
      await page.click('#span', { clickCount: 3 });
      await page.keyboard.type('3900');
    }],
    ['another shoring chosen', (page) => page.click('#shoring input[value="2"]')],
    ['another deck chosen', (page) => chooseByText(page, 'model', 'PX75LB')],
    ['a refused 計　算', async (page) => {
      await typeInto(page, 'span', '999');
      await page.click('#calculate');
    }],
    ['a deck taken from the comparison', async (page) => {
      await page.click('#comparison');
      await page.waitForSelector('body[data-table="comparison"]');
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('Enter');
      await page.waitForSelector('body[data-taken]');
    }],
  ];
  for (const [name, change] of changes) {
    test(`${name} takes the sheet away`, async () => {
      const { page } = await openPage();
      await calculate(page);
      await page.waitForSelector('body[data-sheet-shown]');
      await change(page);
      await page.waitForFunction(() => document.getElementById('result').hidden);
      assert.equal(await sheetShown(page), false);
      assert.equal(await page.$eval('#printed-page', (p) => p.querySelector('svg')), null);
      await page.close();
    });
  }

  test('after another case is opened and calculated, 印刷 and the browser\'s print give that case', async () => {
    const opened = await openPage();
    const { page, downloads } = opened;
    await openCase(page, path.join(cases, 'fails_every_check.fdt'));
    await calculate(page);
    await page.waitForSelector('body[data-sheet-shown]');
    const second = path.join(cases, 'shoring_two_rows.fdt');
    await openCase(page, second);
    await calculate(page);
    await page.waitForSelector('body[data-sheet-shown]');
    assert.deepEqual(await sheetTexts(page), calcTexts(second));

    emptyFolder(downloads);
    await page.click('#print-pdf');
    const pdf = await waitForDownload(downloads, '.pdf');
    const date = await page.evaluate(() => document.body.dataset.printDate);
    assert.equal(date, fixedDate);
    const expected = calcPrintedText(second, date);
    assert.equal(pdfText(pdf), expected);

    const { text, info } = await browserPrintText(page, 'browser-print.pdf');
    assert.match(info, /^Pages: +1$/m);
    const words = (t) => t.split(/\s+/).filter((word) => word).sort();
    assert.deepEqual(words(text), words(expected));
    await page.close();
  });
});

// Input through a Japanese input method: what Chromium's input method events give, a
// composition of full-width digits and its commit.
async function compose(session, text) {
  await session.send('Input.imeSetComposition', { text, selectionStart: text.length,
                                                  selectionEnd: text.length });
  await session.send('Input.insertText', { text });
}

describe('input as a Japanese PC gives it', () => {
  test('full-width digits composed, committed or pasted arrive as the digits they stand for', async () => {
    const opened = await openPage();
    const { page, session, messages } = opened;
    await chooseByText(page, 'coating', '他');
    const composeInto = async (field, text) => {
      await page.click(`#${field}`, { clickCount: 3 });
      await compose(session, text);
      assert.equal(await page.$eval(`#${field}`, (f) => f.value), text
        .replace(/[０-９]/g, (d) => String.fromCharCode(d.charCodeAt(0) - 0xfee0)), field);
      await page.keyboard.press('Tab');
    };
    await composeInto('unitWeight', '１５０');
    await composeInto('span', '３２００');
    await page.click('#work-other');
    await composeInto('workLoad', '２９００');
    // A full-width text given at once (as a paste or a committed word arrives).
    await page.click('#slabThickness', { clickCount: 3 });
    await page.keyboard.sendCharacter('１６５ｍｍ');
    assert.equal(await page.$eval('#slabThickness', (f) => f.value), '165');
    await page.keyboard.press('Tab');

    await calculate(page);
    await page.waitForSelector('body[data-sheet-shown]');
    assert.deepEqual(messages, []);
    const saved = await saveTo(opened, 'typed.fdt');
    const lines = fs.readFileSync(saved, 'latin1').split('\r\n');
    assert.deepEqual([lines[5], lines[6], lines[10], lines[11]], ['150', '3200', '165', '2900']);
    assert.deepEqual(await sheetTexts(page), calcTexts(saved));
    await page.close();
  });
});

describe('starting', () => {
  test('the page says it is loading from its first paint, its controls dead until ready', async () => {
    const source = fs.readFileSync(html, 'utf8');
    const beforeScripts = source.slice(0, source.indexOf('<script'));
    assert.match(beforeScripts, /<p id="loading"[^>]*>プログラムを読み込んでいます/);
    assert.match(beforeScripts, /<main id="main-window"[^>]* inert>/);
    const { page } = await openPage();
    assert.equal(await page.$eval('#loading', (l) => l.hidden), true);
    assert.equal(await page.$eval('#main-window', (m) => m.inert), false);
    await page.close();
  });

  test('without WebAssembly or without script the page says what is missing, in Japanese', async () => {
    // A browser whose WebAssembly is turned off (as a locked-down PC's policy does).
    const page = await theBrowser().newPage();
    await page.evaluateOnNewDocument(() => { delete globalThis.WebAssembly; });
    await page.goto(pathToFileURL(html).href);
    await page.waitForSelector('#start-problem:not([hidden])');
    const problem = await page.$eval('#start-problem', (p) => p.textContent);
    assert.match(problem, /WebAssembly が使えない/);
    assert.match(problem, /PC の管理者/);
    assert.equal(await page.$eval('#loading', (l) => l.hidden), true);
    assert.equal(await page.$eval('#main-window', (m) => m.inert), true);
    await page.close();

    const noScript = await theBrowser().newPage();
    await noScript.setJavaScriptEnabled(false);
    await noScript.goto(pathToFileURL(html).href);
    const shown = await noScript.evaluate(() => document.body.innerText);
    assert.match(shown, /JavaScript が必要です/);
    assert.doesNotMatch(shown, /読み込んでいます/);
    await noScript.close();
  });

  test('a first start shows the usage notice once; its link shows it again', async () => {
    const context = await theBrowser().createBrowserContext();
    const { page } = await openPage({ context, firstStart: true });
    await page.waitForSelector('#usage-notice[open]');
    assert.equal(await page.$eval('#usage-heading', (h) => h.textContent),
                 '「Korvane for win」のご利用について');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'usage-confirm');
    await page.keyboard.press('Enter');
    await page.waitForSelector('body[data-ready]');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'model');
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    assert.equal(await page.$eval('#usage-notice', (n) => n.open), false, 'shown twice');
    await page.click('#usage-link');
    await page.waitForSelector('#usage-notice[open]');
    await page.keyboard.press('Escape');
    await page.waitForSelector('#usage-notice:not([open])');
    await context.close();
  });
});

describe('messages and windows as the program\'s', () => {
  test('a message is the program\'s box: its caption, answered by Enter or Escape, then the focus', async () => {
    const { page, captions, messages } = await openPage();
    await typeInto(page, 'span', '999');
    await calculate(page);
    await untilShown(messages);
    assert.deepEqual(captions[0], { text: '計算できるスパンは、1000 mm以上です',
                                    caption: 'Korvane for Win', focused: 'message-ok',
                                    role: 'alertdialog' });
    await page.waitForFunction(() => document.activeElement?.id === 'span');

    // The oldest format's second model: the notice asks to take note, under 「確認」.
    const oldest = path.join(work, 'oldest.fdt');
    fs.writeFileSync(oldest, ['1', '0', '2500', '0', '4', '4', '130', '0'].join('\r\n'), 'latin1');
    messages.length = 0;
    captions.length = 0;
    await openCase(page, oldest);
    await untilShown(messages, 2);
    assert.equal(captions[0].caption, '確認');
    assert.match(captions[0].text, /デッキの断面形状改良/);
    assert.equal(captions[1].caption, 'Korvane for Win');
    await page.close();
  });

  test('after 計　算 at 1024×768 the whole sheet is in view, its verdicts too, and the focus on it', async () => {
    const { page } = await openPage({ viewport: { width: 1024, height: 768 } });
    await calculate(page);
    await page.waitForSelector('body[data-sheet-shown]');
    const view = await page.evaluate(() => {
      const sheet = document.getElementById('sheet').getBoundingClientRect();
      return { top: sheet.top, bottom: sheet.bottom, height: innerHeight,
               focused: document.activeElement.id };
    });
    assert.ok(view.top >= 0 && view.bottom <= view.height, JSON.stringify(view));
    assert.equal(view.focused, 'result');
    // Closing the result brings the focus back to 計　算, as the desktop's.
    await page.click('#result-close');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'calculate');
    await page.close();
  });

  test('Escape closes the tables, the help and the summary; taking from a table focuses 計　算', async () => {
    const { page } = await openPage();
    const focused = () => page.evaluate(() => document.activeElement.id);
    for (const [command, view] of [['span-table', 'deck-table'], ['comparison', 'deck-table'],
                                   ['help', 'help-view'], ['summary', 'summary-view']]) {
      await page.click(`#${command}`);
      await page.waitForSelector(`#${view}:not([hidden])`);
      await page.keyboard.press('Escape');
      await page.waitForSelector(`#${view}[hidden]`);
      assert.equal(await focused(), command, `${view} closed`);
    }
    await page.click('#span-table');
    await page.waitForSelector('body[data-table="span"]');
    await page.keyboard.press('Enter');
    await page.waitForSelector('body[data-taken]');
    assert.equal(await focused(), 'calculate');
    await page.close();
  });

  test('the arrows are named in Japanese; the hint line does not speak on every mouse move', async () => {
    const { page } = await openPage();
    const names = await page.$$eval('.arrows button', (buttons) =>
      buttons.map((b) => b.getAttribute('aria-label')));
    assert.deepEqual(names, ['スパン 増', 'スパン 減', 'コンクリート厚 増', 'コンクリート厚 減',
                             'その他荷重 増', 'その他荷重 減']);
    assert.deepEqual(await page.$eval('#hint-line', (line) =>
      [line.getAttribute('role'), line.getAttribute('aria-live')]), [null, null]);
    await page.close();
  });

  test('印刷の設定: キャンセル keeps the page-number position chosen and drops the title typed', async () => {
    const { page } = await openPage();
    await calculate(page);
    await page.click('#print-settings-open');
    await page.click('#project-title', { clickCount: 3 });
    await page.keyboard.type('取り消す物件');
    await page.click('input[name="pageNumberPos"][value="12"]');
    await page.click('#print-settings-cancel');
    await page.click('#print-settings-open');
    assert.equal(await page.$eval('input[name="pageNumberPos"]:checked', (i) => i.value), '12');
    assert.equal(await page.$eval('#project-title', (t) => t.value), '件名を入力');
    await page.keyboard.press('Escape');
    await page.close();
  });

  test('dates take the desktop\'s form in a browser set to English', async () => {
    const { page, session, downloads } = await openPage();
    await session.send('Emulation.setLocaleOverride', { locale: 'en-US' });
    assert.equal(await page.evaluate(() => new Date().toLocaleDateString()), '2/3/2026');
    await page.click('#span-table');
    await page.waitForSelector('body[data-table="span"]');
    assert.equal(await page.$eval('#deck-table-heading', (line) => line.textContent), fixedDate);
    await page.keyboard.press('Escape');
    await calculate(page);
    await page.waitForSelector('body[data-sheet-shown]');
    emptyFolder(downloads);
    await page.click('#print-pdf');
    const pdf = await waitForDownload(downloads, '.pdf');
    assert.match(pdfText(pdf), /2026\/02\/03/);
    await page.close();
  });

  test('two files dropped at once get the one-file message; an opened file names the tab', async () => {
    const opened = await openPage();
    const { page, messages } = opened;
    const before = await page.title();
    await dropFile(opened, path.join(cases, 'default.fdt'), path.join(cases, 'other_load.fdt'));
    await untilShown(messages);
    assert.match(messages[0], /ファイルは 1 つずつ開いて下さい/);
    assert.equal(await page.title(), before);
    await openCase(page, path.join(cases, 'other_load.fdt'));
    assert.equal(await page.title(), 'Korvane for Win [other_load.fdt]');
    await page.close();
  });
});

describe('a case link a colleague opens in their own copy of the page', () => {
  test('pasted into the link field or dropped, a link made elsewhere opens its case', async () => {
    const first = await openPage();
    await openCase(first.page, path.join(cases, 'px75valpha_class3.fdt'));
    await first.page.click('#case-link');
    const link = await first.page.$eval('#case-link-text', (field) => field.value);
    const sent = await saveTo(first, 'sent.fdt');
    await first.page.close();

    // The colleague's copy sits in another folder.
    const theirs = path.join(work, 'colleague', 'korvane.html');
    fs.mkdirSync(path.dirname(theirs), { recursive: true });
    fs.copyFileSync(html, theirs);
    const second = await openPage({ file: theirs });
    const { page, session, messages } = second;
    await page.click('#case-link-text');
    await page.keyboard.sendCharacter(link);
    await page.keyboard.press('Enter');
    await page.waitForSelector('body[data-opened]');
    assert.deepEqual(fs.readFileSync(await saveTo(second, 'pasted.fdt')), fs.readFileSync(sent));

    // Its case part alone, damaged: refused, the form as it was.
    await openCase(page, path.join(cases, 'default.fdt'));
    await page.click('#case-link-text', { clickCount: 3 });
    await page.keyboard.sendCharacter('case=@@@');
    await page.click('#case-link-open');
    await untilShown(messages);
    assert.deepEqual(messages, ['リンクの条件を読めません。']);

    // Dropped from a mail or a chat, as a link.
    await page.evaluate(() => delete document.body.dataset.opened);
    const box = await (await page.$('#span')).boundingBox();
    const at = { x: box.x + 5, y: box.y + 5 };
    const data = { items: [{ mimeType: 'text/uri-list', data: link }], dragOperationsMask: 1 };
    for (const type of ['dragEnter', 'dragOver', 'drop'])
      await session.send('Input.dispatchDragEvent', { type, ...at, data });
    await page.waitForSelector('body[data-opened]');
    assert.deepEqual(fs.readFileSync(await saveTo(second, 'dropped.fdt')), fs.readFileSync(sent));
    assert.deepEqual(second.outside, []);
    await page.close();
  });
});

describe('計算書一括', () => {
  // korvane-calc's book of files in `folder` (named as the page names them), on the pages' day:
  // its standard output (a refused case makes it exit 2; the book is made all the same).
  function calcBook(folder, names, extra) {
    const run = spawnSync(calc, ['--date', fixedDate, '--first-page', '3', '--page-text', 'p.N',
                                 ...extra, ...names], { cwd: folder, env: calcEnv });
    assert.ok(run.status === 0 || run.status === 2, run.stderr.toString());
    return run.stdout;
  }

  test('cases chosen, ordered and made into a book: the PDF and CSV korvane-calc --book makes', async () => {
    const opened = await openPage();
    const { page, downloads, messages } = opened;
    const folder = path.join(work, 'book');
    fs.mkdirSync(folder, { recursive: true });
    const names = ['default.fdt', 'fails_every_check.fdt', 'refused_negative_other_load.fdt',
                   'shoring_one_row.fdt'];
    for (const name of names) fs.copyFileSync(path.join(cases, name), path.join(folder, name));
    const gone = path.join(folder, 'gone.fdt');
    fs.copyFileSync(path.join(cases, 'other_load.fdt'), gone);

    await page.click('#book');
    await page.waitForSelector('#book-view:not([hidden])');
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#book-add')]);
    assert.equal(chooser.isMultiple(), true);
    await chooser.accept([...names, 'gone.fdt'].map((name) => path.join(folder, name)));
    await page.waitForSelector('body[data-book-rows="5"]');
    // The last row up above the refused one, by the keyboard.
    await page.click('#book-grid tbody tr:nth-child(4)');
    await page.focus('#book-grid');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.down('Control');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.up('Control');
    const order = ['default.fdt', 'fails_every_check.fdt', 'refused_negative_other_load.fdt',
                   'gone.fdt', 'shoring_one_row.fdt'];
    const rowFiles = () => page.$$eval('#book-grid tbody tr', (rows) =>
      rows.map((row) => row.cells[1].textContent));
    assert.deepEqual(await rowFiles(), order);
    // Then the gone file removed by Delete, and gone from the disk too: a file deleted after
    // it was added is reported when the book is made.
    await page.keyboard.press('Delete');
    assert.deepEqual(await rowFiles(), order.filter((name) => name !== 'gone.fdt'));
    await page.click('#book-first-page', { clickCount: 3 });
    await page.keyboard.type('3');
    await page.click('#book-pattern', { clickCount: 3 });
    await page.keyboard.type('p.N');
    await page.keyboard.press('Tab');
    const kept = order.filter((name) => name !== 'gone.fdt');

    emptyFolder(downloads);
    await page.click('#book-csv');
    const csv = await waitForDownload(downloads, '.csv');
    assert.equal(path.basename(csv), '計算書一覧.csv');
    assert.deepEqual(fs.readFileSync(csv), calcBook(folder, kept, ['--book-csv', '-']));

    emptyFolder(downloads);
    await page.click('#book-pdf');
    const pdf = await waitForDownload(downloads, '.pdf');
    const calcPdf = path.join(work, 'calc-book.pdf');
    calcBook(folder, kept, ['--book', calcPdf]);
    assert.equal(pdfText(pdf), pdfText(calcPdf));
    assert.match(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }), /^Pages: +4$/m);

    // A row opened puts its case into the form.
    await page.evaluate(() => delete document.body.dataset.opened);
    await page.click('#book-grid tbody tr:nth-child(2)', { clickCount: 2 });
    await page.waitForSelector('body[data-opened="fails_every_check.fdt"]');
    assert.equal(await page.title(), 'Korvane for Win [fails_every_check.fdt]');
    assert.deepEqual(messages, []);

    // A file deleted from the disk after it was added is reported in its row.
    const [again] = await Promise.all([page.waitForFileChooser(), page.click('#book-add')]);
    await again.accept([gone]);
    await page.waitForSelector('body[data-book-rows="5"]');
    fs.rmSync(gone);
    emptyFolder(downloads);
    await page.click('#book-csv');
    await waitForDownload(downloads, '.csv');
    const goneRow = await page.$eval('#book-grid tbody tr:last-child', (row) =>
      [row.className, row.textContent]);
    assert.match(goneRow[0], /unreadable/);
    assert.match(goneRow[1], /gone\.fdt.*読み込めません/);

    await page.focus('#book-grid');
    await page.keyboard.press('Escape');
    await page.waitForSelector('#book-view[hidden]');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'book');
    await page.close();
  });
});

describe('what the page cannot open', () => {
  test('an empty file (as a pipe or a device reads) keeps the form; a link far too long is refused', async () => {
    const { page, messages } = await openPage();
    await typeInto(page, 'span', '3170');
    const before = await page.$eval('#span', (f) => f.value);
    const empty = path.join(work, 'empty.fdt');
    fs.writeFileSync(empty, '');
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open')]);
    await chooser.accept([empty]);
    await untilShown(messages);
    assert.deepEqual(messages, ['ファイル "empty.fdt" を読み込めません。(ファイルが空です)']);
    assert.equal(await page.$eval('#span', (f) => f.value), before);

    // A link of 1.4 MB: refused by its length, before any of it is decoded.
    messages.length = 0;
    await page.evaluate(() => { location.hash = `#case=${'A'.repeat(1400000)}`; });
    await untilShown(messages);
    assert.match(messages[0], /^リンクの条件を読めません。\(.*長すぎます/);
    assert.equal(await page.$eval('#span', (f) => f.value), before);
    await page.close();
  });
});
