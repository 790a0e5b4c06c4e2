#include <vxtoolbox/StateChangeEvent.h>

#include <utility>

namespace vantrex {
namespace toolbox {

StateChangeEvent::StateChangeEvent(StateChange_e kind, std::vector<std::string> styleParameters,
                                   bool hasIntegerArgument, int integerArgument, long long uniqueID)
    : m_kind(kind),
      m_styleParameters(std::move(styleParameters)),
      m_hasIntegerArgument(hasIntegerArgument),
      m_integerArgument(integerArgument),
      m_uniqueID(uniqueID)
{
}

StateChangeEvent::StateChangeEvent(const VexStateChangeEvent_s& event)
    : m_kind(event.stateChange),
      m_hasIntegerArgument(event.hasIntegerArgument != FALSE),
      m_integerArgument(static_cast<int>(event.integerArgument)),
      m_uniqueID(event.uniqueID)
{
    if (event.styleParameters) {
        for (int32_t i = 0; i < event.numStyleParameters; ++i) {
            const char* name = event.styleParameters[i];
            m_styleParameters.emplace_back(name ? name : "");
        }
    }
}

StateChangeEvent::~StateChangeEvent() = default;

bool StateChangeEvent::hasIntegerArgument() const
{
    return m_hasIntegerArgument;
}

bool StateChangeEvent::hasStyleParameters() const
{
    return !m_styleParameters.empty();
}

StateChange_e StateChangeEvent::stateChange() const
{
    return m_kind;
}

int StateChangeEvent::integerArgument() const
{
    return m_integerArgument;
}

std::string StateChangeEvent::styleParameter(int n) const
{
    if (n < 1 || static_cast<std::size_t>(n) > m_styleParameters.size())
        return std::string();
    return m_styleParameters[static_cast<std::size_t>(n - 1)];
}

long long StateChangeEvent::uniqueID() const
{
    return m_uniqueID;
}

} // namespace toolbox
} // namespace vantrex
