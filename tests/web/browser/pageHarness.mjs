// What the page's browser tests share: korvane.html opened from file:// in Debian's Chromium
// or Firefox ESR (headless, driven by puppeteer-core: Chromium through its DevTools protocol,
// Firefox through WebDriver BiDi) with the network cut off and the clock fixed; the
// program's message boxes read and answered with the keyboard as a user answers them; the
// sheet as the page draws it and as korvane-calc draws it.
//
// Environment: KORVANE_HTML (the page), KORVANE_CALC (korvane-calc), KORVANE_CASES (saved
// cases, *.fdt), KORVANE_WEB (web/, for its node_modules).
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { pathToFileURL } from 'node:url';

export const html = process.env.KORVANE_HTML;
export const calc = process.env.KORVANE_CALC;
export const cases = process.env.KORVANE_CASES;
const require = createRequire(path.join(process.env.KORVANE_WEB, 'package.json'));
export const puppeteer = require('puppeteer-core');

export const calcEnv = { ...process.env, QT_QPA_PLATFORM: 'offscreen' };
export const work = fs.mkdtempSync(path.join(os.tmpdir(), 'korvane-page-'));
export const savedCases = fs.readdirSync(cases).filter((name) => name.endsWith('.fdt')).sort();

export const chromiumArgs = ['--headless', '--no-sandbox', '--disable-gpu',
                             '--disable-background-networking', '--disable-component-update',
                             '--disable-sync', '--no-first-run'];
let browser;
let engine;
// Firefox saves every download into one folder, set in its profile; each page empties it.
const firefoxDownloads = path.join(work, 'firefox-downloads');

// Firefox's profile for the tests: downloads saved without asking into one folder, a PDF
// saved rather than shown by the browser's own viewer.
const firefoxPrefs = {
  'browser.download.folderList': 2,
  'browser.download.dir': firefoxDownloads,
  'browser.download.useDownloadDir': true,
  'browser.download.always_ask_before_handling_new_types': false,
  'browser.helperApps.neverAsk.saveToDisk': 'application/pdf,application/octet-stream,text/csv',
  'pdfjs.disabled': true,
};

function launch(which) {
  const userDataDir = path.join(work, 'profile');
  if (which === 'firefox') {
    fs.mkdirSync(firefoxDownloads, { recursive: true });
    return puppeteer.launch({ browser: 'firefox', executablePath: '/usr/bin/firefox-esr',
                              userDataDir, extraPrefsFirefox: firefoxPrefs });
  }
  return puppeteer.launch({ executablePath: '/usr/bin/chromium', userDataDir,
                            args: chromiumArgs });
}

// One browser for the file's tests (Chromium, or 'firefox'), started before the first and
// closed after the last.
export function useBrowser(which = 'chromium') {
  engine = which;
  before(async () => {
    browser = await launch(which);
  });
  after(async () => {
    await browser?.close();
    fs.rmSync(work, { recursive: true, force: true });
  });
}
export const theBrowser = () => browser;

// The day every page takes as today, in Tokyo, and its date as the page writes dates: dated
// outputs are held to korvane-calc --date whatever day (or midnight) the tests run on.
export const fixedNoon = '2026-02-03T12:00:00+09:00';
export const fixedDate = '2026/02/03';

// Runs in the page before its own script: the clock reads the fixed day's noon plus the time
// since the page opened, for `new Date()`, `Date()` and `Date.now()` alike (the program's
// C library reads Date.now()); dates the page builds from given values are untouched.
function fixTheClock(noon) {
  const RealDate = Date;
  const offset = new RealDate(noon).getTime() - RealDate.now();
  const now = () => RealDate.now() + offset;
  globalThis.Date = new Proxy(RealDate, {
    construct: (target, args, newTarget) =>
      Reflect.construct(target, args.length ? args : [now()], newTarget),
    apply: () => new RealDate(now()).toString(),
    get: (target, key) => (key === 'now' ? now : Reflect.get(target, key)),
  });
}

// The user of these tests has seen the usage notice before, as the desktop's marker file
// records it: the notice is not in their way. Only the page's own storage is marked (Firefox
// runs this in the blank document before the page too, which has no storage).
function usageNoticeSeen() {
  if (location.protocol === 'file:') localStorage.setItem('korvane.usageNoticeSeen', '311');
}

// Answers the program's message boxes as they come, each with Enter once it is up, and
// records each one's text (and caption) once it has closed.
async function answerMessages(page, messages, captions) {
  try {
    for (;;) {
      const box = await page.waitForSelector('#message-box[open]', { timeout: 0 });
      const shown = await box.evaluate((b) => ({
        text: b.querySelector('#message-text').textContent,
        caption: b.querySelector('#message-caption').textContent,
        focused: document.activeElement?.id,
        role: b.getAttribute('role'),
        shown: b.dataset.shown,
      }));
      await page.keyboard.press('Enter');
      // Closed, or already the next message.
      await page.waitForFunction((shown) => {
        const b = document.getElementById('message-box');
        return !b.open || b.dataset.shown !== shown;
      }, { timeout: 0 }, shown.shown);
      delete shown.shown;
      captions.push(shown);
      messages.push(shown.text);
    }
  } catch {
    // the page closed
  }
}

// korvane.html from file://, every request that is not the page itself or its own data
// refused and counted; its message boxes answered and collected; its clock fixed. A native
// alert() would be a fault of the page: it is collected as an error.
export async function openPage({ firstStart = false, context = browser, viewport, file = html } = {}) {
  const page = await context.newPage();
  await page.setViewport(viewport ?? { width: 700, height: 1300 });
  await page.emulateTimezone('Asia/Tokyo');
  await page.evaluateOnNewDocument(fixTheClock, fixedNoon);
  if (!firstStart) await page.evaluateOnNewDocument(usageNoticeSeen);
  const outside = [];
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const url = request.url();
    if (url.startsWith('file:') || url.startsWith('data:') || url.startsWith('blob:')) {
      request.continue();
    } else {
      outside.push(url);
      request.abort();
    }
  });
  const errors = [];
  page.on('dialog', async (dialog) => {
    errors.push(`the browser's own dialog: ${dialog.message()}`);
    await dialog.accept();
  });
  page.on('pageerror', (error) => errors.push(error.message));
  const messages = [];
  const captions = [];
  const { downloads, downloadHere, session } = await downloadsOf(page);
  await page.goto(pathToFileURL(file).href);
  if (!firstStart) {
    await page.waitForSelector('body[data-ready]');
    answerMessages(page, messages, captions);
  }
  const answer = () => answerMessages(page, messages, captions);
  return { page, outside, messages, captions, errors, downloads, downloadHere, session, answer };
}

// Where a page's downloads land, and how it says so again before its own (Chromium's folder
// is the last page's that said so). Firefox has one folder for all pages, emptied here; it
// has no DevTools session.
async function downloadsOf(page) {
  if (engine === 'firefox') {
    emptyFolder(firefoxDownloads);
    return { downloads: firefoxDownloads, downloadHere: async () => {} };
  }
  const downloads = fs.mkdtempSync(path.join(work, 'downloads-'));
  const session = await page.createCDPSession();
  const downloadHere = () => session.send('Browser.setDownloadBehavior',
                                          { behavior: 'allow', downloadPath: downloads });
  await downloadHere();
  return { downloads, downloadHere, session };
}

// Waits (5 s at most) until the page has shown and the user answered `count` messages.
export async function untilShown(messages, count = 1) {
  for (let i = 0; i < 100 && messages.length < count; i++) {
    await new Promise((r) => setTimeout(r, 50));
  }
}

// The sheet's texts as the page draws them: content, left edge, cell top and size in points.
// The cell top is the baseline less the sheet font's ascent at that pixel size (88 dpi).
export async function sheetTexts(page) {
  return page.$$eval('#sheet text', (texts) => texts.map((t) => ({
    text: t.textContent, x: Number(t.getAttribute('x')), baseline: Number(t.getAttribute('y')),
    pixels: Number(t.getAttribute('font-size')), color: t.getAttribute('fill'),
  })));
}

// korvane-calc's screen drawing steps for a saved case (or the default case), texts only,
// placed as the page places them.
export function calcTexts(file) {
  const result = spawnSync(calc, ['--draw-log', ...(file ? [file] : [])],
                           { encoding: 'utf8', env: calcEnv });
  return result.stdout.split('\n').filter((line) => line).map((line) => JSON.parse(line))
    .filter((step) => step.op === 'text').map((step) => {
      const pixels = Math.floor((step.size * 88 * 2 + 72) / 144);
      return { text: step.text, x: step.x, baseline: step.y + Math.round((pixels * 1802) / 2048),
               pixels, color: step.color };
    });
}

// korvane-calc's JSON line for a file.
export function calcJson(file) {
  const run = spawnSync(calc, ['--json', file], { encoding: 'utf8', env: calcEnv });
  return JSON.parse(run.stdout.split('\n')[0]);
}

// The downloaded file once the browser has finished it: no partial download left in the
// folder, and its size the same over two looks (it may appear empty before its bytes).
export async function waitForDownload(folder, suffix) {
  let last = -1;
  for (let i = 0; i < 400; i++) {
    const names = fs.readdirSync(folder);
    const done = names.filter((name) => name.endsWith(suffix));
    // Chromium's partial download ends in .crdownload, Firefox's in .part.
    const partial = names.some((name) => name.endsWith('.crdownload') || name.endsWith('.part'));
    if (done.length && !partial) {
      const file = path.join(folder, done[0]);
      const size = fs.statSync(file).size;
      if (size > 0 && size === last) return file;
      last = size;
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`no ${suffix} file was downloaded`);
}

export function emptyFolder(folder) {
  for (const old of fs.readdirSync(folder)) fs.rmSync(path.join(folder, old));
}

// データ読込 through the page's file chooser, as the user chooses a file.
export async function openCase(page, file) {
  await page.evaluate(() => delete document.body.dataset.opened);
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open')]);
  await chooser.accept([file]);
  await page.waitForSelector('body[data-opened]');
}

export async function calculate(page) {
  await page.evaluate(() => delete document.body.dataset.sheetShown);
  await page.click('#calculate');
}

// A file dropped from the desktop onto the span field: the browser's own drag events carrying
// the files' paths, as a file manager's drag gives them.
export async function dropFile({ page, session }, ...files) {
  const box = await (await page.$('#span')).boundingBox();
  const at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  const data = { items: [], files, dragOperationsMask: 1 };
  for (const type of ['dragEnter', 'dragOver', 'drop'])
    await session.send('Input.dispatchDragEvent', { type, ...at, data });
}

// Every control of the main window as the user sees it: texts, choices, enabled states.
export const formShown = (page) => page.$$eval('#main-window input, #main-window select', (controls) =>
  controls.map((c) => `${c.id || c.name}=${c.value}:${c.checked}:${c.disabled}:${c.readOnly}`));

// korvane-calc's refusal of a file, named as the page names it (relative to its folder).
export function calcRefusal(file) {
  const run = spawnSync(calc, ['--json', path.basename(file)],
                        { cwd: path.dirname(file), encoding: 'utf8', env: calcEnv });
  if (run.status === 0) throw new Error(`korvane-calc read ${file}`);
  return run.stderr.trim().replace(/^korvane-calc: /, '');
}

// A data file written from the default case's lines, changed as `edit` says.
export function writeCase(name, edit) {
  const lines = fs.readFileSync(path.join(cases, 'default.fdt'), 'latin1').split('\r\n');
  const file = path.join(work, name);
  fs.writeFileSync(file, edit(lines).join('\r\n'), 'latin1');
  return file;
}

export async function chooseByText(page, listId, text) {
  const index = await page.$eval(`#${listId}`, (list, wanted) =>
    [...list.options].findIndex((option) => option.text === wanted), text);
  if (index < 0) throw new Error(`${listId} offers no ${text}`);
  await page.select(`#${listId}`, String(index));
}

// Types `text` into a field as the user does: the field's text selected and replaced, then
// Tab to leave it.
export async function typeInto(page, field, text) {
  await page.click(`#${field}`, { clickCount: 3 });
  await page.keyboard.press('Backspace');
  if (text) await page.keyboard.type(text);
  await page.keyboard.press('Tab');
}

// The text of a PDF file as poppler reads it.
export const pdfText = (file) => execFileSync('pdftotext', ['-raw', file, '-'], { encoding: 'utf8' });
