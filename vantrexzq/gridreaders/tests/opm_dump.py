"""Dumps what OPM's own readers give for Eclipse files, as the reference the
reader tests compare with.

    opm_dump.py file PATH OUT     every array of a keyword file, in file order
    opm_dump.py egrid PATH OUT    dimensions, active cells, ACTNUM and the
                                  eight corners of every cell
    opm_dump.py unrst PATH OUT    report steps with PRESSURE, SWAT, SGAS, ZWEL
    opm_dump.py series PATH OUT   the same from the separate restart files
                                  numbered like PATH (BASE.X0001, ...)

OUT holds blocks of a line "label<TAB>kind<TAB>count" followed by one value
a line: integers and reals (as the shortest text that reads back to the same
double), or strings. MESS arrays are left out.
"""

import os
import sys

from opm.io.ecl import EGrid, EclFile, ERst


def write_block(out, label, kind, values):
    out.write("%s\t%s\t%d\n" % (label, kind, len(values)))
    for value in values:
        if kind == "CHAR":
            out.write("%s\n" % value)
        elif kind in ("INTE", "LOGI"):
            out.write("%d\n" % int(value))
        else:
            out.write("%r\n" % float(value))


def kind_of(array_type):
    return str(array_type).split(".")[-1]


def dump_file(path, out):
    ecl = EclFile(path)
    for index, (name, array_type, _) in enumerate(ecl.arrays):
        kind = kind_of(array_type)
        if kind == "MESS":
            continue
        if kind.startswith("C0"):
            kind = "CHAR"
        write_block(out, "%d:%s" % (index, name), kind, list(ecl[index]))


def dump_egrid(path, out):
    grid = EGrid(path)
    nx, ny, nz = grid.dimension
    write_block(out, "DIMENS", "INTE", [nx, ny, nz])
    write_block(out, "ACTIVE", "INTE", [grid.active_cells])
    ecl = EclFile(path)
    names = [name for name, _, _ in ecl.arrays]
    if "ACTNUM" in names:
        write_block(out, "ACTNUM", "INTE", list(ecl[names.index("ACTNUM")]))
    corners = []
    for k in range(nz):
        for j in range(ny):
            for i in range(nx):
                x, y, z = grid.xyz_from_ijk(i, j, k)
                for p in range(8):
                    corners.extend((x[p], y[p], z[p]))
    write_block(out, "CORNERS", "REAL", corners)


def dump_unrst(path, out):
    restart = ERst(path)
    write_block(out, "STEPS", "INTE", list(restart.report_steps))
    for step in restart.report_steps:
        for name in ("PRESSURE", "SWAT", "SGAS"):
            if restart.__contains__((name, step)):
                write_block(out, "%s@%d" % (name, step), "REAL", list(restart[name, step]))
        write_block(out, "ZWEL@%d" % step, "CHAR", list(restart["ZWEL", step]))


def dump_series(path, out):
    folder, _, name = path.rpartition("/")
    base = name.rpartition(".")[0]
    steps = []
    for step in range(1, 10000):
        candidate = "%s/%s.X%04d" % (folder, base, step)
        if not os.path.exists(candidate):
            break
        steps.append(step)
        ecl = EclFile(candidate)
        names = [array_name for array_name, _, _ in ecl.arrays]
        for array_name in ("PRESSURE", "SWAT", "SGAS", "ZWEL"):
            if array_name in names:
                kind = "CHAR" if array_name == "ZWEL" else "REAL"
                write_block(out, "%s@%d" % (array_name, step), kind, list(ecl[names.index(array_name)]))
    write_block(out, "STEPS", "INTE", steps)


def main():
    mode, path, target = sys.argv[1:4]
    with open(target, "w") as out:
        {"file": dump_file, "egrid": dump_egrid, "unrst": dump_unrst, "series": dump_series}[mode](path, out)


if __name__ == "__main__":
    main()
