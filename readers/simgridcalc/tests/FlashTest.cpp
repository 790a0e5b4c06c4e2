#include <simgridcalc/simgridcalc.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

struct Mixture {
    int nca = 0;
    int ncab = 0;
    std::vector<double> z;  // NCT entries
    std::vector<double> kv; // NCAB entries
    std::vector<double> kl;
};

struct Result {
    int istat = -1;
    double fr[3] = {-7, -7, -7};
    double returned = -7;
};

Result flash(const Mixture& m)
{
    Result r;
    const int nct = static_cast<int>(m.z.size());
    // Keep the arrays non-empty so that data() is never null.
    std::vector<double> z = m.z, kv = m.kv, kl = m.kl;
    z.push_back(0.0);
    kv.push_back(0.0);
    kl.push_back(0.0);
    r.returned = FLASH1(&r.istat, &m.nca, &m.ncab, &nct, z.data(), kv.data(), kl.data(), &r.fr[0],
                        &r.fr[1], &r.fr[2]);
    return r;
}

// Sums of the component amounts in each phase for the given phase fractions;
// each present phase sums to 1 at equilibrium.
void phaseSums(const Mixture& m, const double (&fr)[3], double (&sums)[3])
{
    const double t = fr[0], o = fr[1], u = fr[2];
    sums[0] = sums[1] = sums[2] = 0.0;
    for (int i = 0; i < m.ncab; ++i) {
        const double z = m.z[i], kv = m.kv[i], kl = m.kl[i];
        if (z == 0.0)
            continue;
        if (i < m.nca) {
            const double x = z / (t + o * kl + u * kv);
            sums[0] += x;
            sums[1] += kl * x;
            sums[2] += kv * x;
        } else {
            const double y = z / (o + t * kl + u * kv);
            sums[0] += kl * y;
            sums[1] += y;
            sums[2] += kv * y;
        }
    }
    for (size_t i = m.ncab; i < m.z.size(); ++i)
        if (m.z[i] != 0.0)
            sums[2] += m.z[i] / u;
}

struct ExactCase {
    std::string name;
    Mixture mixture;
    double t, o, u;
};

struct EquilibriumCase {
    std::string name;
    Mixture mixture;
    bool present[3]; // phases expected in the result
};

} // namespace

TEST(Flash, KnownSplits)
{
    const std::vector<ExactCase> cases = {
        {"only phase-3 components", {0, 0, {0.4, 0.6}, {}, {}}, 0, 0, 1},
        {"phase 1-3 split, root 0.5", {2, 2, {0.5, 0.5}, {2, 0.5}, {0, 0}}, 0.5, 0, 0.5},
        {"phase 3 absent from the start", {2, 2, {0.5, 0.5}, {0.5, 0.8}, {0, 0}}, 1, 0, 0},
        {"phase 2-3 split of group B", {0, 2, {0.5, 0.5}, {2, 0.5}, {0, 0}}, 0, 0.5, 0.5},
        {"phase 1-2 split of group A", {2, 2, {0.5, 0.5}, {0, 0}, {2, 0.5}}, 0.5, 0.5, 0},
        {"separate phases 1 and 2", {1, 2, {0.6, 0.4}, {0.2, 0.2}, {0, 0}}, 0.6, 0.4, 0},
        {"phase 1-3 split, all light", {2, 2, {0.5, 0.5}, {3, 2}, {0, 0}}, 0, 0, 1},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        const Result r = flash(tc.mixture);
        EXPECT_EQ(r.istat, 0);
        EXPECT_NEAR(r.fr[0], tc.t, 1e-12);
        EXPECT_NEAR(r.fr[1], tc.o, 1e-12);
        EXPECT_NEAR(r.fr[2], tc.u, 1e-12);
        EXPECT_EQ(r.returned, r.fr[0]);
    }
}

TEST(Flash, ResultsAreInEquilibrium)
{
    const std::vector<EquilibriumCase> cases = {
        {"groups A and B, three phases",
         {2, 3, {0.3, 0.2, 0.5}, {3, 0.2, 0.05}, {0.001, 0.001, 0.001}},
         {true, true, true}},
        {"groups A, B and C, three phases",
         {2, 3, {0.3, 0.2, 0.4, 0.1}, {3, 0.2, 0.05}, {0.001, 0.001, 0.001}},
         {true, true, true}},
        {"oil, water and gas",
         {3, 4, {0.2, 0.25, 0.15, 0.4}, {5, 0.8, 0.05, 0.02}, {0.01, 0.001, 0.0001, 0.001}},
         {true, true, true}},
        {"separate phases 1 and 2 with a gas",
         {2, 3, {0.3, 0.3, 0.4}, {4, 0.3, 0.02}, {0, 0, 0}},
         {true, true, true}},
        {"no group B: phase 2 absent", {3, 3, {0.3, 0.4, 0.3}, {4, 0.5, 0.1}, {0.1, 3, 0.2}},
         {true, false, true}},
        {"water-only component in phase 2",
         {2, 4, {0.3, 0.2, 0.1, 0.4}, {3, 0.2, 0.05, 0}, {0.001, 0.001, 0.001, 0}},
         {true, true, true}},
        {"heavy-only component in phase 1",
         {3, 4, {0.1, 0.3, 0.2, 0.4}, {0, 3, 0.2, 0.05}, {0, 0.001, 0.001, 0.001}},
         {true, true, true}},
        {"group B with a light component",
         {0, 3, {0.3, 0.3, 0.4}, {4, 0.3, 0.02}, {2, 0.01, 0.01}},
         {false, true, true}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        const Result r = flash(tc.mixture);
        EXPECT_EQ(r.istat, 0);
        EXPECT_NEAR(r.fr[0] + r.fr[1] + r.fr[2], 1.0, 1e-14);
        double sums[3];
        phaseSums(tc.mixture, r.fr, sums);
        for (int p = 0; p < 3; ++p) {
            SCOPED_TRACE(p + 1);
            if (tc.present[p]) {
                EXPECT_GT(r.fr[p], 0.0);
                EXPECT_NEAR(sums[p], 1.0, 1e-12);
            } else {
                EXPECT_EQ(r.fr[p], 0.0);
            }
        }
        EXPECT_EQ(r.returned, r.fr[0]);
    }
}

TEST(Flash, CompositionSummingToZero)
{
    const std::vector<std::pair<std::string, Mixture>> cases = {
        {"all fractions zero", {2, 3, {0, 0, 0, 0}, {1, 2, 3}, {1, 1, 1}}},
        {"all fractions zero, separate phases", {1, 2, {0, 0}, {0.5, 0.5}, {0, 0}}},
        {"no components", {0, 0, {}, {}, {}}},
    };
    for (const auto& [name, mixture] : cases) {
        SCOPED_TRACE(name);
        const Result r = flash(mixture);
        EXPECT_EQ(r.istat, 5);
        EXPECT_EQ(r.fr[0], 0.0);
        EXPECT_EQ(r.fr[1], 0.0);
        EXPECT_EQ(r.fr[2], 0.0);
        EXPECT_EQ(r.returned, 0.0);
    }
}

TEST(Flash, IterationLimitStillGivesAComposition)
{
    // The three-phase iteration runs out of updates; phase 3 is dropped and the
    // phase 1-2 split finishes.
    const Mixture m{2,
                    4,
                    {0.55609135160362311, 0.131961531309124, 0, 0.31194711708725281},
                    {1.1412870155389985, 0, 18.99892577897873, 0.64131392407858978},
                    {1.0992261129851764, 0, 0.029436238638273521, 0}};
    const Result r = flash(m);
    EXPECT_EQ(r.istat, 1);
    EXPECT_EQ(r.fr[2], 0.0);
    EXPECT_GT(r.fr[0], 0.0);
    EXPECT_GT(r.fr[1], 0.0);
    EXPECT_NEAR(r.fr[0] + r.fr[1], 1.0, 1e-14);
}

TEST(Flash, RandomMixturesReachEquilibrium)
{
    std::mt19937 rng(99);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int checked = 0;
    for (int n = 0; n < 3000; ++n) {
        Mixture m;
        m.nca = static_cast<int>(rng() % 4);
        m.ncab = m.nca + static_cast<int>(rng() % 3);
        const int nct = m.ncab + static_cast<int>(rng() % 2);
        if (nct == 0)
            continue;
        m.z.resize(nct);
        double sum = 0.0;
        for (double& z : m.z)
            sum += z = rng() % 5 == 0 ? 0.0 : unit(rng);
        if (sum == 0.0)
            continue;
        for (double& z : m.z)
            z /= sum;
        for (int i = 0; i < m.ncab; ++i) {
            m.kv.push_back(rng() % 6 == 0 ? 0.0 : std::exp(6.0 * (unit(rng) - 0.5)));
            m.kl.push_back(rng() % 4 == 0 ? 0.0 : std::exp(8.0 * (unit(rng) - 0.5)));
        }

        const Result r = flash(m);
        SCOPED_TRACE(n);
        // 6: the three-phase iteration stalled at a phase bound (a group-B
        // component held in phase 2 alone can pin phase 2 there).
        ASSERT_TRUE(r.istat == 0 || r.istat == 1 || r.istat == 6) << r.istat;
        for (double fr : r.fr)
            ASSERT_GE(fr, 0.0);
        ASSERT_NEAR(r.fr[0] + r.fr[1] + r.fr[2], 1.0, 1e-14);
        if (r.istat != 0)
            continue;
        ++checked;
        double sums[3];
        phaseSums(m, r.fr, sums);
        for (int p = 0; p < 3; ++p) {
            if (r.fr[p] > 1e-9) {
                ASSERT_NEAR(sums[p], 1.0, 1e-9) << "phase " << p + 1;
            }
        }
    }
    EXPECT_GT(checked, 2500);
}

TEST(Flash, StallAtPhaseTwoBoundIsReportedNotConverged)
{
    // The group-B component with both K-values zero pins phase 2 at its lower
    // bound while the residuals are still large.
    Mixture m;
    m.nca = 1;
    m.ncab = 3;
    m.z = {0.40100964125790117, 0.12710041924182863, 0.47188993950027031};
    m.kv = {0.4481807098222515, 0.0, 0.9080079118716694};
    m.kl = {1.5993940309713095, 0.0, 1.1077334697658348};
    const Result r = flash(m);
    EXPECT_EQ(6, r.istat);
    EXPECT_NEAR(r.fr[0] + r.fr[1] + r.fr[2], 1.0, 1e-14);
    double sums[3];
    phaseSums(m, r.fr, sums);
    bool equilibrium = true;
    for (int p = 0; p < 3; ++p)
        if (r.fr[p] > 1e-9 && std::fabs(sums[p] - 1.0) > 1e-9)
            equilibrium = false;
    EXPECT_FALSE(equilibrium);
}

TEST(Flash, TinyCompositionsAndExtremeKValuesNeverGiveNotANumber)
{
    // Fractions that do not come out as numbers give status 8 and 0, 0, 0.
    auto check = [](const Mixture& m) {
        const Result r = flash(m);
        for (double fr : r.fr)
            ASSERT_FALSE(std::isnan(fr)) << "status " << r.istat;
        if (r.istat == 8) {
            for (double fr : r.fr)
                ASSERT_EQ(fr, 0.0);
        } else {
            for (double fr : r.fr)
                ASSERT_GE(fr, 0.0);
            ASSERT_NEAR(r.fr[0] + r.fr[1] + r.fr[2], 1.0, 1e-14) << "status " << r.istat;
        }
        ASSERT_EQ(r.returned, r.fr[0]);
    };
    const std::vector<std::pair<std::string, Mixture>> cases = {
        {"two components at 1e-9, K-values of 1e-300",
         {1, 3, {1e-9, 1e-9, 0.653134081, 0.346865917}, {1e-300, 0, 0}, {0.6278516, 1e-300, 2.0686149}}},
        {"three components at 1e-9",
         {2, 4, {1e-9, 1e-9, 1e-9, 0.999999997}, {1e-300, 0.451549, 1e-300, 0.9767686}, {1e-300, 1e-300, 1e-300, 0.0779118}}},
        {"a component at 1e-9 with a K-value of 1e300",
         {0, 2, {1e-9, 0.999999999}, {0.199577, 0.215477}, {0, 1e300}}},
    };
    for (const auto& [name, mixture] : cases) {
        SCOPED_TRACE(name);
        check(mixture);
    }

    std::mt19937 rng(12);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double extremes[] = {0.0, 1e-300, 1e300};
    for (int n = 0; n < 20000; ++n) {
        Mixture m;
        m.nca = static_cast<int>(rng() % 3);
        m.ncab = m.nca + static_cast<int>(rng() % 3);
        const int nct = m.ncab + static_cast<int>(rng() % 2);
        if (nct == 0)
            continue;
        double sum = 0.0;
        for (int i = 0; i < nct; ++i) {
            m.z.push_back(rng() % 3 == 0 ? 1e-9 : unit(rng));
            sum += m.z.back();
        }
        for (double& z : m.z)
            z /= sum;
        for (int i = 0; i < m.ncab; ++i) {
            m.kv.push_back(rng() % 3 == 0 ? extremes[rng() % 3] : std::exp(6.0 * (unit(rng) - 0.5)));
            m.kl.push_back(rng() % 3 == 0 ? extremes[rng() % 3] : std::exp(6.0 * (unit(rng) - 0.5)));
        }
        SCOPED_TRACE(n);
        check(m);
    }
}

TEST(Flash, CountsOutsideTheContractAreRefused)
{
    // Status 7, fractions 0, 0, 0, and no array is read.
    const struct {
        int nca, ncab, nct;
    } cases[] = {
        {-1, 2, 3}, {2, 1, 3}, {0, 3, 2}, {INT_MIN, 0, 0}, {0, 0, -5}, {0, INT_MIN, INT_MAX}, {INT_MAX, INT_MAX, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nca) + " " + std::to_string(c.ncab) + " " + std::to_string(c.nct));
        int istat = -1;
        double fr[3] = {-7, -7, -7};
        const double returned =
            FLASH1(&istat, &c.nca, &c.ncab, &c.nct, nullptr, nullptr, nullptr, &fr[0], &fr[1], &fr[2]);
        EXPECT_EQ(istat, 7);
        EXPECT_EQ(fr[0], 0.0);
        EXPECT_EQ(fr[1], 0.0);
        EXPECT_EQ(fr[2], 0.0);
        EXPECT_EQ(returned, 0.0);
    }
}
