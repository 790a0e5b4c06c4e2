#pragma once
// Engine-state properties of contour and variable ranges: the label "Min"
// or "Max" with ":" (or " (est):" when the engine only estimates the range
// in an active zone; no colon when the variable cannot be asked about) of
// the contour group of a coloring, and the minimum or maximum of a
// variable (0.0 when there is none, it is disabled, or a line plot has no
// line maps). A change of the coloring announces a placeholder (empty
// text, 0.0) at once and the real value on the next read.

#include <vxsdkdialogs_common_qt/state/StateChangeDependentProperty.h>
#include <vxsdkdialogs_common_qt/vxsdkdialogs_common_qt_export.h>

#include <signals/SignalConnectionCollection.h>

#include <vxsdkbase/VexTypes.h>

#include <boost/shared_ptr.hpp>

#include <functional>
#include <string>

namespace vantrex {
namespace dialogs {
namespace common {

using ColoringPtr = boost::shared_ptr<const vantrex::PropertyAbstract<ContourColoring_e>>;

// Accepts the state changes that may move a variable's range: 0, 8, 22,
// 44, 51, and a style change of "ThreeDAxis" "ZDetail" "VarNum".
VXSDKDIALOGS_COMMON_QT_EXPORT bool variableMinMaxStateFilter(const vantrex::toolbox::StateChangeEventInterface& event);

// The variable of the contour group of the coloring (style "GlobalContour"
// "Var" at the group); 0 when it cannot be read.
VXSDKDIALOGS_COMMON_QT_EXPORT int contourVariableNumber(ContourColoring_e coloring);

class VXSDKDIALOGS_COMMON_QT_EXPORT ContourGroupMinMaxLabelProperty
    : public vantrex::sdk::common::property::StateChangeDependentPropertyAbstract<std::string> {
public:
    ~ContourGroupMinMaxLabelProperty() override;

protected:
    ContourGroupMinMaxLabelProperty(bool isMin, ColoringPtr coloring);
    void resetValue(const ContourColoring_e& coloring);

private:
    std::string retrieveValueInSubclass() const override;
    void storeValue(const std::string&) override {}

    ColoringPtr m_coloring;
    bool m_isMin;
    SignalConnectionCollection m_connections;
};

class VXSDKDIALOGS_COMMON_QT_EXPORT ContourGroupMinLabelProperty : public ContourGroupMinMaxLabelProperty {
public:
    explicit ContourGroupMinLabelProperty(ColoringPtr coloring);
    ~ContourGroupMinLabelProperty() override;
};

class VXSDKDIALOGS_COMMON_QT_EXPORT ContourGroupMaxLabelProperty : public ContourGroupMinMaxLabelProperty {
public:
    explicit ContourGroupMaxLabelProperty(ColoringPtr coloring);
    ~ContourGroupMaxLabelProperty() override;
};

class VXSDKDIALOGS_COMMON_QT_EXPORT VariableMinMaxValueProperty
    : public vantrex::sdk::common::property::StateChangeDependentPropertyAbstract<double> {
public:
    enum MinOrMax { Min = 0, Max = 1 };

    // An empty function raises the standard bad-function-call error at the
    // first read.
    VariableMinMaxValueProperty(MinOrMax which, const std::function<int()>& variable);
    ~VariableMinMaxValueProperty() override;

private:
    double retrieveValueInSubclass() const override;
    void storeValue(const double&) override {}

    bool m_isMin;
    std::function<int()> m_variable;
};

class VXSDKDIALOGS_COMMON_QT_EXPORT ContourMinMaxValueProperty : public VariableMinMaxValueProperty {
public:
    ~ContourMinMaxValueProperty() override;

protected:
    ContourMinMaxValueProperty(MinOrMax which, const ColoringPtr& coloring);

private:
    void resetValue(const ContourColoring_e& coloring);

    ColoringPtr m_coloring;
    SignalConnectionCollection m_connections;
};

class VXSDKDIALOGS_COMMON_QT_EXPORT ContourMinValueProperty : public ContourMinMaxValueProperty {
public:
    explicit ContourMinValueProperty(const ColoringPtr& coloring);
    ~ContourMinValueProperty() override;
};

class VXSDKDIALOGS_COMMON_QT_EXPORT ContourMaxValueProperty : public ContourMinMaxValueProperty {
public:
    explicit ContourMaxValueProperty(const ColoringPtr& coloring);
    ~ContourMaxValueProperty() override;
};

} // namespace common
} // namespace dialogs
} // namespace vantrex
