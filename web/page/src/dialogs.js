// The program's message boxes inside the page: a modal box with the desktop's caption, the
// message and one OK button, answered by Enter, Escape or a click. One box at a time; a
// message asked for while another is shown waits for it. Every message of the page goes
// through `showMessage`, so each looks and answers alike.
import { $ } from './dom.js';

let last = Promise.resolve();
let shownCount = 0;

function showOne(text, caption) {
  const box = $('message-box');
  // Each showing numbered, so that one message box is told from the next.
  box.dataset.shown = String(++shownCount);
  $('message-caption').textContent = caption;
  $('message-text').textContent = text;
  return new Promise((resolve) => {
    box.addEventListener('close', () => resolve(), { once: true });
    box.showModal();
    $('message-ok').focus();
  });
}

// Shows `text` under `caption` (the program's title unless another is given) once the
// messages before it are answered; resolves when the user has answered it.
export function showMessage(text, caption) {
  const shown = last.then(() => showOne(text, caption ?? document.body.dataset.appTitle));
  last = shown;
  return shown;
}

// Whether a message box is up (the page's own keys wait for it).
export const messageShown = () => $('message-box').open;

// A view of the page (a table, the help, the summary) closed by Escape, as the desktop's
// windows close; `close` says how.
export function closeOnEscape(view, close) {
  view.addEventListener('keydown', (e) => {
    if (e.key !== 'Escape' || view.hidden) return;
    e.preventDefault();
    close();
  });
}

// The usage notice, as the desktop shows it on a first start and from its link.
export function showUsageNotice(texts) {
  const notice = $('usage-notice');
  $('usage-caption').textContent = texts.usageCaption;
  $('usage-heading').textContent = texts.usageHeading;
  $('usage-maker').textContent = texts.usageMaker;
  $('usage-text').textContent = texts.usageText;
  $('usage-confirm').textContent = texts.usageConfirm;
  return new Promise((resolve) => {
    notice.addEventListener('close', () => resolve(), { once: true });
    notice.showModal();
    $('usage-confirm').focus();
  });
}
