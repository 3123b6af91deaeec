// The PDF writer (pdf-lib with fontkit), with its font and sRGB profile, read from the page at
// the first use: the sheet's one page, or the calculation book's pages, as PDF/A files.
import { $, bytesOf, pageDataOf, sheetFontBytes, unpackText } from './dom.js';

let pdfWriter = null;
function loadPdfWriter() {
  pdfWriter ??= (async () => {
    // The writer's bundle defines the global KorvanePdf.
    const script = document.createElement('script');
    script.textContent = await unpackText($('pdf-writer').textContent);
    document.head.append(script);
    return { write: KorvanePdf.writeSheetPdf, documentTitle: KorvanePdf.documentTitle,
             fontBytes: sheetFontBytes(), iccBytes: bytesOf(pageDataOf().srgbProfile) };
  })();
  // A writer that could not be loaded is tried again the next time.
  pdfWriter.catch(() => { pdfWriter = null; });
  return pdfWriter;
}

const stepsOf = (drawLog) => drawLog.split('\n').filter((line) => line).map((line) => JSON.parse(line));

// The PDF file of pages drawn by the program (each page's drawing steps as JSON lines),
// filed under the project title: its bytes and its name.
export async function writePdf(drawLogs, projectTitle) {
  const writer = await loadPdfWriter();
  const bytes = await writer.write({ pages: drawLogs.map(stepsOf), title: projectTitle,
                                     fontBytes: writer.fontBytes, iccBytes: writer.iccBytes });
  return { bytes, name: `${writer.documentTitle(projectTitle)}.pdf` };
}
