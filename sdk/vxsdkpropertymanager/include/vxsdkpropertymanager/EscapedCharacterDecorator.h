#pragma once
// A UI style text whose stored form carries one leading backslash: writing
// adds a backslash in front, reading removes one leading backslash if there.

#include <vxsdkpropertymanager/UIStylePropertyDecoratorAbstract.h>

#include <string>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class VXSDKPROPERTYMANAGER_EXPORT EscapedCharacterDecorator : public UIStylePropertyDecoratorAbstract<std::string, std::string> {
public:
    using UIStylePropertyDecoratorAbstract<std::string, std::string>::operator=;

    explicit EscapedCharacterDecorator(UIStylePropertyAbstract<std::string>& decorated);
    ~EscapedCharacterDecorator() override;

protected:
    void storeValue(const std::string& value) override;

private:
    std::string retrieveValue() const override;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
