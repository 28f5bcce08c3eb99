#!/usr/bin/env python3
"""Every translation is complete and up to date with the sources.

    check_translations.py LUPDATE SOURCE_ROOT

Each translations/*.ts is first brought up to date with the sources by lupdate (on a copy, so
the repository is left alone): a text added or changed in the code or the .ui and not yet
translated shows up as unfinished. Then no message may be unfinished, obsolete or empty, and a
translation must use the same placeholders (%1, %Ln) as its source.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

lupdate, root = sys.argv[1], sys.argv[2]
sources = sorted(glob.glob(os.path.join(root, 'src/app/*.cpp')) +
                 glob.glob(os.path.join(root, 'src/app/*.h')))
sources.append(os.path.join(root, 'resources/BrellumWindow.ui'))
placeholder = re.compile(r'%L?n|%\d+')
problems = []
files = sorted(glob.glob(os.path.join(root, 'translations/brellum_*.ts')))
languages = {os.path.basename(f)[len('brellum_'):-len('.ts')] for f in files}
for needed in ('en', 'de', 'fr', 'es'):
    if needed not in languages:
        problems.append(f'translations/brellum_{needed}.ts is missing')

with tempfile.TemporaryDirectory() as scratch:
    for ts in files:
        name = os.path.basename(ts)
        copy = os.path.join(scratch, name)
        shutil.copy(ts, copy)
        options = ['-pluralonly'] if name == 'brellum_en.ts' else []
        subprocess.run([lupdate, *options, '-no-obsolete', '-locations', 'none', '-silent',
                        *sources, '-ts', copy], check=True)
        for context in ET.parse(copy).getroot().iter('context'):
            where = f"{name} {context.findtext('name')}"
            for message in context.iter('message'):
                source = message.findtext('source') or ''
                translation = message.find('translation')
                kind = translation.get('type')
                if kind:
                    problems.append(f'{where}: {kind}: {source!r}')
                    continue
                forms = ([form.text or '' for form in translation.iter('numerusform')]
                         if message.get('numerus') == 'yes' else [translation.text or ''])
                for form in forms:
                    if not form.strip():
                        problems.append(f'{where}: empty translation of {source!r}')
                    elif sorted(set(placeholder.findall(form))) != \
                            sorted(set(placeholder.findall(source))):
                        problems.append(f'{where}: placeholders differ: {source!r} -> {form!r}')

for problem in problems:
    print(problem)
if problems:
    print(f'{len(problems)} problem(s); update with: cmake --build build --target update_translations')
    sys.exit(1)
print(f'{len(files)} translation files complete')
