/*
 * Numeric routines for grid geometry and phase behaviour.
 *
 * Every argument is passed by reference: integers are 32-bit signed, reals
 * 64-bit IEEE doubles, arrays are passed by their first element and
 * multi-dimensional arrays are stored column by column. The routines keep no
 * state, allocate nothing and never report messages; outcomes come back
 * through the integer output arguments. This header is valid C and C++.
 */
#ifndef SIMGRIDCALC_SIMGRIDCALC_H
#define SIMGRIDCALC_SIMGRIDCALC_H

#include <simgridcalc/simgridcalc_export.h>

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Signed volume of a trilinear block.
 *
 * XYZ  in   24 reals: an 8 x 3 array stored column by column, i.e. the x of
 *           corners 1-8, then their y, then their z. Corner n = 1 + i + 2j + 4k
 *           lies at side i, j, k (0 or 1) of the block's three local directions.
 * VOL  out  the exact volume of the trilinear image of the unit cube; positive
 *           when the local directions are right-handed, negative otherwise.
 */
SIMGRIDCALC_EXPORT void GRCORNV(const double* XYZ, double* VOL);

/*
 * Intersection of the segment P1 + t (P0 - P1), t in [0, 1], with the bilinear
 * face S(u, v) = C1 + u (C2 - C1) + v (C3 - C1) + u v (C1 - C2 - C3 + C4).
 *
 * NINT  out  0 no intersection, 1 exactly one (in UVT), 2 two or more
 *            (a second crossing, or a piece of the segment lying in the face)
 * TOLZ  in   zero tolerance for pivots, coefficients, residuals and lengths
 * TOLP  in   parameter tolerance: u, v, t inside when in [-TOLP, 1 + TOLP]
 * IERR  out  0, or 1 when the face is degenerate
 * P0, P1          in   segment end points (x, y, z)
 * C1, C2, C3, C4  in   face corners (x, y, z); C1 and C4 are diagonal
 * UVT   out  (u, v, t) of the single intersection when NINT is 1, otherwise
 *            (-1, -1, -1)
 */
SIMGRIDCALC_EXPORT void GRCNC81(int* NINT, const double* TOLZ, const double* TOLP,
                                int* IERR, const double* P0, const double* P1,
                                const double* C1, const double* C2, const double* C3,
                                const double* C4, double* UVT);

/*
 * Three-phase split of a mixture from its K-values.
 *
 * Components 1..NCA (group A) take KV = phase 3 : phase 1 and KL = phase 2 :
 * phase 1; components NCA+1..NCAB (group B) take KV = phase 3 : phase 2 and
 * KL = phase 1 : phase 2; components NCAB+1..NCT (group C) live in phase 3 only.
 *
 * ISTAT  out  0 normal; 1 the three-phase iteration hit its limit; 2, 3, 4 the
 *             phase 2-3, 1-3 or 1-2 iteration hit its limit; 5 the composition
 *             sums to zero (fractions 0, 0, 0); 6 the three-phase iteration
 *             stalled at a phase bound before converging (result as it stood);
 *             7 the counts break 0 <= NCA <= NCAB <= NCT (nothing is read;
 *             fractions 0, 0, 0); 8 the iteration gave no finite fractions
 *             (fractions 0, 0, 0)
 * NCA, NCAB, NCT  in  component counts, 0 <= NCA <= NCAB <= NCT
 * Z      in   NCT overall fractions
 * KV, KL in   NCAB K-values each
 * FR1, FR2, FR3  out  fractions of phases 1, 2 and 3
 * Returns FR1.
 */
SIMGRIDCALC_EXPORT double FLASH1(int* ISTAT, const int* NCA, const int* NCAB, const int* NCT,
                                 const double* Z, const double* KV, const double* KL,
                                 double* FR1, double* FR2, double* FR3);

/*
 * Interpolation of per-component values in tables over two or three
 * variables. Each component has a block of NSTRIDE reals; grid point
 * (i1, i2, i3) (0-based) of a block is at i1 + NX1 * (i2 + NX2 * i3).
 * Grids are regular: point k of a variable lies at its MIN + k * D.
 *
 * Along X1 values are interpolated linearly in 1/X1, along X2 geometrically in
 * 1/X2 (linearly when a neighbour is zero), along X3 linearly; values outside a
 * grid take its end values. KVAL(c) and, when bit 0 of IWANT2 is set, KVAL2(c)
 * are written for c = IC1..IC2 (1-based); other entries are left alone. Bit 0
 * of IUSE3 says that the tables have the third dimension. Table 2 is
 * interpolated along X1 only (and X3 when present), at the lower X2 point of a
 * two-dimensional table and the upper X2 point of a three-dimensional one.
 * Nothing is written unless every grid in use has at least one point, IC1 is
 * at least 1 and NSTRIDE holds a whole grid.
 */
SIMGRIDCALC_EXPORT void KVCAL(const double* X1, const double* X2, const double* X3,
                              double* KVAL, const int* IC1, const int* IC2,
                              const double* X2MIN, const double* DX2, const int* NX2,
                              const int* NSTRIDE, const double* TAB,
                              const double* X1MIN, const double* DX1, const int* NX1,
                              const double* X3MIN, const double* DX3, const int* NX3,
                              const int* IUSE3, double* KVAL2, const double* TAB2,
                              const int* IWANT2);

#ifdef __cplusplus
}
#endif

#endif
