#include <vxsdkpropertymanager/MxNotationDecorator.h>

#include <vxsdkproperty/Validators.h>

#include <property/PropertyTypeAdapter.h>

#include <vxtoolbox/StrUtil.h>

#include <boost/algorithm/string/erase.hpp>
#include <boost/format.hpp>
#include <boost/make_shared.hpp>

#include <utility>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

namespace {

using Adapter = vantrex::PropertyTypeAdapter<std::string, long long>;

std::string formatMxNotation(const long long& index)
{
    if (index == 0)
        return "Mx";
    if (index > 0)
        return (boost::format("%1%") % index).str();
    return (boost::format("Mx%1%") % index).str();
}

long long parseMxNotation(const std::string& text)
{
    std::string copy = text;
    vantrex::toolbox::StrUtil::toUpper(copy);
    boost::algorithm::erase_all(copy, " ");
    boost::algorithm::erase_all(copy, "\t");
    boost::algorithm::erase_first(copy, "MX");
    long long index = 0;
    if (!copy.empty())
        vantrex::toolbox::StrUtil::scanForLgIndex(copy, &index);
    return index;
}

boost::shared_ptr<vantrex::PropertyAbstract<std::string>> makeAdapter(
    boost::shared_ptr<vantrex::PropertyAbstract<long long>> index)
{
    return boost::make_shared<Adapter>(std::move(index), &formatMxNotation, &parseMxNotation);
}

} // namespace

MxNotationDecorator::MxNotationDecorator(boost::shared_ptr<vantrex::PropertyAbstract<long long>> index)
    : vantrex::PropertyDecoratorAbstract<std::string>(
          makeAdapter(std::move(index)),
          boost::make_shared<vantrex::sdk::common::property::validation::MxNotationValidator>())
{
}

MxNotationDecorator::~MxNotationDecorator() = default;

void MxNotationDecorator::storeValue(const std::string& text)
{
    decoratedProperty().setValue(text);
}

std::string MxNotationDecorator::retrieveValue() const
{
    return decoratedProperty().value();
}

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
