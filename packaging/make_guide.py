#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the teacher's guide: the README's sections for teachers (its opening, the installation,
the guide to the figure's tools, the licence) as one French HTML page, its pictures beside it.

Usage: make_guide.py README.md OUTPUT.html

The pictures the sections show (docs/readme/*.png) are referred to as images/<name>; the build
installs them there. The page is the same for the same README: no date, no build path in it.
"""
import html
import re
import sys

import markdown

SECTIONS = (
    "Installer le cours",
    "Guide de l'enseignant : les outils de la figure",
    "Licence",
)
TITLE = "Pythagore — guide de l'enseignant"


def teacher_markdown(readme):
    """The opening of the README (before its first section) and the SECTIONS, in their order."""
    parts = re.split(r"^## ", readme, flags=re.M)
    opening, sections = parts[0], {}
    for part in parts[1:]:
        heading, _, body = part.partition("\n")
        sections[heading.strip()] = body
    missing = [name for name in SECTIONS if name not in sections]
    if missing:
        raise SystemExit("make_guide.py: the README has no section " + ", ".join(missing))
    opening = re.sub(r"^# .*\n", "", opening, count=1)
    text = opening + "".join("## %s\n%s" % (name, sections[name]) for name in SECTIONS)
    # The pictures lie beside the page once installed.
    return re.sub(r"\]\(docs/readme/([^)/]+\.png)\)", r"](images/\1)", text)


def pictures(text):
    return sorted(set(re.findall(r"\]\(images/([^)/]+\.png)\)", text)))


def page(text):
    body = markdown.markdown(text, extensions=["tables", "fenced_code"], output_format="html")
    return (
        "<!DOCTYPE html>\n"
        '<html lang="fr">\n<head>\n<meta charset="utf-8">\n'
        "<title>%s</title>\n"
        "<style>body{max-width:60em;margin:auto;padding:0 1em;font-family:sans-serif;line-height:1.4}"
        "img{max-width:100%%}table{border-collapse:collapse}"
        "td,th{border:1px solid #999;padding:.2em .4em;vertical-align:top}</style>\n"
        "</head>\n<body>\n<h1>%s</h1>\n%s\n</body>\n</html>\n"
    ) % (html.escape(TITLE, quote=False), html.escape(TITLE, quote=False), body)


def main(argv):
    if len(argv) == 3 and argv[1] == "--pictures":
        with open(argv[2], encoding="utf-8") as f:
            print("\n".join(pictures(teacher_markdown(f.read()))))
        return 0
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        text = teacher_markdown(f.read())
    with open(argv[2], "w", encoding="utf-8") as f:
        f.write(page(text))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
