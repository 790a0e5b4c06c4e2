// A dialog's objects refer to each other without owning each other: forms
// and their group, decorators and the properties they decorate, relevances
// and the properties they watch or drive, chained sensitivity managers. They
// must be destroyable in any order, with the survivors still usable after
// every step.

#include "TestObjects.h"

#include <vxsdkpropertymanager/BooleanInverterDecorator.h>
#include <vxsdkpropertymanager/EscapedCharacterDecorator.h>
#include <vxsdkpropertymanager/PropertyDependentRelevance.h>
#include <vxsdkpropertymanager/RelevanceExpression.h>
#include <vxsdkpropertymanager/SensitivityDependencyManager.h>
#include <vxsdkpropertymanager/UIFormProperty.h>
#include <vxsdkpropertymanager/UIFormPropertyGroup.h>

#include <exception/ExceptionBase.h>

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <random>
#include <string>

namespace {

enum Part { Flag, Text, Escaped, Inverter, Dependent, Group, Form, Parent, Child, PartCount };

struct Dialog {
    std::unique_ptr<TestUIStyleProperty<bool>> flag;
    std::unique_ptr<TestUIStyleProperty<std::string>> text;
    std::unique_ptr<pm::EscapedCharacterDecorator> escaped;
    std::unique_ptr<pm::BooleanInverterDecorator> inverter;
    std::unique_ptr<pm::PropertyDependentRelevance<bool>> dependent;
    std::unique_ptr<pm::UIFormPropertyGroup> group;
    std::unique_ptr<pm::UIFormProperty> form;
    std::unique_ptr<pm::SensitivityDependencyManager> parent;
    std::unique_ptr<pm::SensitivityDependencyManager> child;
    // Owned by the dialog until the end: a shared expression over the
    // dependent relevance and a fixed one.
    boost::shared_ptr<TestRelevance> fixed = boost::make_shared<TestRelevance>(true);

    Dialog()
    {
        flag = std::make_unique<TestUIStyleProperty<bool>>(true);
        text = std::make_unique<TestUIStyleProperty<std::string>>("\\abc");
        escaped = std::make_unique<pm::EscapedCharacterDecorator>(*text);
        inverter = std::make_unique<pm::BooleanInverterDecorator>(*flag);
        dependent = std::make_unique<pm::PropertyDependentRelevance<bool>>(*flag, true, true);
        group = std::make_unique<pm::UIFormPropertyGroup>();
        form = std::make_unique<pm::UIFormProperty>(*group);
        group->addForm(*escaped); // reaches the text through the decorator
        text->addSensitivityRelevance(*dependent);
        form->addVisibilityRelevance(*dependent);
        parent = std::make_unique<pm::SensitivityDependencyManager>(*flag);
        parent->addDependentProperty(*form);
        parent->addDependentProperty(*text);
        // The inverter is a bool property too: it controls the child manager.
        child = std::make_unique<pm::SensitivityDependencyManager>(*inverter, *parent);
        child->addDependentProperty(*escaped);
        child->addDependentProperty(*flag);
    }

    void destroy(int part)
    {
        switch (part) {
        case Flag: flag.reset(); break;
        case Text: text.reset(); break;
        case Escaped: escaped.reset(); break;
        case Inverter: inverter.reset(); break;
        case Dependent: dependent.reset(); break;
        case Group: group.reset(); break;
        case Form: form.reset(); break;
        case Parent: parent.reset(); break;
        case Child: child.reset(); break;
        }
    }

    // Uses every survivor in every way that only needs survivors.
    void poke(int round)
    {
        const bool on = round % 2 == 0;
        if (flag) {
            flag->setValue(on);
            flag->isVisible();
            flag->isSensitive();
        }
        if (text) {
            text->setValue(on ? "\\x" : "y");
            text->isVisible();
            text->isSensitive();
            text->addVisibilityRelevance(*fixed);
            text->removeVisibilityRelevance(*fixed);
        }
        if (escaped) {
            escaped->isVisible();
            escaped->isSensitive();
            try {
                escaped->setValue(on ? "p" : "q");
                EXPECT_EQ(escaped->value(), on ? "p" : "q");
                EXPECT_TRUE(text);
            } catch (const vantrex::ExceptionBase&) {
                EXPECT_FALSE(text); // only when the decorated text is gone
                EXPECT_EQ(escaped->value(), "");
            }
        }
        if (inverter) {
            try {
                inverter->setValue(false);
                EXPECT_TRUE(flag);
            } catch (const vantrex::ExceptionBase&) {
                EXPECT_FALSE(flag);
                EXPECT_TRUE(inverter->value()); // the negation of a default flag
            }
            inverter->isSensitive();
        }
        if (dependent) {
            const bool relevant = dependent->isRelevant();
            if (!flag) {
                EXPECT_FALSE(relevant);
            }
            auto expression = boost::make_shared<pm::RelevanceExpression>(fixed);
            expression->aand(boost::shared_ptr<const pm::RelevanceInterface>(fixed, dependent.get()));
            expression->isRelevant();
        }
        if (form) {
            form->setVisible(true);
            form->isVisible();
            form->isSensitive();
            form->setVisible(on);
        }
        if (group && escaped)
            group->setFormVisibility(*escaped, on);
        if (parent)
            parent->setSensitivityStrategy(std::make_unique<pm::InvertedSensitivityStrategy>());
        if (child)
            child->setSensitivityStrategy(std::make_unique<pm::StandardSensitivityStrategy>());
        if (flag && parent && form) {
            // The survivors still work together.
            parent->setSensitivityStrategy(std::make_unique<pm::StandardSensitivityStrategy>());
            flag->setValue(true);
            EXPECT_TRUE(form->isSensitive());
            flag->setValue(false);
            EXPECT_FALSE(form->isSensitive());
        }
    }
};

void tearDown(const std::array<int, PartCount>& order)
{
    Dialog dialog;
    dialog.poke(0);
    int round = 1;
    for (int part : order) {
        dialog.destroy(part);
        dialog.poke(round++);
        if (testing::Test::HasFailure())
            return;
    }
}

std::string describe(const std::array<int, PartCount>& order)
{
    static const char* names[] = {"flag", "text", "escaped", "inverter", "dependent", "group", "form", "parent", "child"};
    std::string text;
    for (int part : order)
        text += std::string(names[part]) + " ";
    return text;
}

} // namespace

TEST(Teardown, EveryPartCanGoFirst)
{
    for (int first = 0; first < PartCount; ++first) {
        std::array<int, PartCount> order;
        std::iota(order.begin(), order.end(), 0);
        std::rotate(order.begin(), order.begin() + first, order.end());
        SCOPED_TRACE(describe(order));
        tearDown(order);
        std::reverse(order.begin() + 1, order.end());
        SCOPED_TRACE(describe(order));
        tearDown(order);
    }
}

TEST(Teardown, ManyOrders)
{
    std::array<int, PartCount> order;
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 random(20240601);
    for (int i = 0; i < 400; ++i) {
        std::shuffle(order.begin(), order.end(), random);
        SCOPED_TRACE(describe(order));
        tearDown(order);
        if (HasFailure())
            return;
    }
}
