"""Dumps what OPM's own readers give for summary and RFT files, as the
reference the XY reader tests compare with.

    opm_xy_dump.py summary PATH OUT   every vector of ESmry(PATH) by its key,
                                      and the start date
    opm_xy_dump.py rft PATH OUT       every INTE and REAL array of every
                                      well record of ERft(PATH)

OUT holds blocks of a line "label<TAB>kind<TAB>count" followed by one value
a line (the shortest text that reads back to the same double). RFT labels are
"record|well|year-month-day|time|array".
"""

import sys

from opm.io.ecl import ERft, ESmry


def write_block(out, label, kind, values):
    out.write("%s\t%s\t%d\n" % (label, kind, len(values)))
    for value in values:
        out.write("%r\n" % float(value))


def dump_summary(path, out):
    summary = ESmry(path)
    start = summary.start_date
    write_block(out, "STARTDATE", "INTE",
                [start.year, start.month, start.day, start.hour, start.minute, start.second])
    for key in summary.keys():
        write_block(out, key, "REAL", list(summary[key]))


def dump_rft(path, out):
    rft = ERft(path)
    for index, (well, (year, month, day), time) in enumerate(rft.list_of_rfts):
        for name, array_type, _ in rft.arrays(index):
            kind = str(array_type).split(".")[-1]
            if kind not in ("INTE", "REAL"):
                continue
            label = "%d|%s|%d-%d-%d|%r|%s" % (index, well, year, month, day, float(time), name)
            write_block(out, label, kind, list(rft[name, index]))


def main():
    mode, path, target = sys.argv[1:4]
    with open(target, "w") as out:
        {"summary": dump_summary, "rft": dump_rft}[mode](path, out)


if __name__ == "__main__":
    main()
