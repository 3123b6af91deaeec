// データ読込 and データ保存, files dropped onto the page, and the case link. A chosen, dropped
// or linked data file is read by the program's own reader from the program's file system,
// in a folder of its own and under the name the user knows it by, so that the reader's
// messages name it as the desktop's name the file.
import { $, download } from './dom.js';
import { showMessage } from './dialogs.js';

// The name a file is read under: its own, unless no file could be named so.
const readingName = (name) => (/^\.{0,2}$/.test(name) || name.includes('/') ? 'data.fdt' : name);

// Reads the file `put` places under `name` and shows it, as the open command does: its
// notices, then the one message of what it did not give; or the reader's error, the form
// left as it was.
async function openThrough(app, name, put) {
  const { program, form } = app;
  put(name);
  let opened;
  try {
    opened = JSON.parse(form.open(name));
  } finally {
    const { mode } = program.FS.stat(name);
    if (program.FS.isDir(mode)) program.FS.rmdir(name); else program.FS.unlink(name);
  }
  app.show();
  if (opened.error) {
    await showMessage(opened.error);
    return;
  }
  document.title = opened.windowTitle;
  for (const notice of opened.notices) await showMessage(notice, program.noticeCaption(notice));
  if (opened.warning) await showMessage(opened.warning);
  // The coating 他 asks for the user's unit weight.
  if (!$('unitWeight').readOnly) $('unitWeight').focus();
  document.body.dataset.opened = name;
}

const openBytes = (app, bytes, name) =>
  openThrough(app, readingName(name), (path) => app.program.FS.writeFile(path, bytes));

// A file of the user's: a folder is handed to the reader as a folder, which it refuses; of
// a file larger than the reader's limit only one byte past it is read, enough for the
// reader to refuse it, so that a huge file costs neither the time nor the memory to read.
// A file the browser cannot read (gone since it was chosen) gets the reader's message.
async function openFile(app, file, isFolder = false) {
  const name = readingName(file.name);
  if (isFolder) {
    await openThrough(app, name, (path) => app.program.FS.mkdir(path));
    return;
  }
  const cap = app.program.dataFileByteCap;
  let bytes;
  try {
    // A slice of a file whose size reads 0 reads nothing, not even that the file is gone.
    const part = file.size > cap ? file.slice(0, cap + 1) : file;
    bytes = new Uint8Array(await part.arrayBuffer());
  } catch (error) {
    await showMessage(app.program.unreadableFileMessage(name, error.name, error.message));
    return;
  }
  // A pipe or a device chosen in the file dialog reads as empty, as an empty file does:
  // neither holds a case, and the form stays as it is.
  if (bytes.length === 0) {
    await showMessage(app.program.emptyFileMessage(name));
    return;
  }
  await openBytes(app, bytes, name);
}

// ---- The case link: the data file's bytes (as データ保存 writes them) in the fragment ----
const caseLinkPrefix = '#case=';

// The case part of a link, or of what the user pasted or dropped: the text after "#case="
// wherever the page sat that made it, or the bare case part itself; null when it holds none.
function casePartOf(text) {
  const trimmed = text.trim();
  const at = trimmed.indexOf(caseLinkPrefix);
  if (at >= 0) return trimmed.slice(at + caseLinkPrefix.length);
  return trimmed.startsWith('case=') ? trimmed.slice('case='.length) : trimmed;
}

// Opens the case a link carries, with the same reader as a file: a damaged link, or one far
// longer than any case needs, is refused before anything of the form changes.
async function openCasePart(app, part) {
  const link = app.program.caseLinkBytes(part);
  if (link.error) {
    await showMessage(link.error);
    return;
  }
  await openBytes(app, link.bytes, 'link');
}

// The case link: written by この条件のリンク; a link (or its case part) received from a
// colleague, whose page sits elsewhere, is pasted into the link field and opened with
// Return or リンクを開く, or dropped onto the page.
function installCaseLink(app) {
  let writtenLink = '';
  const linkText = $('case-link-text');
  $('case-link').addEventListener('click', () => {
    writtenLink = caseLinkPrefix + app.program.caseLinkText(app.form.saveBytes());
    history.replaceState(null, '', writtenLink);
    linkText.value = location.href;
    linkText.select();
  });
  const openTyped = () => openCasePart(app, casePartOf(linkText.value));
  $('case-link-open').addEventListener('click', openTyped);
  linkText.addEventListener('keydown', (e) => {
    if (e.key !== 'Enter') return;
    e.preventDefault();
    openTyped();
  });
  const openCaseLink = async () => {
    if (!location.hash.startsWith(caseLinkPrefix) || location.hash === writtenLink) return;
    await openCasePart(app, casePartOf(location.hash));
  };
  window.addEventListener('hashchange', openCaseLink);
  return openCaseLink;
}

// A link dropped onto the page (from a mail or a chat): its case opens.
function droppedLink(dataTransfer) {
  const text = dataTransfer.getData('text/uri-list') || dataTransfer.getData('text/plain');
  return text && text.includes(caseLinkPrefix) ? text : null;
}

export function installFiles(app) {
  app.openBytes = (bytes, name) => openBytes(app, bytes, name);
  $('open').addEventListener('click', () => $('open-file').click());
  $('open-file').addEventListener('change', async (e) => {
    const chosen = e.target.files[0];
    e.target.value = '';
    if (chosen) await openFile(app, chosen);
  });
  // One file dropped anywhere on the page opens it; several files at once get the message
  // that one file at a time is opened; a case link dropped opens its case; a drop of
  // anything else (text onto a field) is not taken.
  document.addEventListener('dragover', (e) => e.preventDefault());
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    const { files } = e.dataTransfer;
    const link = files.length === 0 ? droppedLink(e.dataTransfer) : null;
    if (link) {
      openCasePart(app, casePartOf(link));
      return;
    }
    if (files.length > 1) {
      showMessage(app.texts.oneFileAtATime);
      return;
    }
    if (files.length !== 1) return;
    const entry = e.dataTransfer.items[0]?.webkitGetAsEntry?.();
    openFile(app, files[0], entry?.isDirectory ?? false);
  });
  $('save').addEventListener('click', () => {
    download(app.form.saveBytes(), app.form.proposedSaveName(), 'application/octet-stream');
  });
  $('end').addEventListener('click', () => window.close());
  return installCaseLink(app);
}
