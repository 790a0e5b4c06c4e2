"""Writes the corners and volumes OPM's reader gives every cell of an EGRID:
one line per cell, "i j k" (1-based), then x, y, z of its eight corners in
the grid tests' corner order, then the volume."""
import sys

from opm.io.ecl import EGrid

# OPM lists corners (0,0,0) (1,0,0) (0,1,0) (1,1,0) ... ; the tests list
# (0,0,0) (1,0,0) (1,1,0) (0,1,0) ...
ORDER = [0, 1, 3, 2, 4, 5, 7, 6]

grid = EGrid(sys.argv[1])
nx, ny, nz = grid.dimension
volumes = grid.cellvolumes()
with open(sys.argv[2], "w") as out:
    for k in range(nz):
        for j in range(ny):
            for i in range(nx):
                x, y, z = grid.xyz_from_ijk(i, j, k)
                corners = " ".join("%.9g %.9g %.9g" % (x[o], y[o], z[o]) for o in ORDER)
                g = grid.global_index(i, j, k)
                out.write("%d %d %d %s %.12g\n" % (i + 1, j + 1, k + 1, corners, volumes[g]))
