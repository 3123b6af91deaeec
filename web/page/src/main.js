// The page: a thin view over the program's input form (PageForm). The page says it is
// loading from its first paint; once the program is ready the controls come alive. Where
// the browser cannot run the program (no WebAssembly, the program refused), the page says
// so in Japanese with what to ask the PC's administrator for.
import { installBook } from './book.js';
import { $, unpack } from './dom.js';
import { showMessage, showUsageNotice } from './dialogs.js';
import { installFiles } from './files.js';
import { installForm } from './form.js';
import { installHelpAndSummary } from './help.js';
import { installSheet } from './sheet.js';
import { installTables } from './tables.js';

// The marker of a user who has seen the usage notice, as the desktop's marker file holds it.
const usageNoticeSeenKey = 'korvane.usageNoticeSeen';
const usageNoticeSeenValue = '311';

function stopWith(problem) {
  $('loading').hidden = true;
  $('start-problem-text').textContent = problem;
  $('start-problem').hidden = false;
}

function usageNoticeSeen() {
  try {
    return localStorage.getItem(usageNoticeSeenKey) === usageNoticeSeenValue;
  } catch {
    return false; // storage turned off: every start is a first start
  }
}

function rememberUsageNoticeSeen() {
  try {
    localStorage.setItem(usageNoticeSeenKey, usageNoticeSeenValue);
  } catch {
    // storage turned off: nothing to remember it in
  }
}

async function start() {
  performance.mark('korvane-script');
  if (typeof WebAssembly !== 'object') {
    stopWith($('start-problem').dataset.noWebAssembly);
    return;
  }
  let program;
  try {
    // The program's WebAssembly comes packed in the page; the browser unpacks it.
    program = await KorvaneModule({ wasmBinary: await unpack($('program-wasm').textContent) });
  } catch (error) {
    stopWith(`${$('start-problem').dataset.notStarted}（${error?.message ?? error}）`);
    return;
  }
  performance.mark('korvane-program');
  const app = {
    program,
    form: new program.PageForm(),
    captions: JSON.parse(program.captions()),
    texts: JSON.parse(program.programTexts()),
  };
  document.body.dataset.appTitle = app.texts.appTitle;
  installForm(app);
  installSheet(app);
  const openCaseLink = installFiles(app);
  installTables(app);
  installHelpAndSummary(app);
  installBook(app);
  $('usage-link').addEventListener('click', () => showUsageNotice(app.texts));
  app.show();
  await document.fonts.load('12px "Korvane Sheet Gothic"');
  $('loading').hidden = true;
  $('main-window').inert = false;
  $('case-link-bar').inert = false;
  performance.mark('korvane-ready');
  if (!usageNoticeSeen()) {
    await showUsageNotice(app.texts);
    rememberUsageNoticeSeen();
  }
  $('model').focus();
  document.body.dataset.ready = 'true';
  await openCaseLink();
}

start().catch((error) => showMessage(String(error?.message ?? error)));
