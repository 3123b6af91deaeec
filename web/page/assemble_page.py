#!/usr/bin/env python3
"""Puts the page together into one self-contained file, so that it opens from a disk with
no network: the program module (its WebAssembly inside), the PDF writer, the page's script
and styles, the sheet font (WOFF2, once: the styles' data URL, which the PDF writer reads
too) with its licence, the sRGB profile of the PDF files' output intent, the help pictures
(SVG) and the summary's rich text.

What only some uses of the page need (the PDF writer, the help pictures, the summary) is kept
gzip-compressed as base64, and so is the program's WebAssembly (a third of its base64 size);
the page unpacks them with the browser's DecompressionStream.
"""
import argparse
import base64
import gzip
import json
import os
import re


def text_of(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def base64_of(path):
    with open(path, "rb") as f:
        return base64.b64encode(f.read()).decode("ascii")


def packed(data):
    # mtime=0: the same input gives the same page.
    return base64.b64encode(gzip.compress(data, compresslevel=9, mtime=0)).decode("ascii")


# The program's WebAssembly as emscripten's one-file module carries it: a base64 data URL.
WASM_DATA_URL = re.compile(
    r'(wasmBinaryFile=")(data:application/octet-stream;base64,)([A-Za-z0-9+/=]+)"')


def without_wasm(module):
    """The module with its WebAssembly taken out (the page hands it over unpacked as the
    module's wasmBinary), and the WebAssembly."""
    found = WASM_DATA_URL.findall(module)
    if len(found) != 1:
        raise SystemExit("assemble_page.py: the module does not carry its WebAssembly as one "
                         "data URL")
    wasm = base64.b64decode(found[0][2])
    return WASM_DATA_URL.sub(lambda m: m.group(1) + m.group(2) + '"', module), wasm


def in_script(content):
    # A closing script tag inside a script would end it early.
    return content.replace("</script", "<\\/script")


def main():
    parser = argparse.ArgumentParser()
    for name in ("page", "style", "module", "pdf", "script", "font-woff2",
                 "font-licence", "icc", "help-pictures", "summary", "out"):
        parser.add_argument("--" + name, required=True)
    a = parser.parse_args()
    style = text_of(a.style).replace(
        "/*FONT_WOFF2*/", "data:font/woff2;base64," + base64_of(a.font_woff2))
    pictures = {os.path.splitext(name)[0]: text_of(os.path.join(a.help_pictures, name))
                for name in sorted(os.listdir(a.help_pictures)) if name.endswith(".svg")}
    with open(a.pdf, "rb") as f:
        pdf_writer = packed(f.read())
    with open(a.summary, "rb") as f:
        summary = packed(f.read())
    data = json.dumps({"srgbProfile": base64_of(a.icc),
                       "helpPictures": packed(json.dumps(pictures).encode("utf-8")),
                       "summary": summary})
    # Inside a script element no "</" may close it early.
    data = data.replace("</", "<\\/")
    module, wasm = without_wasm(text_of(a.module))
    contents = {"STYLE": style,
                "MODULE": in_script(module),
                "WASM": packed(wasm),
                "PDF": pdf_writer,
                "DATA": data,
                "SCRIPT": in_script(text_of(a.script)),
                "FONT_LICENCE": in_script(text_of(a.font_licence))}
    page = text_of(a.page)
    # One pass, so that nothing put in is searched for markers again.
    text = re.sub(r"/\*([A-Z_]+)\*/", lambda m: contents.pop(m.group(1)), page)
    if contents:
        raise SystemExit("assemble_page.py: no place for %s in %s" % (sorted(contents), a.page))
    with open(a.out, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
