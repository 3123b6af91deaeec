// The page's main routes in a second engine: Debian's Firefox ESR (headless, driven by
// puppeteer-core through WebDriver BiDi), as on the PCs of users who run Firefox. Opening a
// file through the file chooser, calculating, the PDF download, the paper print, saving and
// the span table are held to korvane-calc as in Chromium. What only Chromium's DevTools can
// drive (input-method composition, files dragged from the desktop) is tested in Chromium alone.
//
// Environment: KORVANE_HTML (the page), KORVANE_CALC (korvane-calc), KORVANE_CASES (saved
// cases, *.fdt), KORVANE_WEB (web/, for its node_modules).
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';

import {
  calc, calcEnv, calcJson, calcTexts, calculate, cases, emptyFolder, fixedDate, openCase,
  openPage, pdfText, savedCases, sheetTexts, theBrowser, untilShown, useBrowser, waitForDownload,
  work,
} from './pageHarness.mjs';

useBrowser('firefox');

// Replaces a field's text as the user does: all of it selected (Ctrl+A; the driver's triple
// click does not select in Firefox), then typed over.
async function replaceText(page, field, text) {
  await page.click(`#${field}`);
  await page.keyboard.down('Control');
  await page.keyboard.press('a');
  await page.keyboard.up('Control');
  await page.keyboard.type(text);
}

describe('the page in Firefox ESR', () => {
  test('the default case draws korvane-calc\'s sheet, and nothing leaves the disk', async () => {
    assert.match(await theBrowser().version(), /^firefox\//);
    const { page, outside, messages, errors } = await openPage();
    await calculate(page);
    await page.waitForSelector('body[data-sheet-shown]');
    assert.deepEqual(await sheetTexts(page), calcTexts());
    const ownFont = () => document.fonts.check('12px "Korvane Sheet Gothic"');
    assert.equal(await page.evaluate(ownFont), true, 'the sheet is not in the page\'s own font');
    assert.deepEqual(messages, []);
    assert.deepEqual(errors, []);
    assert.deepEqual(outside, [], 'the page asked the network');
    // The watch on the network sees this engine's requests: one made here is caught.
    await page.evaluate(() => { new Image().src = 'https://korvane.invalid/probe.png'; });
    for (let i = 0; i < 100 && !outside.length; i++) await new Promise((r) => setTimeout(r, 50));
    assert.deepEqual(outside, ['https://korvane.invalid/probe.png']);
    await page.close();
  });

  test('every saved case opened through the file chooser draws korvane-calc\'s', async () => {
    const { page, messages, outside, errors } = await openPage();
    let drawn = 0;
    let refused = 0;
    for (const name of savedCases) {
      const file = path.join(cases, name);
      messages.length = 0;
      await openCase(page, file);
      await calculate(page);
      const refusal = calcJson(file).precheck;
      if (refusal) {
        // Refused by the pre-check: the page shows korvane-calc's message, and no sheet.
        await untilShown(messages);
        assert.equal(messages.at(-1), refusal.message, name);
        assert.equal(await page.$eval('#result', (result) => result.hidden), true, name);
        refused++;
        continue;
      }
      await page.waitForSelector('body[data-sheet-shown]');
      assert.deepEqual(await sheetTexts(page), calcTexts(file), name);
      drawn++;
    }
    assert.ok(drawn >= 8, `only ${drawn} saved cases were drawn`);
    assert.ok(refused >= 1, 'no saved case was refused');
    assert.deepEqual(outside, []);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a saved case opened and saved again downloads the same bytes, named as it', async () => {
    const { page, downloads } = await openPage();
    let compared = 0;
    for (const name of savedCases) {
      const file = path.join(cases, name);
      // Only where the window shows the file's values unchanged (korvane-calc then names no
      // differing reading) is the saved file the same as the opened one.
      if ('read' in calcJson(file)) continue;
      await openCase(page, file);
      emptyFolder(downloads);
      await page.click('#save');
      const saved = await waitForDownload(downloads, '.fdt');
      assert.equal(path.basename(saved), name);
      assert.deepEqual(fs.readFileSync(saved), fs.readFileSync(file), name);
      compared++;
    }
    assert.ok(compared >= 8, `only ${compared} cases were saved`);
    await page.close();
  });

  test('印　刷 downloads the PDF korvane-calc prints, dated as the desktop dates', async () => {
    const { page, downloads, outside, errors } = await openPage();
    await openCase(page, path.join(cases, 'fails_every_check.fdt'));
    await calculate(page);
    await page.waitForSelector('body[data-sheet-shown]');
    await page.click('#print-settings-open');
    await replaceText(page, 'project-title', '○○ビル新築工事');
    await page.click('input[name="pageNumberPos"][value="12"]');
    await replaceText(page, 'page-text', 'p.7');
    await page.click('#print-settings-confirm');
    await page.click('#print-pdf');
    const downloaded = await waitForDownload(downloads, '.pdf');
    assert.equal(path.basename(downloaded), '○○ビル新築工事.pdf');
    const pdf = path.join(work, 'page.pdf');
    fs.copyFileSync(downloaded, pdf);
    assert.equal(await page.evaluate(() => document.body.dataset.printDate), fixedDate);
    const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
    assert.match(info, /^Title: +○○ビル新築工事$/m);
    assert.match(info, /^Page size: +595 x 842 pts \(A4\)$/m);

    // The same case with the same settings, as the page saves it, printed by korvane-calc.
    emptyFolder(downloads);
    await page.click('#save');
    const saved = path.join(work, 'printed.fdt');
    fs.copyFileSync(await waitForDownload(downloads, '.fdt'), saved);
    const desktopPdf = path.join(work, 'desktop.pdf');
    execFileSync(calc, ['--pdf', desktopPdf, '--date', fixedDate, saved], { env: calcEnv });
    assert.equal(pdfText(pdf), pdfText(desktopPdf));
    assert.match(pdfText(pdf), /p\.7/);
    assert.match(pdfText(pdf), /2026\/02\/03/);
    assert.deepEqual(outside, []);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('用紙に印刷: Firefox prints the printed page alone, on one A4 sheet', async () => {
    const { page, errors } = await openPage();
    await calculate(page);
    await page.waitForSelector('body[data-sheet-shown]');
    // The browser's print dialog is not opened here; the page asks for it once.
    await page.evaluate(() => {
      window.print = () => { document.body.dataset.printAsked = 'yes'; };
    });
    await page.click('#print-paper');
    assert.equal(await page.evaluate(() => document.body.dataset.printAsked), 'yes');
    const paper = path.join(work, 'paper.pdf');
    await page.pdf({ path: paper, preferCSSPageSize: true });
    const info = execFileSync('pdfinfo', [paper], { encoding: 'utf8' });
    assert.match(info, /^Pages: +1$/m);
    // Firefox rounds A4's 595.28 points up.
    assert.match(info, /^Page size: +59[4-6](\.\d+)? x 84[12](\.\d+)? pts \(A4\)$/m);
    const desktopPdf = path.join(work, 'default.pdf');
    execFileSync(calc, ['--pdf', desktopPdf, '--date', fixedDate], { env: calcEnv });
    const words = (text) => text.split(/\s+/).filter((word) => word).sort();
    assert.deepEqual(words(pdfText(paper)), words(pdfText(desktopPdf)));
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('最大スパン表 and its CSV are korvane-calc\'s; a span taken passes', async () => {
    const { page, downloads, messages, errors } = await openPage();
    await page.click('#span-table');
    await page.waitForSelector('body[data-table="span"]');
    assert.equal(await page.$eval('#deck-table-heading', (line) => line.textContent), fixedDate);
    await page.click('#deck-table-csv');
    const csv = await waitForDownload(downloads, '.csv');
    assert.equal(path.basename(csv), '最大スパン表.csv');
    const calcCsv = execFileSync(calc, ['--span-table', '--csv', '--date', fixedDate],
                                 { env: calcEnv });
    assert.deepEqual(fs.readFileSync(csv), calcCsv);
    // The grid shows the CSV's rows: each deck's name and spans as korvane-calc lists them.
    const grid = await page.$$eval('#deck-table-grid tbody tr', (rows) =>
      rows.map((row) => [...row.cells].map((cell) => cell.textContent.trim())));
    const csvText = calcCsv.toString('utf8');
    for (const row of grid) assert.ok(csvText.includes(row[0]), `${row[0]} is not in the CSV`);

    const chosen = await page.$eval('#deck-table-grid td.selected', (cell) => cell.textContent);
    assert.match(chosen, /^\d+/, `the chosen cell holds no span: ${chosen}`);
    await page.focus('#deck-table-grid');
    await page.keyboard.press('Enter');
    await page.waitForSelector('body[data-taken]');
    assert.equal(await page.$eval('#span', (field) => field.value), chosen.match(/^\d+/)[0]);
    await calculate(page);
    await page.waitForSelector('body[data-sheet-shown]');
    const texts = (await sheetTexts(page)).map((t) => t.text).join('\n');
    assert.doesNotMatch(texts, /不 可/, 'the taken span does not pass');
    assert.deepEqual(messages, []);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
