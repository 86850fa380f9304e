#!/usr/bin/env python3
"""The program's map (docs/ARCHITECTURE.md) and the documents it links, read as a newcomer reads
them: every file they name is in the checkout, every document they link is there, and the map
reads on one screen's width (no line, table rows included, longer than a screen line).

Usage: check_map.py <checkout>. Prints each finding and exits 1 when there is any."""

import pathlib
import re
import sys

SCREEN_LINE = 100
# The file endings of the checkout's own files a document names (a data folder's files, such as
# Data/setting.dat or Personal.mdb, are the program's, not the checkout's).
ENDINGS = ('.h', '.cpp', '.cmake', '.md', '.sh', '.py', '.supp', '.dict', '.txt', '.desktop')
CODE = re.compile(r'`([^`\s]+)`')
LINK = re.compile(r'\]\(([^)\s#]+)(?:#[^)]*)?\)')


def tops(root):
    """The first folder a named path may start with, and the folders it is read from."""
    bases = [root, root / 'src', root / 'tests']
    names = {p.name for base in bases if base.is_dir() for p in base.iterdir() if p.is_dir()}
    return bases, names | {'.ci'}


def named_paths(text, folders):
    """The paths of the checkout a document names in code spans: a path whose first folder is
    one of the checkout's, or a file name with a source ending."""
    for token in CODE.findall(text):
        token = token.rstrip('.,;:')
        if any(mark in token for mark in '<>*$"\'()[]{}\\') or token.startswith(('/', '~', 'build')):
            continue
        if '/' in token:
            if token.split('/')[0] in folders:
                yield token
        elif token.endswith(ENDINGS) and re.fullmatch(r'[\w+-][\w.+-]*', token):
            yield token


def found(root, bases, token, basenames):
    if '/' not in token:
        return token in basenames
    return any((base / token).exists() for base in bases)


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    docs = root / 'docs'
    bases, folders = tops(root)
    basenames = {p.name for p in root.rglob('*') if '.git' not in p.parts and p.is_file()}
    findings = []
    map_path = docs / 'ARCHITECTURE.md'
    read, to_read = set(), [map_path]
    while to_read:
        doc = to_read.pop()
        if doc in read:
            continue
        read.add(doc)
        if not doc.is_file():
            findings.append(f'{doc.relative_to(root)}: linked from the map, but not there')
            continue
        text = doc.read_text(encoding='utf-8')
        for target in LINK.findall(text):
            if '://' in target:
                continue
            linked = (doc.parent / target).resolve()
            if target.endswith('.md'):
                to_read.append(linked)
            elif not linked.exists():
                findings.append(f'{doc.relative_to(root)}: links {target}, which is not there')
        for token in sorted(set(named_paths(text, folders))):
            if not found(root, bases + [doc.parent], token, basenames):
                findings.append(f'{doc.relative_to(root)}: names {token}, which is not in the checkout')
    for number, line in enumerate(map_path.read_text(encoding='utf-8').split('\n'), 1):
        if len(line) > SCREEN_LINE:
            kind = 'a table row' if line.startswith('|') else 'a line'
            findings.append(f'docs/ARCHITECTURE.md:{number}: {kind} of {len(line)} characters, '
                            f'longer than a screen line ({SCREEN_LINE})')
    for finding in findings:
        print(finding)
    print(f'{len(read)} documents read, {len(findings)} findings')
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main())
