// Typing into bound line edits: validators, commits, refusals and the shown
// text.

#include "TestProperties.h"

#include <sdkqt_testsupport/QtEngineTest.h>

#include <propertybindings/TextFieldPropertyBinding.h>

#include <QApplication>
#include <QRegularExpressionValidator>
#include <QTest>
#include <QVBoxLayout>

namespace pb = vantrex::sdk::ui::dialogs::propertybindings;
using bindingtest::ChangeCounter;
using bindingtest::makeProperty;
using bindingtest::makeRefusingProperty;

namespace {

// A window with the line edit under test and a second one to take the
// focus.
struct Form {
    Form()
    {
        auto* layout = new QVBoxLayout(&window);
        edit = new QLineEdit(&window);
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    // Types the text over the old one and presses Return.
    void type(const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QWidget window;
    QLineEdit* edit;
    QLineEdit* other;
};

using LineEditTest = sdkqttest::QtEngineTest;

} // namespace

TEST_F(LineEditTest, TypingCommitsOnReturnAndShowsTheStoredValue)
{
    Form form;
    auto property = makeProperty<double>(1.0);
    pb::TextFieldPropertyBinding<double> binding(form.edit, property);
    EXPECT_EQ(form.edit->text(), "1") << "shown at once";
    ASSERT_NE(form.edit->validator(), nullptr);
    EXPECT_EQ(form.edit->validator()->objectName(), "VantrexBindingInstalledValidator");

    ChangeCounter<double> changes(*property);
    form.edit->setFocus();
    form.edit->selectAll();
    QTest::keyClicks(form.edit, "3.14159265");
    EXPECT_EQ(changes.count, 0) << "nothing while typing";
    QTest::keyClick(form.edit, Qt::Key_Return);
    EXPECT_EQ(property->value(), 3.14159265);
    EXPECT_EQ(form.edit->text(), "3.14159");
    EXPECT_EQ(form.edit->cursorPosition(), form.edit->text().size()) << "the cursor stays at the end";

    form.type("3.14159"); // a different value: stored
    EXPECT_EQ(changes.count, 2);
    form.type("3.14159"); // the same value again: nothing stored
    EXPECT_EQ(changes.count, 2);
    EXPECT_EQ(form.edit->text(), "3.14159");

    form.edit->setText("7.5");
    form.other->setFocus(); // focus out commits too
    EXPECT_EQ(property->value(), 7.5);
}

TEST_F(LineEditTest, TextTheValidatorRefusesIsResetAndRefocused)
{
    Form form;
    auto property = makeProperty<int>(5);
    pb::TextFieldPropertyBinding<int> binding(form.edit, property);
    for (const char* typed : {"-", "3000000000"}) {
        form.edit->setFocus();
        form.edit->setText(typed);
        form.other->setFocus(); // the focus-out commits
        EXPECT_EQ(property->value(), 5) << typed;
        EXPECT_EQ(form.edit->text(), "5") << typed;
        EXPECT_TRUE(form.edit->hasFocus()) << typed << ": the field takes the focus back";
    }
    QLineEdit edit;
    pb::TextFieldPropertyBinding<int> direct(&edit, property);
    edit.setText("-");
    EXPECT_FALSE(direct.commitText());
    EXPECT_EQ(edit.text(), "5");

    auto wide = makeProperty<long long>(2);
    QLineEdit wideEdit;
    pb::TextFieldPropertyBinding<long long> wideBinding(&wideEdit, wide);
    wideEdit.setText("3000000000");
    EXPECT_FALSE(wideBinding.commitText()) << "only the 32-bit range can be typed";
    EXPECT_EQ(wide->value(), 2);
    EXPECT_EQ(wideEdit.text(), "2");
}

TEST_F(LineEditTest, ARefusedValueShowsTheMessageWhenThereIsOne)
{
    struct Case {
        std::string message;
        std::vector<std::string> shown;
    };
    const Case cases[] = {{"Must not be 4.", {"Must not be 4."}}, {"", {}}};
    for (const Case& c : cases) {
        shown().clear();
        QLineEdit edit;
        auto property = makeRefusingProperty<int>(1, {4}, c.message);
        pb::TextFieldPropertyBinding<int> binding(&edit, property);
        edit.setText("4");
        EXPECT_FALSE(binding.commitText());
        EXPECT_EQ(property->value(), 1);
        EXPECT_EQ(edit.text(), "1");
        EXPECT_EQ(shownTexts(MessageBoxType_Error), c.shown);
    }
}

TEST_F(LineEditTest, TheDialogsOwnValidatorStaysAndAnInstalledOneIsReplaced)
{
    QLineEdit edit;
    auto* own = new QRegularExpressionValidator(QRegularExpression("[0-4]"), &edit);
    own->setObjectName("digits");
    edit.setValidator(own);
    auto property = makeProperty<int>(1);
    {
        pb::TextFieldPropertyBinding<int> binding(&edit, property);
        EXPECT_EQ(edit.validator(), own);
        edit.setText("7");
        EXPECT_FALSE(binding.commitText()) << "the dialog's validator judges";
        edit.setText("3");
        EXPECT_TRUE(binding.commitText());
        EXPECT_EQ(property->value(), 3);
    }
    QLineEdit plain;
    pb::TextFieldPropertyBinding<int> first(&plain, property);
    const QValidator* installed = plain.validator();
    pb::TextFieldPropertyBinding<int> second(&plain, property);
    EXPECT_NE(plain.validator(), installed) << "the second binding installs its own";
    EXPECT_EQ(plain.validator()->objectName(), "VantrexBindingInstalledValidator");
}

TEST_F(LineEditTest, TextThatDoesNotConvertStaysAsTyped)
{
    QLineEdit edit;
    auto property = makeProperty<std::string>("name");
    pb::TextFieldPropertyBinding<std::string> text(&edit, property);
    EXPECT_EQ(edit.validator(), nullptr) << "no validator for text";
    edit.setText("other name");
    EXPECT_TRUE(text.commitText());
    EXPECT_EQ(property->value(), "other name");

    // A validator that accepts what the number conversion refuses.
    QLineEdit loose;
    auto* any = new QRegularExpressionValidator(QRegularExpression(".*"), &loose);
    any->setObjectName("anything");
    loose.setValidator(any);
    auto number = makeProperty<int>(8);
    pb::TextFieldPropertyBinding<int> binding(&loose, number);
    loose.setText("x1");
    EXPECT_FALSE(binding.commitText());
    EXPECT_EQ(loose.text(), "x1");
    EXPECT_EQ(number->value(), 8);
    EXPECT_TRUE(shown().empty()) << "a conversion failure shows nothing";
}

TEST_F(LineEditTest, ThePropertyChangeReachesTheTextAtIdle)
{
    QLineEdit edit;
    auto property = makeProperty<int>(1);
    pb::TextFieldPropertyBinding<int> binding(&edit, property);
    property->setValue(12);
    EXPECT_EQ(edit.text(), "1");
    idle();
    EXPECT_EQ(edit.text(), "12");
}

TEST_F(LineEditTest, AUIPropertysStateDrivesTheField)
{
    // The text-field binding is built on a shared plain property; its UI
    // operations follow the UI property of the frame when there is one.
    QLineEdit edit;
    bindingtest::TestUIProperty<int> uiProperty(3);
    struct UIBinding : pb::LineEditPropertyBindingAbstract<int> {
        UIBinding(QLineEdit* e, bindingtest::TestUIProperty<int>& p)
            : LineEditPropertyBindingAbstract<int>(e, boost::shared_ptr<vantrex::PropertyAbstract<int>>(
                                                          &p, [](vantrex::PropertyAbstract<int>*) {}))
        {
        }
        void updateWidget() override { ++updates; }
        void updateVisibility() override {}
        void updateSensitivity() override {}
        int updates = 0;
    } binding(&edit, uiProperty);
    edit.setText("9");
    EXPECT_TRUE(binding.commitText());
    EXPECT_EQ(uiProperty.value(), 9);
    EXPECT_EQ(binding.updates, 1);

    struct NullEdit : pb::LineEditPropertyBindingAbstract<int> {
        explicit NullEdit(boost::shared_ptr<vantrex::PropertyAbstract<int>> p)
            : LineEditPropertyBindingAbstract<int>(nullptr, std::move(p))
        {
        }
        void updateWidget() override {}
        void updateVisibility() override {}
        void updateSensitivity() override {}
    } nullEdit(makeProperty<int>(0));
    SUCCEED() << "a null line edit gets no validator and no observable";
}
