// Three-phase flash from given K-values.
//
// Phase fractions are t (phase 1), o (phase 2) and u (phase 3). Group-A
// components refer their K-values to phase 1, group-B components to phase 2,
// group-C components live in phase 3 only. A first estimate feeds a Newton
// iteration on (t, u); phases that vanish reduce the problem to one of the
// two-phase splits, each a damped Newton iteration on one fraction.
#include <simgridcalc/simgridcalc.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxUpdates = 50;
constexpr double kResidualTol = 1e-15;
// Residual above which a step cut to nothing by a bound counts as a stall.
constexpr double kStallResidual = 1e-9;
constexpr double kStepTol = 1e-15;
constexpr double kSingularTol = 1e-20;

enum Status {
    StatusOk = 0,
    StatusThreePhaseLimit = 1,
    StatusSplit23Limit = 2,
    StatusSplit13Limit = 3,
    StatusSplit12Limit = 4,
    StatusZeroComposition = 5,
    StatusThreePhaseStalled = 6,
    StatusCountsRefused = 7,
    StatusNoFiniteResult = 8,
};

struct Fractions {
    double t; // phase 1
    double o; // phase 2
    double u; // phase 3
};

// Sums of a two-phase iteration at one value of its unknown.
struct Sums {
    double r = 0.0;
    double dr = 0.0;
    double c3 = 0.0;

    void add(double w, double z, double cubeWeight)
    {
        r += w;
        dr -= w * w / z;
        c3 += z * cubeWeight;
    }
};

class Flash {
public:
    Flash(int nca, int ncab, int nct, const double* z, const double* kv, const double* kl)
        : nca_(nca), ncab_(ncab), nct_(nct), z_(z), kv_(kv), kl_(kl)
    {
        double sumA = 0.0, sumB = 0.0;
        for (int i = 0; i < nca_; ++i) {
            const double zi = z_[i], kv = kv_[i], kl = kl_[i];
            f_ += zi;
            q_ += zi * kv;
            if (kv >= 1.0) {
                g_ += zi;
                sumA += zi * kv;
            }
            if (kv == 0.0 && kl == 0.0)
                d_ += zi;
            if (zi != 0.0 && kl != 0.0)
                separate_ = false;
        }
        for (int i = nca_; i < ncab_; ++i) {
            const double zi = z_[i], kv = kv_[i], kl = kl_[i];
            b_ += zi;
            p_ += zi * kv;
            if (kv >= 1.0) {
                c_ += zi;
                sumB += zi * kv;
            }
            if (kv == 0.0 && kl == 0.0)
                s3_ += zi;
            if (zi != 0.0 && kl != 0.0)
                separate_ = false;
        }
        for (int i = ncab_; i < nct_; ++i)
            h_ += z_[i];
        e_ = g_ > 0.0 ? sumA / g_ : 0.0;
        s_ = c_ > 0.0 ? sumB / c_ : 0.0;
    }

    double total() const { return f_ + b_ + h_; }

    int status() const { return status_; }

    Fractions run()
    {
        if (h_ >= 1.0)
            return {0.0, 0.0, 1.0};

        double meanK = f_ != 0.0 ? q_ / f_ : 0.0;
        if (b_ != 0.0)
            meanK += p_ / b_;
        if (h_ == 0.0 && meanK < 1.0)
            return split12(f_);

        if (s3_ == 0.0 && c_ == b_)
            return split13(1.0 - f_);

        const double u = 1.0 - b_;
        if (d_ == 0.0 && g_ == f_)
            return split23(u);
        return estimateThreePhase(u);
    }

private:
    double z(int i) const { return z_[i]; }

    // Step 5 estimate, then the three-phase iteration or a split.
    Fractions estimateThreePhase(double u)
    {
        const double f = f_, g = g_, e = e_, b = b_, c = c_, s = s_, h = h_;
        const double v = g * e;
        double U = g != 0.0 ? v / (h * e + f) : 0.0;
        const double w = c * s;
        double V = c != 0.0 ? w / (h * s + b) : 0.0;
        const double W = h + U + V;
        double X = h;
        if (W != 0.0) {
            U /= W;
            V /= W;
            X = h / W;
        }
        const double Zs = s - 1.0;
        const double Ze = e - 1.0;
        const double a = 1.0 - f;

        double t = 0.0, o = 0.0, F = 0.0;
        if (X < 0.1 && U < 0.1) {
            F = std::fabs(Zs) > 0.001 ? (w - 1.0 + f) / Zs : a;
            t = f;
            o = a - F;
        } else if (X < 0.1 && V >= 0.1) {
            const double G = v / w;
            const double H = 1.0 + G;
            const double I = (e - G / H) * (s - 1.0 / H);
            const double J = (a + G * b) / H;
            const double K = (u * G + f) / H;
            const double L = (e - G / H) * (J - w) + (s - 1.0 / H) * (K - v);
            const double Jp = (J - w) * K - v * J;
            const double M = std::fabs(I) < 0.01 ? -Jp / L
                                                  : (std::sqrt(L * L - 4.0 * I * Jp) - L) / (2.0 * I);
            const double Gp = (a + G * b - M) / H;
            const double N = 1.0 - Gp - M;
            if (N >= 0.0 && Gp >= 0.0) {
                t = N;
                F = M;
                o = Gp;
            } else {
                const double sum = M + std::fabs(N) + std::fabs(Gp);
                t = std::fabs(N) / sum;
                F = M / sum;
                o = std::fabs(Gp) / sum;
            }
        } else if (X < 0.1) {
            F = std::fabs(Ze) > 0.001 ? (v - 1.0 + b) / Ze : u;
            t = u - F;
            o = b;
        } else if (U < 0.1 && V < 0.1) {
            F = h;
            t = f;
            o = b;
        } else if (V > U) {
            const double wp = a - w - h * Zs;
            F = std::fabs(Zs) < 0.01 ? h * a / wp
                                      : (std::sqrt(wp * wp + 4.0 * Zs * h * a) - wp) / (2.0 * Zs);
            t = f;
            o = a - F;
        } else {
            const double vp = 1.0 - v - h * Ze - b;
            F = std::fabs(Ze) < 0.01 ? h * u / vp
                                      : (std::sqrt(vp * vp + 4.0 * Ze * h * u) - vp) / (2.0 * Ze);
            t = u - F;
            o = b;
        }

        if (separate_) {
            if (b == 0.0)
                return split13(F);
            if (f == 0.0)
                return split23(F);
        }

        if (t < d_ || F < h || o < s3_) {
            const double surplusT = t - d_;
            const double surplusO = o - s3_;
            const double surplusF = F - h;
            o = std::max(o, s3_);
            F = std::max(F, h);
            if (surplusT >= surplusO && surplusT >= surplusF) {
                t = 1.0 - o - F;
            } else {
                t = std::max(t, d_);
                if (surplusO >= surplusF)
                    o = 1.0 - t - F;
                else
                    F = 1.0 - t - o;
            }
        }
        return threePhase(t, F, o);
    }

    // Newton iteration on (t, u) with o = 1 - t - u.
    Fractions threePhase(double t, double u, double o)
    {
        const double h = h_, d = d_, s3 = s3_;
        int below3 = 0, below1 = 0, below2 = 0;
        bool limit = false;
        bool stalled = false;
        int updates = 0;
        for (;;) {
            double s1 = 0.0, s2 = 0.0, s3sum = 0.0;
            double j11 = 0.0, j33 = 0.0, j13 = 0.0;
            for (int i = 0; i < ncab_; ++i) {
                const double zi = z(i);
                if (zi == 0.0)
                    continue;
                const double kv = kv_[i], kl = kl_[i];
                double p1, p2, p3;
                if (i < nca_) {
                    const double den = t + o * kl + u * kv;
                    if (den <= 0.0)
                        continue;
                    const double x = zi / den;
                    p1 = x;
                    p2 = kl * x;
                    p3 = kv * x;
                } else {
                    const double den = o + t * kl + u * kv;
                    if (den == 0.0)
                        continue;
                    const double y = zi / den;
                    p1 = kl * y;
                    p2 = y;
                    p3 = kv * y;
                }
                s1 += p1;
                s2 += p2;
                s3sum += p3;
                j11 -= (p1 - p2) * (p1 - p2) / zi;
                j33 -= (p3 - p2) * (p3 - p2) / zi;
                j13 -= (p1 - p2) * (p3 - p2) / zi;
            }
            for (int i = ncab_; i < nct_; ++i) {
                const double zi = z(i);
                if (zi == 0.0 || u == 0.0)
                    continue;
                const double p3 = zi / u;
                s3sum += p3;
                j33 -= p3 * p3 / zi;
            }
            const double r1 = s1 - s2;
            const double r3 = s3sum - s2;
            if (std::fabs(r1) < kResidualTol && std::fabs(r3) < kResidualTol)
                break;
            const double det = j11 * j33 - j13 * j13;
            if (std::fabs(det) < kSingularTol)
                break;
            double du = (j13 * r1 - j11 * r3) / det;
            double dt = (j13 * r3 - j33 * r1) / det;
            bool clamped = false;
            auto scale = [&](double target, double step) {
                clamped = true;
                if (step != 0.0) {
                    const double lambda = target / step;
                    du *= lambda;
                    dt *= lambda;
                }
            };

            // Phase 3 must keep u >= h.
            if (u + du < h) {
                if (h > 0.0) {
                    scale(0.5 * (h - u), du);
                } else if (++below3 >= 4) {
                    return split12(t);
                } else {
                    du = -u;
                }
            } else {
                below3 = 0;
            }

            // Phase 1 must keep t >= d.
            if (t + dt < d) {
                if (d > 0.0) {
                    scale(0.9 * (d - t), dt);
                } else {
                    ++below1;
                    if (below1 == 1) {
                        scale(-0.5 * t, dt);
                    } else if (below1 <= 3) {
                        du = std::max(du + t + dt, -0.5 * u);
                        dt = -t;
                    } else {
                        return split23(u);
                    }
                }
            } else {
                below1 = 0;
            }

            // Phase 2 must keep o >= s3.
            const double dO = -(du + dt);
            if (o + dO < s3) {
                if (s3 > 0.0) {
                    scale(0.5 * (s3 - o), dO);
                } else if (dO == 0.0) {
                    return split13(u);
                } else {
                    ++below2;
                    if (below2 == 1) {
                        scale(-0.5 * o, dO);
                    } else if (below2 <= 3) {
                        double N = std::max((1.0 - t + u + du - dt) / 2.0, (h + u) / 2.0);
                        N = std::min(N, 1.0 - (t + d) / 2.0);
                        du = N - u;
                        dt = 1.0 - N - t;
                        if (du == 0.0 && dt == 0.0)
                            return split13(u);
                    } else {
                        return split13(u);
                    }
                }
            } else {
                below2 = 0;
            }

            t += dt;
            u += du;
            o = 1.0 - t - u;
            ++updates;
            if (std::fabs(du) < kStepTol && std::fabs(dt) < kStepTol) {
                // A step cut to nothing by a phase bound while the residuals
                // are still large is a stall, not convergence.
                stalled = clamped && (std::fabs(r1) > kStallResidual || std::fabs(r3) > kStallResidual);
                break;
            }
            if (updates == kMaxUpdates) {
                limit = true;
                break;
            }
        }

        if (limit)
            status_ = StatusThreePhaseLimit;
        if (t > 0.0 && o > 0.0 && u > 0.0) {
            if (stalled && !limit)
                status_ = StatusThreePhaseStalled;
            return {t, o, u};
        }

        // Drop the smallest phase and split the rest.
        int dropped = 3;
        if (t < o && t < u)
            dropped = 1;
        else if (o < t && o < u)
            dropped = 2;
        t = dropped == 1 ? 0.0 : std::fabs(t);
        o = dropped == 2 ? 0.0 : std::fabs(o);
        u = dropped == 3 ? 0.0 : std::fabs(u);
        const double sum = t + o + u;
        if (sum > 0.0) {
            t /= sum;
            o /= sum;
            u /= sum;
        }
        if (dropped == 1)
            return split23(u);
        if (dropped == 2)
            return split13(u);
        return split12(t);
    }

    // One damped Newton update of a two-phase split; false when it stops.
    static bool newtonUpdate(double& x, const Sums& s, double lower, double upper)
    {
        if (std::fabs(s.r) < kResidualTol)
            return false;
        if (std::fabs(s.dr) < kSingularTol)
            return false;
        double n = s.c3 * (s.r / s.dr) / s.dr + 1.0;
        if (n <= 0.0)
            n = 0.5;
        const double step = -(s.r / s.dr) * n;
        if (std::fabs(step) < kStepTol)
            return false;
        double next = x + step;
        if (next > upper)
            next = (x + upper) / 2.0;
        else if (next < lower)
            next = (x + lower) / 2.0;
        x = next;
        return true;
    }

    template <typename SumsAt>
    double iterate(double x, double lower, double upper, Status limitStatus, SumsAt sumsAt)
    {
        for (int n = 0; n < kMaxUpdates; ++n)
            if (!newtonUpdate(x, sumsAt(x), lower, upper))
                return x;
        status_ = limitStatus;
        return x;
    }

    // Phases 2 and 3 (no phase 1); Newton on u, o = 1 - u.
    Fractions split23(double u)
    {
        double A = 0.0, B = 0.0, I = 0.0, h = h_;
        for (int i = 0; i < ncab_; ++i) {
            const double zi = z(i);
            if (zi == 0.0)
                continue;
            const double kv = kv_[i], kl = kl_[i];
            if (i < nca_) {
                if (kl != 0.0)
                    A += zi * kv / kl;
                else
                    h += zi;
                if (kv != 0.0)
                    B += zi * kl / kv;
                else
                    I += zi;
            } else if (kv != 0.0) {
                A += zi * kv;
                B += zi / kv;
            } else {
                I += zi;
            }
        }
        if (h == 0.0 && A < 1.0)
            return {0.0, 1.0, 0.0};
        if (I == 0.0 && B < 1.0)
            return {0.0, 0.0, 1.0};

        u = iterate(u, h, 1.0 - I, StatusSplit23Limit, [&](double x) {
            const double o = 1.0 - x;
            Sums s;
            for (int i = 0; i < ncab_; ++i) {
                const double zi = z(i);
                if (zi == 0.0)
                    continue;
                const double kv = kv_[i], kl = kl_[i];
                const double den = i < nca_ ? kl * o + kv * x : kv * x + o;
                if (den == 0.0)
                    continue;
                const double w = (i < nca_ ? kv - kl : kv - 1.0) * zi / den;
                s.add(w, zi, w * w * w);
            }
            addPhase3Only(s, x, true);
            return s;
        });
        return {0.0, 1.0 - u, u};
    }

    // Phases 1 and 3 (no phase 2); Newton on u, t = 1 - u.
    Fractions split13(double u)
    {
        double T = 0.0, S = 0.0, S2 = 0.0, h = h_;
        for (int i = 0; i < ncab_; ++i) {
            const double zi = z(i);
            if (zi == 0.0)
                continue;
            const double kv = kv_[i], kl = kl_[i];
            if (i < nca_) {
                if (kv != 0.0) {
                    T += zi * kv;
                    S += zi / kv;
                } else {
                    S2 += zi;
                }
            } else {
                if (kl != 0.0)
                    T += zi * kv / kl;
                else
                    h += zi;
                if (kv != 0.0)
                    S += zi * kl / kv;
                else
                    S2 += zi;
            }
        }
        if (h == 0.0 && T < 1.0)
            return {1.0, 0.0, 0.0};
        if (S2 == 0.0 && S < 1.0)
            return {0.0, 0.0, 1.0};

        u = iterate(u, h, 1.0 - S2, StatusSplit13Limit, [&](double x) {
            const double t = 1.0 - x;
            Sums s;
            for (int i = 0; i < ncab_; ++i) {
                const double zi = z(i);
                if (zi == 0.0)
                    continue;
                const double kv = kv_[i], kl = kl_[i];
                const double den = i < nca_ ? x * kv + t : t * kl + x * kv;
                if (den == 0.0)
                    continue;
                const double w = (i < nca_ ? kv - 1.0 : kv - kl) * zi / den;
                s.add(w, zi, w * w * w);
            }
            addPhase3Only(s, x, false);
            return s;
        });
        return {1.0 - u, 0.0, u};
    }

    // Phases 1 and 2 (no phase 3); Newton on t, o = 1 - t.
    Fractions split12(double t)
    {
        if (separate_)
            return {f_, b_, 0.0};
        double F = 0.0, G = 0.0, H = 0.0, I = 0.0;
        for (int i = 0; i < ncab_; ++i) {
            const double zi = z(i);
            if (!(zi > 0.0))
                continue;
            const double kl = kl_[i];
            if (kl == 0.0) {
                (i < nca_ ? H : I) += zi;
            } else if (i < nca_) {
                F += zi / kl;
                G += zi * kl;
            } else {
                F += zi * kl;
                G += zi / kl;
            }
        }
        if (H == 0.0 && F < 1.0)
            return {0.0, 1.0, 0.0};
        if (I == 0.0 && G < 1.0)
            return {1.0, 0.0, 0.0};

        t = iterate(t, H, 1.0 - I, StatusSplit12Limit, [&](double x) {
            const double o = 1.0 - x;
            Sums s;
            for (int i = 0; i < ncab_; ++i) {
                const double zi = z(i);
                if (!(zi > 0.0))
                    continue;
                const double kl = kl_[i];
                const double den = i < nca_ ? o * kl + x : x * kl + o;
                if (den == 0.0)
                    continue;
                const double w = (i < nca_ ? 1.0 - kl : kl - 1.0) * zi / den;
                s.add(w, zi, w * w * w);
            }
            return s;
        });
        return {t, 1.0 - t, 0.0};
    }

    // Group-C terms w = z/u; their c3 weight is w^3 or, in the phase 1-3
    // split, w^2.
    void addPhase3Only(Sums& s, double u, bool cube) const
    {
        if (u == 0.0)
            return;
        for (int i = ncab_; i < nct_; ++i) {
            const double zi = z(i);
            if (zi == 0.0)
                continue;
            const double w = zi / u;
            s.add(w, zi, cube ? w * w * w : w * w);
        }
    }

    const int nca_, ncab_, nct_;
    const double* z_;
    const double* kv_;
    const double* kl_;

    double f_ = 0.0, g_ = 0.0, e_ = 0.0, d_ = 0.0, q_ = 0.0;
    double b_ = 0.0, c_ = 0.0, s_ = 0.0, s3_ = 0.0, p_ = 0.0;
    double h_ = 0.0;
    bool separate_ = true;
    int status_ = StatusOk;
};

} // namespace

extern "C" double FLASH1(int* ISTAT, const int* NCA, const int* NCAB, const int* NCT,
                         const double* Z, const double* KV, const double* KL, double* FR1,
                         double* FR2, double* FR3)
{
    Fractions fr{0.0, 0.0, 0.0};
    int status = StatusCountsRefused;
    if (0 <= *NCA && *NCA <= *NCAB && *NCAB <= *NCT) {
        Flash flash(*NCA, *NCAB, *NCT, Z, KV, KL);
        status = StatusZeroComposition;
        if (flash.total() != 0.0) {
            fr = flash.run();
            status = flash.status();
            const double sum = fr.t + fr.o + fr.u;
            if (!std::isfinite(sum)) {
                // Tiny compositions against extreme K-values can overflow
                // the iteration: no fractions rather than NaN.
                fr = {0.0, 0.0, 0.0};
                status = StatusNoFiniteResult;
            } else if (sum != 0.0) {
                fr.t /= sum;
                fr.o /= sum;
                fr.u /= sum;
            } else {
                fr = {0.0, 0.0, 0.0};
                status = StatusZeroComposition;
            }
        }
    }
    *ISTAT = status;
    *FR1 = fr.t;
    *FR2 = fr.o;
    *FR3 = fr.u;
    return fr.t;
}
