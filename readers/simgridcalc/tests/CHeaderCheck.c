/* Compiled as C: the public header must be usable from C. */
#include <simgridcalc/simgridcalc.h>

double simgridcalc_c_unit_cube_volume(void)
{
    double xyz[24];
    double vol = 0.0;
    int n;
    for (n = 0; n < 8; ++n) {
        xyz[n] = (double)(n & 1);
        xyz[n + 8] = (double)((n >> 1) & 1);
        xyz[n + 16] = (double)((n >> 2) & 1);
    }
    GRCORNV(xyz, &vol);
    return vol;
}
