// Small helpers of the page's elements, shared by every part of the page.
export const $ = (id) => document.getElementById(id);
export const svgNs = 'http://www.w3.org/2000/svg';

// An SVG element with its attributes (and text).
export function svgElement(name, attributes = {}, text) {
  const element = document.createElementNS(svgNs, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
  if (text !== undefined) element.textContent = text;
  return element;
}

// A table's heading row of `texts`.
export function headingRow(texts) {
  const tr = document.createElement('tr');
  for (const text of texts) {
    const th = document.createElement('th');
    th.textContent = text;
    tr.append(th);
  }
  return tr;
}

// Bytes carried in the page as base64.
export const bytesOf = (base64) => Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));

// Offers bytes as a download under `name`.
export function download(bytes, name, type) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type }));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// Bytes carried in the page gzip-compressed as base64, unpacked by the browser.
export async function unpack(base64) {
  const stream = new Blob([bytesOf(base64)]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}
export const unpackText = async (base64) => new TextDecoder().decode(await unpack(base64));

// The page's data carried inside it (help pictures and summary packed, the PDF writer's
// colour profile), read at the first use.
let pageData = null;
export const pageDataOf = () => (pageData ??= JSON.parse($('page-data').textContent));

// The sheet font (WOFF2), as the styles carry it for the page's text: the one copy in the
// page, which the PDF writer embeds too.
export function sheetFontBytes() {
  const fontUrl = /url\("data:font\/woff2;base64,([A-Za-z0-9+/=]+)"\)/;
  const source = fontUrl.exec($('page-style').textContent);
  if (!source) throw new Error('the sheet font is missing from the page');
  return bytesOf(source[1]);
}
