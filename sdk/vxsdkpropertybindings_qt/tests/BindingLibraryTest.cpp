// The non-template part of the bindings: observables, the relevance
// applier, the Qt list model, the idle performer after property changes,
// the button binding and the failure report.

#include <sdkqt_testsupport/TestListModel.h>

#include <sdkqt_testsupport/QtEngineTest.h>
#include <sdkqt_testsupport/TestRelevance.h>

#include <vxsdkpropertybindings_qt/BindingFailure.h>
#include <vxsdkpropertybindings_qt/ButtonBinding.h>
#include <vxsdkpropertybindings_qt/OnIdleAfterPropertyChangeActionPerformer.h>
#include <vxsdkpropertybindings_qt/RelevanceApplier.h>
#include <vxsdkpropertybindings_qt/StringMassager.h>
#include <vxsdkpropertybindings_qt/models/QListModel.h>
#include <vxsdkpropertybindings_qt/qwidgetobservable/QAbstractSliderObservable.h>
#include <vxsdkpropertybindings_qt/qwidgetobservable/QButtonObservable.h>
#include <vxsdkpropertybindings_qt/qwidgetobservable/QComboBoxObservable.h>
#include <vxsdkpropertybindings_qt/qwidgetobservable/QTextFieldObservable.h>

#include <property/InvalidPropertyValueException.h>
#include <property/Property.h>

#include <boost/make_shared.hpp>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <stdexcept>

namespace pb = vantrex::sdk::ui::dialogs::propertybindings;
namespace obs = pb::qwidgetobservable;
using sdkqttest::QtEngineTest;
using sdkqttest::TestRelevance;
using sdkqttest::VectorListModel;

namespace {

using BindingLibraryTest = QtEngineTest;

struct RowListener : obs::QComboBoxListenerInterface {
    std::vector<int> rows;
    void rowSelected(int row) override { rows.push_back(row); }
};

struct ButtonListener : obs::QButtonListenerInterface {
    std::vector<QAbstractButton*> changed;
    void buttonChanged(QAbstractButton& button) override { changed.push_back(&button); }
};

} // namespace

TEST_F(BindingLibraryTest, ButtonAndComboBoxObservablesReportToTheirListeners)
{
    QCheckBox radio;
    obs::QButtonObservable buttons(&radio);
    ButtonListener b;
    buttons.addListener(&b);
    buttons.addListener(&b); // once only
    radio.setChecked(true);
    radio.setChecked(false);
    EXPECT_EQ(b.changed, (std::vector<QAbstractButton*>{&radio, &radio}));
    buttons.removeListener(&b);
    radio.setChecked(true);
    EXPECT_EQ(b.changed.size(), 2u);

    QComboBox combo;
    obs::QComboBoxObservable rows(&combo);
    RowListener r;
    rows.addListener(&r);
    combo.addItems({"a", "b"}); // the first item becomes current
    combo.setCurrentIndex(1);
    combo.setCurrentIndex(-1);
    EXPECT_EQ(r.rows, (std::vector<int>{0, 1, -1}));
}

TEST_F(BindingLibraryTest, TheSliderObservableIsSilentWhileStopped)
{
    QSlider slider(Qt::Horizontal);
    slider.setRange(0, 100);
    obs::QAbstractSliderObservable observable(&slider);
    std::vector<int> moved;
    int presses = 0;
    observable.connectMoved([&](int v) { moved.push_back(v); });
    observable.connectPressed([&] { ++presses; });
    slider.setValue(10);
    observable.stopListeningToSignals();
    slider.setValue(20);
    observable.resumeListeningToSignals();
    observable.resumeListeningToSignals(); // no second connection
    slider.setValue(30);
    slider.setSliderDown(true);
    EXPECT_EQ(moved, (std::vector<int>{10, 30}));
    EXPECT_EQ(presses, 1);
}

TEST_F(BindingLibraryTest, TheTextFieldObservableCommitsOnReturnAndFocusOut)
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    int commits = 0;
    obs::QTextFieldObservable observable(edit, [&] {
        ++commits;
        return commits != 2;
    });
    window.show();
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    QTest::keyClicks(edit, "12");
    EXPECT_EQ(commits, 0) << "typing commits nothing";
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(commits, 1);
    EXPECT_TRUE(observable.lastCommitTaken());
    other->setFocus();
    EXPECT_EQ(commits, 2);
    EXPECT_FALSE(observable.lastCommitTaken());
}

TEST_F(BindingLibraryTest, TheTextFieldObservableShowsAFailedCommit)
{
    QLineEdit edit;
    obs::QTextFieldObservable observable(&edit, []() -> bool { throw std::runtime_error("broken commit"); });
    QTest::keyClick(&edit, Qt::Key_Enter);
    EXPECT_FALSE(observable.lastCommitTaken());
    EXPECT_EQ(shownTexts(MessageBoxType_Error), std::vector<std::string>{"broken commit"});
}

TEST_F(BindingLibraryTest, TheRelevanceApplierTurnsOffAtOnceAndOnAtIdle)
{
    struct Case {
        pb::BindingInterface::WidgetUpdateMode_e mode;
        pb::RelevanceApplier::Manifestation manifestation;
        bool onBeforeIdle;
    };
    const Case cases[] = {
        {pb::BindingInterface::WidgetUpdateMode_OnIdle, pb::RelevanceApplier::Manifestation_Sensitivity, false},
        {pb::BindingInterface::WidgetUpdateMode_Immediate, pb::RelevanceApplier::Manifestation_Sensitivity, true},
        {pb::BindingInterface::WidgetUpdateMode_OnIdle, pb::RelevanceApplier::Manifestation_Visibility, false},
    };
    for (const Case& c : cases) {
        QWidget window;
        auto* button = new QPushButton(&window);
        window.show();
        auto state = [&] {
            return c.manifestation == pb::RelevanceApplier::Manifestation_Visibility ? button->isVisible()
                                                                                      : button->isEnabled();
        };
        auto relevance = boost::make_shared<TestRelevance>(false);
        pb::RelevanceApplier applier(relevance, button, c.manifestation, c.mode);
        EXPECT_FALSE(state()) << "applied at construction";
        relevance->set(true);
        EXPECT_EQ(state(), c.onBeforeIdle);
        idle();
        EXPECT_TRUE(state());
        relevance->set(false);
        EXPECT_FALSE(state()) << "off at once";
    }
    QAction action(nullptr);
    auto relevance = boost::make_shared<TestRelevance>(false);
    pb::RelevanceApplier onAction(relevance, &action, pb::RelevanceApplier::Manifestation_Sensitivity,
                                  pb::BindingInterface::WidgetUpdateMode_Immediate);
    EXPECT_FALSE(action.isEnabled());
}

TEST_F(BindingLibraryTest, TheQtListModelFollowsTheListModel)
{
    VectorListModel<int> list({4, 7, 9}, {0});
    pb::models::QListModel model(list);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), "item 7");
    EXPECT_EQ(model.data(model.index(1, 0), Qt::UserRole).toInt(), 7);
    EXPECT_EQ(model.flags(model.index(0, 0)), Qt::NoItemFlags) << "a header can not be chosen";
    EXPECT_TRUE(model.flags(model.index(1, 0)) & Qt::ItemIsSelectable);
    EXPECT_FALSE(model.flags(model.index(1, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.data(model.index(7, 0)).isValid());

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removes(&model, &QAbstractItemModel::rowsRemoved);
    list.reset({1, 2});
    list.change(1, 5);
    list.append(6);
    list.removeAt(0);
    EXPECT_EQ(resets.count(), 1);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toModelIndex().row(), 1);
    ASSERT_EQ(inserts.count(), 1);
    EXPECT_EQ(inserts.at(0).at(1).toInt(), 2);
    EXPECT_EQ(removes.count(), 1);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "item 5");
}

TEST_F(BindingLibraryTest, TheIdlePerformerRunsOnceAfterChangesUnlessDisabled)
{
    vantrex::Property<int> property(0);
    int runs = 0;
    pb::OnIdleAfterPropertyChangeActionPerformer performer(property, [&] { ++runs; });
    property.setValue(1);
    property.setValue(2);
    idle();
    EXPECT_EQ(runs, 1);
    performer.enable(false);
    property.setValue(3);
    performer.enable(true);
    idle();
    EXPECT_EQ(runs, 1);
}

TEST_F(BindingLibraryTest, AButtonBindingRunsItsFunctionAndShowsAFailure)
{
    QPushButton button;
    int clicks = 0;
    pb::ButtonBinding binding(&button, [&] { ++clicks; });
    button.click();
    EXPECT_EQ(clicks, 1);

    pb::ButtonBinding failing(&button, [] { throw vantrex::InvalidPropertyValueException("Step out of range."); });
    pb::ButtonBinding silent(&button, [] { throw vantrex::InvalidPropertyValueException(""); });
    button.click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(shownTexts(MessageBoxType_Error), std::vector<std::string>{"Step out of range."});
}

TEST_F(BindingLibraryTest, TheStringMassagerReadsAPointAsTheLocaleDecimalSeparator)
{
    vantrex::Property<double> property(0.0);
    struct Case {
        QLocale::Language language;
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {QLocale::C, " 3.5 ", "3.5"},
        {QLocale::German, "3.5", "3,5"},
        {QLocale::German, "3,5", "3,5"},
    };
    for (const Case& c : cases) {
        QString text = c.text;
        pb::StringMassager(QLocale(c.language)).prepareText(property, text);
        EXPECT_EQ(text, c.expected) << c.text.toStdString();
    }
}
