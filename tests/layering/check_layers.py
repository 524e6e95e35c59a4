#!/usr/bin/env python3
"""Checks the include structure of src/ against the build layers.

Every source file belongs to a unit (a folder, or a group of folders that form
one build target), and every unit to a layer. The check fails when
- a file includes a header of a higher layer,
- units include each other in a circle,
- a file outside ui/ and main.cpp includes a Qt Widgets header,
- a folder of src/ belongs to no layer.

  check_layers.py SRC_DIR      check a source tree
  check_layers.py --self-test  check that the rules above catch what they should
"""
import re
import sys
import tempfile
from pathlib import Path

# One row per folder of src/ (relative to src/): unit name and layer.
# platform/* makes each folder below platform/ a unit of its own.
UNITS = [
    ("platform/*", 0),
    ("app", 1),
    ("pdf", 2),
    ("ooxml", 2),
    ("conversion", 3),
    ("export", 4),
    ("office", 4),
    ("image", 4),
    ("media", 4),
    ("ocr", 4),
    ("jobs", 5),
    ("ui", 6),
]
LAYER_NAMES = ["platform", "app", "pdf and ooxml", "conversion records and framework",
               "engines", "conversion jobs", "ui", "main"]
WIDGET_LAYERS = {6, 7}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
WIDGET_HEADERS = {
    "QAbstractButton", "QAbstractItemView", "QAction", "QApplication", "QBoxLayout", "QCheckBox",
    "QComboBox", "QDialog", "QFileDialog", "QFileIconProvider", "QFormLayout", "QFrame", "QGridLayout",
    "QGroupBox", "QHBoxLayout", "QHeaderView", "QLabel", "QLayout", "QLineEdit", "QListWidget",
    "QMainWindow", "QMenu", "QMenuBar", "QMessageBox", "QProgressBar", "QPushButton", "QRadioButton",
    "QScrollArea", "QSlider", "QSpinBox", "QSplitter", "QStackedWidget", "QStatusBar", "QStyle",
    "QStyledItemDelegate", "QTableView", "QTableWidget", "QToolButton", "QTreeView", "QVBoxLayout",
    "QWidget",
}


def unit_of(relative):
    """(unit, layer) of a path relative to src/, or None."""
    parts = relative.split("/")
    if len(parts) == 1:
        return ("main", 7) if relative == "main.cpp" else None
    for entry in UNITS:
        prefix, layer = entry
        if prefix.endswith("/*"):
            base = prefix[:-2]
            if parts[0] == base and len(parts) > 2:
                return (base + "/" + parts[1], layer)
            continue
        prefix_parts = prefix.split("/")
        if parts[:len(prefix_parts)] == prefix_parts and len(parts) > len(prefix_parts):
            return (prefix, layer)
    return None


def widget_header(name):
    base = name.split("/")[-1]
    return name.startswith("QtWidgets") or base in WIDGET_HEADERS


def circles(edges):
    """The groups of units that reach each other (Tarjan), each sorted."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for target in sorted(edges.get(node, ())):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return found


def check(src):
    src = Path(src)
    problems = []
    edges = {}
    examples = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".h") or not path.is_file():
            continue
        relative = path.relative_to(src).as_posix()
        own = unit_of(relative)
        if own is None:
            problems.append(f"{relative}: its folder belongs to no layer (add it to {Path(__file__).name})")
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for quote, name in INCLUDE.findall(text):
            if quote == "<":
                if widget_header(name) and own[1] not in WIDGET_LAYERS:
                    problems.append(f"{relative}: includes the widget header <{name}> outside ui/")
                continue
            target = None
            for candidate in (path.parent / name, src / name):
                if candidate.is_file():
                    target = candidate.resolve().relative_to(src.resolve()).as_posix()
                    break
            if target is None:
                continue  # a generated file (moc, ui) or a system header in quotes
            other = unit_of(target)
            if other is None or other[0] == own[0]:
                continue
            if other[1] > own[1]:
                problems.append(f"{relative}: includes {target} of a higher layer "
                                f"({LAYER_NAMES[other[1]]} above {LAYER_NAMES[own[1]]})")
            edges.setdefault(own[0], set()).add(other[0])
            examples.setdefault((own[0], other[0]), f"{relative} -> {target}")
    for group in circles(edges):
        links = [examples[(a, b)] for a in group for b in group if (a, b) in examples]
        problems.append("folders include each other in a circle: " + ", ".join(group)
                        + " (" + "; ".join(links) + ")")
    return problems


def self_test():
    cases = {
        "clean": ({"pdf/a.h": "", "export/b.cpp": '#include "pdf/a.h"\n#include <QImage>\n',
                   "main.cpp": '#include <QApplication>\n'}, None),
        "upward": ({"ui/w.h": "", "pdf/a.cpp": '#include "ui/w.h"\n'}, "higher layer"),
        "circle": ({"export/a.h": '#include "ocr/b.h"\n', "ocr/b.h": '#include "export/a.h"\n'}, "circle"),
        "widgets": ({"media/m.cpp": "#include <QWidget>\n"}, "widget header"),
        "unknown folder": ({"extra/x.cpp": ""}, "no layer"),
        "new platform folder": ({"platform/newlib/n.h": "", "pdf/a.cpp": '#include "platform/newlib/n.h"\n'}, None),
    }
    failures = 0
    for name, (files, expected) in cases.items():
        with tempfile.TemporaryDirectory() as scratch:
            for relative, text in files.items():
                target = Path(scratch) / relative
                target.parent.mkdir(parents=True, exist_ok=True)
                target.write_text(text, encoding="utf-8")
            problems = check(scratch)
        ok = not problems if expected is None else any(expected in p for p in problems)
        if not ok:
            failures += 1
            print(f"self-test {name}: expected {expected or 'no problem'}, got {problems}")
    print(f"{len(cases)} self-test cases, {failures} failed")
    return 1 if failures else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    problems = check(sys.argv[1])
    for line in problems:
        print(line)
    print(f"{len(problems)} layering problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
