#!/usr/bin/env python3
"""Checks the layer rules of src/ against the module lists the build writes.

  check-layers.py BUILD_DIR

- every project include names a header of the module itself or of a module
  it depends on (directly or through its dependencies);
- wx headers appear only in gui modules, which are the gui/ folders;
- no model folder includes app/, ui/ or any gui/ folder (a gui/ folder inside
  a model folder is gui, not model).
The header-only visitor dispatch headers are the one exception: object
classes include them although the visitors library links against objects.
"""
import os
import re
import sys

MODEL = ('objects', 'attributes', 'document', 'visitors', 'text', 'commands')
# Header-only dispatch headers any object class may include.
DISPATCH = {'visitors/Visitor.h', 'visitors/VisitorObject.h', 'visitors/VisitSlots.h', 'visitors/Visited.h'}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def load_modules(build):
    modules = {}
    folder = os.path.join(build, 'layers')
    for name in sorted(os.listdir(folder)):
        info = {}
        with open(os.path.join(folder, name), encoding='utf-8') as f:
            for line in f:
                key, _, value = line.rstrip('\n').partition(' ')
                info[key] = value
        modules[name[:-len('.txt')]] = {
            'dir': info['dir'], 'gui': info.get('gui') == '1', 'deps': info.get('deps', '').split()}
    return modules


def closure(modules, name, seen=None):
    seen = set() if seen is None else seen
    for dep in modules.get(name, {}).get('deps', []):
        if dep not in seen:
            seen.add(dep)
            closure(modules, dep, seen)
    return seen


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    src = os.path.join(root, 'src')
    modules = load_modules(build)
    owner = {m['dir']: name for name, m in modules.items()}
    faults = []
    for name, m in sorted(modules.items()):
        allowed = closure(modules, name) | {name}
        folder = os.path.join(src, m['dir'])
        if not os.path.isdir(folder):
            continue  # a module since removed
        top = m['dir'].split('/')[0]
        in_gui_folder = 'gui' in m['dir'].split('/')
        if m['gui'] != in_gui_folder:
            faults.append(f"{m['dir']}: a gui module must be a gui/ folder, and the other way round")
        for file in sorted(os.listdir(folder)):
            if not file.endswith(('.h', '.cpp', '.c')):
                continue
            rel = f"{m['dir']}/{file}"
            with open(os.path.join(folder, file), encoding='utf-8', errors='replace') as f:
                text = f.read()
            for kind, target in INCLUDE.findall(text):
                if kind == '<':
                    if target.startswith('wx/') and not in_gui_folder:
                        faults.append(f'{rel}: <{target}> outside a gui module')
                    continue
                if not os.path.exists(os.path.join(src, target)):
                    continue  # a neighbour's header named without its folder
                parts = target.split('/')
                if top in MODEL and not in_gui_folder and target not in DISPATCH and (
                        parts[0] in ('app', 'ui') or 'gui' in parts[:-1]):
                    faults.append(f'{rel}: "{target}" from a model folder')
                    continue
                dep = owner.get('/'.join(parts[:-1]))
                if dep is None or dep in allowed or target in DISPATCH:
                    continue
                faults.append(f'{rel}: "{target}" of {dep}, which {name} does not depend on')
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} layer faults')
        return 1
    print(f'layers hold ({len(modules)} modules)')
    return 0


if __name__ == '__main__':
    sys.exit(main())
