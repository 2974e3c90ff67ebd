#!/usr/bin/env python3
"""Sorts a test program's files into unity batches of at most SIZE files
such that no two files of a batch define a helper, type, constant or macro
of the same name (read from the text: what a file defines at the start of a
line). Two test files often keep helpers of the same name in their anonymous
namespaces; batched together they would clash. Reads every program's files
from LIST, one "PROGRAM|FILE" line a file (one run for all the programs: an
interpreter's start once a program cost the configure seconds), and prints
one "PROGRAM|FILE|GROUP" line a file, GROUP counted within its program.
Usage: unity_groups.py SIZE LIST"""
import re
import sys

DEFINITIONS = [re.compile(p, re.M) for p in [
    # A function: a return type, a name and its parameters, not a declaration
    # (a body may follow on the line).
    r'^(?:static\s+|inline\s+|constexpr\s+|\[\[\w+\]\]\s+)*(?!return\b|else\b|if\b|case\b)'
    r'[A-Za-z_][\w:<>,\*&]*(?:\s+[\w:<>,\*&]+)*?[\s\*&]+~?(\w+)\s*\([^;{]*(?:\{.*)?$',
    r'^\s*(?:template\s*<[^>]*>\s*)?(?:struct|class|enum(?:\s+class)?|union)\s+(\w+)\s*(?:[:{]|$|final)',
    r'^\s*using\s+(\w+)\s*=',
    r'^(?:static\s+|inline\s+)*(?:constexpr|const)\s+[\w:<>,\s\*&]+?\b(\w+)\s*(?:=|\{|\[|\()',
    r'^(?!namespace\b|using\b|return\b)(?:static\s+)?[\w:<>]+\s+(\w+)\s*(?:=|\{)',
    r'^\s*#\s*define\s+(\w+)',
    r'^\s*(?:TEST|TEST_F|TEST_P|TYPED_TEST)\s*\(\s*(\w+)\s*,',
]]
# The same alias declared twice is sound.
ALIAS = re.compile(r'^\s*namespace\s+(\w+)\s*=\s*([\w:]+)\s*;', re.M)
RAW_STRING = re.compile(r'R"([^(\s]*)\((.*?)\)\1"', re.S)
# Each file's own Case (the type of its table of cases) is renamed in a batch
# by tests/CMakeLists.txt, so it clashes with no other.
RENAMED = {'Case'}
# gtest's suites may span files; only the helpers above clash.
SUITE = DEFINITIONS[-1]


def names(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        text = f.read()
    # What a raw string holds (SQL, pages) defines nothing.
    text = RAW_STRING.sub('""', text)
    found = set()
    for pattern in DEFINITIONS[:-1]:
        found.update(m.group(1) for m in pattern.finditer(text))
    found.update(f'{m.group(1)}={m.group(2)}' for m in ALIAS.finditer(text))
    # A fixture class named like another file's helper still clashes, a
    # suite shared by TEST()s of two files does not.
    found.discard('main')
    found -= RENAMED
    return found


def batch(program, paths, size):
    batches = []  # [names, aliases, count]
    for path in sorted(paths):
        mine = names(path)
        for i, (taken, aliases, count) in enumerate(batches):
            # An alias clashes only with the same name bound elsewhere.
            alias_clash = any(n.split('=')[0] in aliases and aliases[n.split('=')[0]] != n for n in mine if '=' in n)
            plain_names = {n for n in mine if '=' not in n}
            if count < size and not (plain_names & taken) and not alias_clash \
                    and not (plain_names & set(aliases)):
                break
        else:
            batches.append([set(), {}, 0])
            i = len(batches) - 1
        taken, aliases, count = batches[i]
        for n in mine:
            if '=' in n:
                aliases[n.split('=')[0]] = n
            else:
                taken.add(n)
        batches[i][2] = count + 1
        print(f'{program}|{path}|{i}')


def main():
    size = max(1, int(sys.argv[1]))
    programs = {}
    with open(sys.argv[2], encoding='utf-8') as f:
        for line in f:
            program, sep, path = line.rstrip('\n').partition('|')
            if sep:
                programs.setdefault(program, []).append(path)
    for program, paths in programs.items():
        batch(program, paths, size)


main()
