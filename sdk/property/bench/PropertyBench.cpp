// Cost of PropertyAbstract::setValue with 0, 1 and 10 value-changed observers.

#include <property/PropertyAbstract.h>

#include <benchmark/benchmark.h>

#include <boost/signals2/connection.hpp>

#include <vector>

namespace {

class DoubleProperty : public vantrex::PropertyAbstract<double> {
    void storeValue(const double& v) override { m_value = v; }
    double retrieveValue() const override { return m_value; }
    double m_value = 0.0;
};

struct Observer {
    double sum = 0.0;
    void changed(const double& v) { sum += v; }
};

void BM_SetValue(benchmark::State& state)
{
    DoubleProperty property;
    std::vector<Observer> observers(static_cast<std::size_t>(state.range(0)));
    std::vector<boost::signals2::scoped_connection> connections;
    for (Observer& o : observers)
        connections.emplace_back(property.connectSignalValueChanged(&Observer::changed, &o));
    double v = 0.0;
    for (auto _ : state) {
        v += 1.0; // every set is a change
        property.setValue(v);
    }
    benchmark::DoNotOptimize(observers.data());
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_SetValue)->Arg(0)->Arg(1)->Arg(10);

void BM_SetEqualValue(benchmark::State& state)
{
    DoubleProperty property;
    property.setValue(1.0);
    for (auto _ : state)
        property.setValue(1.0);
}

BENCHMARK(BM_SetEqualValue);

} // namespace
