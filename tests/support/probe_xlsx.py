"""Prints what openpyxl reads from a workbook, as JSON.

Usage: probe_xlsx.py BOOK.xlsx

{"sheets": [{"name": "Page1",
             "cells": {"A1": {"value": "text", "type": "s", "format": "General",
                              "bold": false}, ...},
             "merges": ["A1:B1", ...],
             "widths": {"A": 12.5}, "heights": {"1": 20.0}, "images": 0}]}
Dates are given as "yyyy-mm-dd"; numbers as repr() of the float or int.
"""
import datetime
import json
import sys

import openpyxl


def value_text(value):
    if isinstance(value, datetime.datetime):
        return value.date().isoformat()
    if isinstance(value, float):
        return repr(value)
    return value if isinstance(value, str) else str(value)


def main():
    book = openpyxl.load_workbook(sys.argv[1])
    sheets = []
    for sheet in book.worksheets:
        cells = {}
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is None:
                    continue
                cells[cell.coordinate] = {"value": value_text(cell.value), "type": cell.data_type,
                                          "format": cell.number_format, "bold": bool(cell.font and cell.font.b)}
        sheets.append({"name": sheet.title, "cells": cells,
                       "merges": sorted(str(r) for r in sheet.merged_cells.ranges),
                       "widths": {k: d.width for k, d in sheet.column_dimensions.items() if d.customWidth},
                       "heights": {str(k): d.height for k, d in sheet.row_dimensions.items() if d.height},
                       "images": len(sheet._images)})
    print(json.dumps({"sheets": sheets}, ensure_ascii=False))


if __name__ == "__main__":
    main()
