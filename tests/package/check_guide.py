#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""check_guide.py <guide-enseignant.html>: opens the installed teacher's guide as a browser
would: the page must be whole HTML in French with its sections for teachers, and every picture
and local link it shows must be there beside it (pictures read as PNG, with a size)."""
import os
import struct
import sys
from html.parser import HTMLParser
from urllib.parse import urlparse

SECTIONS = ("Installer le cours", "Guide de l'enseignant : les outils de la figure", "Licence")


class Page(HTMLParser):
    def __init__(self):
        super().__init__()
        self.lang = None
        self.headings, self.sources, self.links = [], [], []
        self._heading = None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "html":
            self.lang = attrs.get("lang")
        elif tag in ("h1", "h2"):
            self._heading = ""
        elif tag == "img":
            self.sources.append(attrs.get("src", ""))
        elif tag == "a" and "href" in attrs:
            self.links.append(attrs["href"])

    def handle_data(self, data):
        if self._heading is not None:
            self._heading += data

    def handle_endtag(self, tag):
        if tag in ("h1", "h2") and self._heading is not None:
            self.headings.append(self._heading.strip())
            self._heading = None


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def main(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    page = Page()
    page.feed(text)
    page.close()
    problems = []
    if not text.startswith("<!DOCTYPE html>") or not text.rstrip().endswith("</html>"):
        problems.append("not a whole HTML page")
    if page.lang != "fr":
        problems.append("the page is not marked French")
    problems += ["no section « %s »" % s for s in SECTIONS if s not in page.headings]
    if not page.sources:
        problems.append("no picture")
    folder = os.path.dirname(os.path.abspath(path))
    for src in page.sources:
        file = os.path.join(folder, src)
        size = png_size(file) if os.path.isfile(file) else None
        if urlparse(src).scheme or size is None or 0 in size:
            problems.append("picture %s missing or unreadable" % src)
    for href in page.links:
        url = urlparse(href)
        if not url.scheme and url.path and not os.path.exists(os.path.join(folder, url.path)):
            problems.append("link to a missing file %s" % href)
    for p in problems:
        print("check_guide: " + p, file=sys.stderr)
    if not problems:
        print("guide: %d sections, %d pictures, %d bytes" % (len(page.headings), len(page.sources), len(text)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
