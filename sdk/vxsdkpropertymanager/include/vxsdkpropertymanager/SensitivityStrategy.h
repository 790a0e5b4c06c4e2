#pragma once
// Maps a controlling flag to a sensitivity.

#include <vxsdkpropertymanager/vxsdkpropertymanager_export.h>

#include <property/PropertyAbstract.h>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class VXSDKPROPERTYMANAGER_EXPORT SensitivityStrategyInterface {
public:
    SensitivityStrategyInterface() = default;
    SensitivityStrategyInterface(const SensitivityStrategyInterface&) = default;
    SensitivityStrategyInterface& operator=(const SensitivityStrategyInterface&) = default;
    virtual ~SensitivityStrategyInterface();

    virtual bool getSensitivity(const vantrex::PropertyAbstract<bool>& property) const = 0;
};

// Sensitive while the flag is on.
class VXSDKPROPERTYMANAGER_EXPORT StandardSensitivityStrategy : public virtual SensitivityStrategyInterface {
public:
    StandardSensitivityStrategy();
    StandardSensitivityStrategy(const StandardSensitivityStrategy&);
    StandardSensitivityStrategy(StandardSensitivityStrategy&&);
    StandardSensitivityStrategy& operator=(const StandardSensitivityStrategy&);
    StandardSensitivityStrategy& operator=(StandardSensitivityStrategy&&);
    ~StandardSensitivityStrategy() override;

    bool getSensitivity(const vantrex::PropertyAbstract<bool>& property) const override;
};

// Sensitive while the flag is off.
class VXSDKPROPERTYMANAGER_EXPORT InvertedSensitivityStrategy : public virtual SensitivityStrategyInterface {
public:
    InvertedSensitivityStrategy();
    InvertedSensitivityStrategy(const InvertedSensitivityStrategy&);
    InvertedSensitivityStrategy(InvertedSensitivityStrategy&&);
    InvertedSensitivityStrategy& operator=(const InvertedSensitivityStrategy&);
    InvertedSensitivityStrategy& operator=(InvertedSensitivityStrategy&&);
    ~InvertedSensitivityStrategy() override;

    bool getSensitivity(const vantrex::PropertyAbstract<bool>& property) const override;
};

// Always sensitive; the flag is not read.
class VXSDKPROPERTYMANAGER_EXPORT ConstantSensitivityStrategy : public virtual SensitivityStrategyInterface {
public:
    ConstantSensitivityStrategy();
    ConstantSensitivityStrategy(const ConstantSensitivityStrategy&);
    ConstantSensitivityStrategy(ConstantSensitivityStrategy&&);
    ConstantSensitivityStrategy& operator=(const ConstantSensitivityStrategy&);
    ConstantSensitivityStrategy& operator=(ConstantSensitivityStrategy&&);
    ~ConstantSensitivityStrategy() override;

    bool getSensitivity(const vantrex::PropertyAbstract<bool>& property) const override;
};

// Never sensitive; the flag is not read.
class VXSDKPROPERTYMANAGER_EXPORT ConstantInsensitivityStrategy : public virtual SensitivityStrategyInterface {
public:
    ConstantInsensitivityStrategy();
    ConstantInsensitivityStrategy(const ConstantInsensitivityStrategy&);
    ConstantInsensitivityStrategy(ConstantInsensitivityStrategy&&);
    ConstantInsensitivityStrategy& operator=(const ConstantInsensitivityStrategy&);
    ConstantInsensitivityStrategy& operator=(ConstantInsensitivityStrategy&&);
    ~ConstantInsensitivityStrategy() override;

    bool getSensitivity(const vantrex::PropertyAbstract<bool>& property) const override;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
