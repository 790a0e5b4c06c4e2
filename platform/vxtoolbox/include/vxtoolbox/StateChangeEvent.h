#pragma once
// The state-change event the notifiers build from the engine's event; it
// owns copies of the texts, so it may outlive the engine's delivery.

#include <vxtoolbox/StateChangeEventInterface.h>
#include <vxtoolbox/vxtoolbox_export.h>

#include <string>
#include <vector>

namespace vantrex {
namespace toolbox {

class VXTOOLBOX_EXPORT StateChangeEvent : public StateChangeEventInterface {
public:
    explicit StateChangeEvent(StateChange_e kind, std::vector<std::string> styleParameters = {},
                              bool hasIntegerArgument = false, int integerArgument = 0, long long uniqueID = 0);
    explicit StateChangeEvent(const VexStateChangeEvent_s& event);
    virtual ~StateChangeEvent();

    bool hasIntegerArgument() const override;
    bool hasStyleParameters() const override;
    StateChange_e stateChange() const override;
    int integerArgument() const override;
    std::string styleParameter(int n) const override;
    long long uniqueID() const override;

private:
    StateChange_e m_kind;
    std::vector<std::string> m_styleParameters;
    bool m_hasIntegerArgument;
    int m_integerArgument;
    long long m_uniqueID;
};

} // namespace toolbox
} // namespace vantrex
