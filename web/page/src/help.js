// HELP ON (the help pictures, the page of the band being worked in while shown) and
// 概　　要 (the summary, read by the program's own rich-text reader). Both close with
// 閉じる or Escape.
import { $, pageDataOf, unpack, unpackText } from './dom.js';
import { closeOnEscape } from './dialogs.js';

const helpPages = [
  { caption: '選択項目のHELP表示', picture: () => 'KR_tag0' },
  // The deck page shows the chosen family's decks.
  { caption: 'デッキ種類', picture: () => ($('family-ridge').checked ? 'KR_tag1_2' : 'KR_tag1') },
  { caption: 'スパン', picture: () => 'KR_tag2' },
  { caption: '支持梁/施工状況', picture: () => 'KR_tag3' },
  { caption: 'コンクリート', picture: () => 'KR_tag4' },
  { caption: '荷　重', picture: () => 'KR_tag5' },
];

// The help pictures (SVG by name), packed in the page: unpacked while the page starts, so
// that HELP ON shows its picture at once.
let helpPictures = null;
let helpPicturesUnpacked = null;
function unpackHelpPictures() {
  helpPicturesUnpacked ??= unpackText(pageDataOf().helpPictures).then((text) => {
    helpPictures = JSON.parse(text);
  });
  return helpPicturesUnpacked;
}

function showHelpPage(index) {
  if (!helpPictures) {
    unpackHelpPictures().then(() => showHelpPage(index));
    return;
  }
  const name = helpPages[index].picture();
  $('help-picture').innerHTML = helpPictures[name];
  $('help-pages').querySelectorAll('button').forEach((button, i) =>
    button.setAttribute('aria-selected', String(i === index)));
  $('help-view').hidden = false;
  document.body.dataset.helpPicture = name;
}

function closeHelp() {
  $('help-view').hidden = true;
  $('help').focus();
}

function installHelp() {
  unpackHelpPictures();
  helpPages.forEach((page, i) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.setAttribute('role', 'tab');
    button.textContent = page.caption;
    button.addEventListener('click', () => showHelpPage(i));
    $('help-pages').append(button);
  });
  // HELP ON: the first page; while the help is shown, working in a band shows its page.
  $('help').addEventListener('click', () => {
    showHelpPage(0);
    $('help-close').focus();
  });
  $('help-close').addEventListener('click', closeHelp);
  closeOnEscape($('help-view'), closeHelp);
  for (const event of ['focusin', 'change']) {
    $('input-area').addEventListener(event, (e) => {
      const band = e.target.closest('[data-help-page]');
      if (band && !$('help-view').hidden) showHelpPage(Number(band.dataset.helpPage));
    });
  }
}

// One paragraph of the summary, its styles as the reader gives them (lengths in twips).
function summaryParagraph(paragraph) {
  const twips = (value) => `${value / 15}px`;
  const p = document.createElement('p');
  const style = paragraph.style;
  if (style) {
    Object.assign(p.style, {
      textAlign: style.alignment, marginLeft: twips(style.leftIndent),
      marginRight: twips(style.rightIndent), textIndent: twips(style.firstIndent),
      marginTop: twips(style.spaceBefore), marginBottom: twips(style.spaceAfter),
    });
  }
  for (const run of paragraph.runs) {
    const span = document.createElement('span');
    span.textContent = run.text;
    const r = run.style;
    if (r.bold) span.style.fontWeight = 'bold';
    if (r.italic) span.style.fontStyle = 'italic';
    if (r.underline) span.style.textDecoration = 'underline';
    if (r.halfPoints) span.style.fontSize = `${r.halfPoints / 2}pt`;
    if (r.colour !== null) span.style.color = `#${r.colour.toString(16).padStart(6, '0')}`;
    if (r.position !== 'normal') span.style.verticalAlign = r.position;
    p.append(span);
  }
  if (!paragraph.runs.length) p.append(document.createElement('br'));
  return p;
}

async function showSummary(program) {
  if (!$('summary-text').childElementCount) {
    program.FS.writeFile('/Summary.rtf', await unpack(pageDataOf().summary));
    const paragraphs = JSON.parse(program.summary('/Summary.rtf'));
    program.FS.unlink('/Summary.rtf');
    $('summary-text').replaceChildren(...paragraphs.map(summaryParagraph));
  }
  $('summary-view').hidden = false;
  $('summary-close').focus();
  document.body.dataset.summaryShown = 'true';
}

function closeSummary() {
  $('summary-view').hidden = true;
  $('summary').focus();
}

export function installHelpAndSummary(app) {
  installHelp();
  $('summary').addEventListener('click', () => showSummary(app.program));
  $('summary-close').addEventListener('click', closeSummary);
  closeOnEscape($('summary-view'), closeSummary);
}
