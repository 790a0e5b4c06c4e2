// The generated style property sets against the engine stand-in, one table
// row per set: style paths, immediate writes, the order of a modal submit,
// a refusal in the middle of a submit (what stays written, what stays
// pending), submission with a modal parent, collection offsets.
#include "EngineFixture.h"
#include "TestObjects.h"
#include "ValueLog.h"

#include <vxsdkpropertymanager/BooleanInverterDecorator.h>
#include <vxsdkpropertymanager/ContourPropertiesGenerated.h>
#include <vxsdkpropertymanager/EffectsPropertiesGenerated.h>
#include <vxsdkpropertymanager/PropertyDependentRelevance.h>
#include <vxsdkpropertymanager/ShadePropertiesGenerated.h>
#include <vxsdkpropertymanager/TextBoxPropertiesGenerated.h>
#include <vxsdkpropertymanager/TextShapePropertiesGenerated.h>
#include <vxsdkpropertymanager/XYZPropertiesGenerated.h>

#include <property/InvalidPropertyValueException.h>

#include <boost/make_shared.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

using pmtest::engineValue;
using pmtest::EngineTest;
using vantrex::toolbox::StringList;

namespace {

using Path = std::vector<std::string>;

// The accessors hand out the value types of the tables.
static_assert(std::is_same_v<decltype(std::declval<pm::ContourPropertiesGenerated>().getContourType()),
                             pm::UIStylePropertyAbstract<ContourType_e>&>);
static_assert(std::is_same_v<decltype(std::declval<pm::ContourPropertiesGenerated>().getFloodColoring()),
                             pm::UIStylePropertyAbstract<ContourColoring_e>&>);
static_assert(std::is_same_v<decltype(std::declval<pm::TextShapePropertiesGenerated>().getFamily()),
                             pm::UIStylePropertyAbstract<std::string>&>);
static_assert(std::is_same_v<decltype(std::declval<pm::TextShapePropertiesGenerated>().getSizeUnits()),
                             pm::UIStylePropertyAbstract<Units_e>&>);
static_assert(std::is_same_v<decltype(std::declval<pm::TextBoxPropertiesGenerated>().boxType()),
                             boost::shared_ptr<vantrex::PropertyAbstract<TextBox_e>>>);
static_assert(std::is_same_v<decltype(std::declval<pm::EffectsPropertiesGenerated>().lightingEffect()),
                             boost::shared_ptr<vantrex::PropertyAbstract<LightingEffect_e>>>);
static_assert(std::is_same_v<decltype(std::declval<pm::EffectsPropertiesGenerated>().getSurfaceTranslucency()),
                             pm::UIStylePropertyAbstract<int>&>);

// One property of a set, seen without its type.
struct PropertyCase {
    std::string element;
    std::function<void()> setNew;
    std::function<void()> setRefused; // empty when no value of the type is refused
    std::function<bool(long long offset)> engineHasNew;
    std::function<bool(long long offset)> engineHasDefault;
    std::function<bool()> showsNew;
    std::function<bool()> showsDefault;
};

// A refused enumeration value is given as its integer: beyond the
// enumerators it cannot be held in the enumeration type.
template <typename T>
using Refused = std::conditional_t<std::is_enum_v<T>, long long, T>;

template <typename T>
PropertyCase entry(const Path& setPath, std::string element, vantrex::PropertyAbstract<T>& property, T defaultValue,
                   T newValue, std::optional<Refused<T>> refused = std::nullopt)
{
    Path path = setPath;
    path.push_back(element);
    PropertyCase c;
    c.element = element;
    c.setNew = [&property, newValue] { property.setValue(newValue); };
    if (refused)
        c.setRefused = [&property, value = *refused] { property.setValue(static_cast<T>(value)); };
    c.engineHasNew = [path, newValue](long long offset) { return engineValue<T>(path, offset) == newValue; };
    c.engineHasDefault = [path, defaultValue](long long offset) {
        return engineValue<T>(path, offset) == defaultValue;
    };
    c.showsNew = [&property, newValue] { return property.value() == newValue; };
    c.showsDefault = [&property, defaultValue] { return property.value() == defaultValue; };
    return c;
}

struct SetUnderTest {
    std::unique_ptr<pm::UIKernelStylePropsAbstract> set;
    std::vector<PropertyCase> properties;
};

using Maker = std::function<SetUnderTest(bool modal, pm::UIKernelStylePropsAbstract* parent, const Path& path)>;

template <typename Set>
std::unique_ptr<Set> build(bool modal, pm::UIKernelStylePropsAbstract* parent, const Path& path)
{
    if (parent)
        return std::make_unique<Set>(parent, pmtest::pathOf(path));
    return std::make_unique<Set>(modal, pmtest::pathOf(path));
}

SetUnderTest makeContour(bool modal, pm::UIKernelStylePropsAbstract* parent, const Path& path)
{
    auto set = build<pm::ContourPropertiesGenerated>(modal, parent, path);
    auto& s = *set;
    std::vector<PropertyCase> p = {
        entry<bool>(path, "Show", s.getShow(), true, false),
        entry<ContourType_e>(path, "ContourType", s.getContourType(), ContourType_Flood, ContourType_Overlay),
        entry<int>(path, "LineContourGroup", s.getLineContourGroup(), 1, 3, 9),
        entry<ContourColoring_e>(path, "FloodColoring", s.getFloodColoring(), ContourColoring_Group1,
                                 ContourColoring_Group4),
        entry<int>(path, "Color", s.getColor(), 0, 5),
        entry<LinePattern_e>(path, "LinePattern", s.getLinePattern(), LinePattern_Solid, LinePattern_DashDot,
                             9),
        entry<double>(path, "PatternLength", s.getPatternLength(), 2.0, 3.5, 500.0),
        entry<double>(path, "LineThickness", s.getLineThickness(), 0.1, 0.4),
        entry<bool>(path, "UseLightingEffect", s.getUseLightingEffect(), true, false),
    };
    return {std::move(set), std::move(p)};
}

SetUnderTest makeShade(bool modal, pm::UIKernelStylePropsAbstract* parent, const Path& path)
{
    auto set = build<pm::ShadePropertiesGenerated>(modal, parent, path);
    auto& s = *set;
    std::vector<PropertyCase> p = {
        entry<bool>(path, "Show", s.getShow(), false, true),
        entry<int>(path, "Color", s.getColor(), 7, 3),
        entry<bool>(path, "UseLightingEffect", s.getUseLightingEffect(), true, false),
    };
    return {std::move(set), std::move(p)};
}

SetUnderTest makeEffects(bool modal, pm::UIKernelStylePropsAbstract* parent, const Path& path)
{
    auto set = build<pm::EffectsPropertiesGenerated>(modal, parent, path);
    auto& s = *set;
    std::vector<PropertyCase> p = {
        entry<LightingEffect_e>(path, "LightingEffect", *s.lightingEffect(), LightingEffect_Gouraud,
                                LightingEffect_Paneled, 7),
        entry<int>(path, "SurfaceTranslucency", s.getSurfaceTranslucency(), 10, 50, 101),
        entry<bool>(path, "UseTranslucency", s.getUseTranslucency(), false, true),
        entry<bool>(path, "UseValueBlanking", s.getUseValueBlanking(), true, false),
    };
    return {std::move(set), std::move(p)};
}

SetUnderTest makeTextBox(bool modal, pm::UIKernelStylePropsAbstract* parent, const Path& path)
{
    auto set = build<pm::TextBoxPropertiesGenerated>(modal, parent, path);
    auto& s = *set;
    std::vector<PropertyCase> p = {
        entry<TextBox_e>(path, "BoxType", *s.boxType(), TextBox_Filled, TextBox_Hollow),
        entry<double>(path, "Margin", *s.margin(), 10.0, 20.0, -5.0),
        entry<double>(path, "LineThickness", *s.linethickness(), 0.1, 0.5, 0.0),
        entry<int>(path, "Color", *s.color(), 0, 2),
        entry<int>(path, "FillColor", *s.fillColor(), 7, 3),
    };
    return {std::move(set), std::move(p)};
}

SetUnderTest makeTextShape(bool modal, pm::UIKernelStylePropsAbstract* parent, const Path& path)
{
    auto set = build<pm::TextShapePropertiesGenerated>(modal, parent, path);
    auto& s = *set;
    std::vector<PropertyCase> p = {
        entry<Font_e>(path, "Font", s.getFont(), Font_HelveticaBold, Font_Times, 11),
        entry<Units_e>(path, "SizeUnits", s.getSizeUnits(), Units_Frame, Units_Point),
        entry<double>(path, "Height", s.getHeight(), 3.2, 6.0, -1.0),
        entry<std::string>(path, "FontFamily", s.getFamily(), std::string("Helvetica"), std::string("Courier")),
        entry<bool>(path, "IsBold", s.getIsBold(), true, false),
        entry<bool>(path, "IsItalic", s.getIsItalic(), false, true),
    };
    return {std::move(set), std::move(p)};
}

SetUnderTest makeXYZ(bool modal, pm::UIKernelStylePropsAbstract* parent, const Path& path)
{
    auto set = build<pm::XYZPropertiesGenerated>(modal, parent, path);
    auto& s = *set;
    std::vector<PropertyCase> p = {
        entry<double>(path, "X", s.getX(), 1.0, 2.0, 0.0),
        entry<double>(path, "Y", s.getY(), 1.0, 3.0, 0.0),
        entry<double>(path, "Z", s.getZ(), 1.0, 4.0, 0.0),
    };
    return {std::move(set), std::move(p)};
}

struct SetKind {
    const char* name;
    Maker make;
    Path path;
    int offset;             // the collection offset the path needs; -1 for none
    std::size_t refusedAt;  // the property whose refused value a submit meets
    std::string refusal;    // the engine's text for it
};

const std::vector<SetKind>& setKinds()
{
    static const std::vector<SetKind> kinds = {
        {"contour", makeContour, {"SliceAttributes", "Contour"}, 1, 5,
         "9 is not a valid value of \"SliceAttributes/Contour/LinePattern\"."},
        {"shade", makeShade, {"IsoSurfaceAttributes", "Shade"}, 2, 0, ""},
        {"effects", makeEffects, {"SliceAttributes", "Effects"}, 3, 1,
         "\"SliceAttributes/Effects/SurfaceTranslucency\" must be from 0 to 100, not 101."},
        {"text box", makeTextBox, {"GlobalContour", "Legend", "Box"}, 4, 1,
         "\"GlobalContour/Legend/Box/Margin\" must be from 0 to 100, not -5."},
        {"text shape", makeTextShape, {"GlobalContour", "Legend", "HeaderTextShape"}, 5, 2,
         "\"GlobalContour/Legend/HeaderTextShape/Height\" must be from 0.01 to 1000, not -1."},
        {"xyz", makeXYZ, {"GlobalThreeD", "AxisScaleFact"}, -1, 1,
         "\"GlobalThreeD/AxisScaleFact/Y\" must be from 1e-09 to 1e+09, not 0."},
    };
    return kinds;
}

// A set without properties of its own, as the parent of a generated set.
class ParentSet : public pm::UIKernelStylePropsAbstract {
public:
    explicit ParentSet(bool modal) : pm::UIKernelStylePropsAbstract(modal, nullptr) {}

protected:
    void submitProperties() override {}
    void setOffset(int, int) override {}
};

} // namespace

TEST_F(EngineTest, ImmediateSetWritesEachPropertyAtItsOwnPath)
{
    for (const SetKind& kind : setKinds()) {
        SCOPED_TRACE(kind.name);
        SetUnderTest t = kind.make(false, nullptr, kind.path);
        t.set->setCollectionOffset(kind.offset);
        pmtest::StyleChangeCounter engineWrites;
        for (const PropertyCase& p : t.properties) {
            SCOPED_TRACE(p.element);
            EXPECT_TRUE(p.engineHasDefault(kind.offset));
            p.setNew();
            EXPECT_TRUE(p.engineHasNew(kind.offset));
        }
        std::vector<Path> expected;
        for (const PropertyCase& p : t.properties) {
            expected.push_back(kind.path);
            expected.back().push_back(p.element);
        }
        EXPECT_EQ(engineWrites.paths, expected);
        pmtest::StyleChangeCounter onSubmit;
        t.set->submit();
        EXPECT_EQ(onSubmit.count(), 0) << "an immediate set writes nothing on submit";
    }
}

TEST_F(EngineTest, ModalSetWritesOnSubmitInTableOrderSkippingUnchangedValues)
{
    for (const SetKind& kind : setKinds()) {
        SCOPED_TRACE(kind.name);
        SetUnderTest t = kind.make(true, nullptr, kind.path);
        t.set->setCollectionOffset(kind.offset);
        int submittedCount = 0;
        t.set->connectToSubmitted([&submittedCount] { ++submittedCount; });
        pmtest::StyleChangeCounter engineWrites;
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < t.properties.size(); ++i) {
            if (i == 1)
                continue; // left as the engine has it: not written
            t.properties[i].setNew();
            expected.push_back(t.properties[i].element);
        }
        for (const PropertyCase& p : t.properties)
            EXPECT_TRUE(p.engineHasDefault(kind.offset)) << p.element << " written before submit";
        EXPECT_EQ(engineWrites.count(), 0);

        t.set->submit();
        EXPECT_EQ(engineWrites.names, expected);
        EXPECT_EQ(submittedCount, 1);
        for (std::size_t i = 0; i < t.properties.size(); ++i)
            EXPECT_TRUE(i == 1 ? t.properties[i].engineHasDefault(kind.offset) : t.properties[i].engineHasNew(kind.offset))
                << t.properties[i].element;
    }
}

TEST_F(EngineTest, RefusalInTheMiddleOfASubmitKeepsWhatWasWrittenBeforeIt)
{
    for (const SetKind& kind : setKinds()) {
        if (kind.refusal.empty())
            continue;
        SCOPED_TRACE(kind.name);
        SetUnderTest t = kind.make(true, nullptr, kind.path);
        t.set->setCollectionOffset(kind.offset);
        int submittedCount = 0;
        t.set->connectToSubmitted([&submittedCount] { ++submittedCount; });
        for (std::size_t i = 0; i < t.properties.size(); ++i) {
            if (i == kind.refusedAt)
                t.properties[i].setRefused();
            else
                t.properties[i].setNew();
        }
        try {
            t.set->submit();
            ADD_FAILURE() << "the submit was not refused";
        } catch (const vantrex::InvalidPropertyValueException& e) {
            EXPECT_EQ(e.message(), kind.refusal);
        }
        EXPECT_EQ(submittedCount, 0);
        for (std::size_t i = 0; i < t.properties.size(); ++i) {
            const PropertyCase& p = t.properties[i];
            SCOPED_TRACE(p.element);
            if (i < kind.refusedAt) {
                EXPECT_TRUE(p.engineHasNew(kind.offset)) << "written before the refusal";
            } else {
                EXPECT_TRUE(p.engineHasDefault(kind.offset));
                if (i > kind.refusedAt) {
                    EXPECT_TRUE(p.showsNew()) << "still pending";
                }
            }
        }
    }
}

TEST_F(EngineTest, ModalSetWithoutItsOffsetIsRefusedAtItsFirstProperty)
{
    SetUnderTest t = makeShade(true, nullptr, {"IsoSurfaceAttributes", "Shade"});
    t.properties[0].setNew();
    try {
        t.set->submit();
        ADD_FAILURE() << "the submit was not refused";
    } catch (const vantrex::InvalidPropertyValueException& e) {
        EXPECT_EQ(e.message(), "\"IsoSurfaceAttributes/Shade/Show\" needs an object number from 1 to 8.");
    }
}

TEST_F(EngineTest, SetUnderAModalParentIsModalAndWrittenWithTheParent)
{
    for (const SetKind& kind : setKinds()) {
        SCOPED_TRACE(kind.name);
        ParentSet parent(true);
        parent.setCollectionOffset(kind.offset);
        SetUnderTest t = kind.make(false, &parent, kind.path);
        EXPECT_TRUE(t.set->isModal());
        t.set->setCollectionOffset(-1); // takes the parent's offset
        for (const PropertyCase& p : t.properties)
            p.setNew();
        t.set->submit();
        for (const PropertyCase& p : t.properties)
            EXPECT_TRUE(p.engineHasDefault(kind.offset)) << p.element << ": written by the child's own submit";
        parent.submit();
        for (const PropertyCase& p : t.properties)
            EXPECT_TRUE(p.engineHasNew(kind.offset)) << p.element;
    }
}

TEST_F(EngineTest, SetUnderAnImmediateParentIsImmediate)
{
    ParentSet parent(false);
    SetUnderTest t = makeXYZ(false, &parent, {"GlobalThreeD", "RotateOrigin"});
    EXPECT_FALSE(t.set->isModal());
    t.properties[0].setNew();
    EXPECT_EQ(engineValue<double>({"GlobalThreeD", "RotateOrigin", "X"}), 2.0);
}

TEST_F(EngineTest, CollectionOffsetReAddressesEveryProperty)
{
    for (const SetKind& kind : setKinds()) {
        if (kind.offset == -1)
            continue;
        SCOPED_TRACE(kind.name);
        SetUnderTest immediate = kind.make(false, nullptr, kind.path);
        immediate.set->setCollectionOffset(kind.offset);
        for (const PropertyCase& p : immediate.properties)
            p.setNew();
        immediate.set->setCollectionOffset(kind.offset + 1);
        for (const PropertyCase& p : immediate.properties)
            EXPECT_TRUE(p.showsDefault()) << p.element << " at the next group";
        immediate.set->setCollectionOffset(kind.offset);
        for (const PropertyCase& p : immediate.properties)
            EXPECT_TRUE(p.showsNew()) << p.element;

        // A modal set loses the edits that differ from the engine at the new offset.
        SetUnderTest modal = kind.make(true, nullptr, kind.path);
        modal.set->setCollectionOffset(kind.offset + 1);
        for (const PropertyCase& p : modal.properties)
            p.setNew();
        modal.set->setCollectionOffset(kind.offset + 2);
        for (const PropertyCase& p : modal.properties)
            EXPECT_TRUE(p.showsDefault()) << p.element << ": the pending edit is replaced";
    }
}

TEST_F(EngineTest, XYZSetWithAnEmptyPathAddressesXYZThemselves)
{
    pm::XYZPropertiesGenerated xyz(false, StringList());
    pmtest::StyleChangeCounter engineWrites;
    xyz.getX().setValue(1.5);
    ASSERT_EQ(engineWrites.paths.size(), 1u);
    EXPECT_EQ(engineWrites.paths[0], Path({"X"}));
}

TEST_F(EngineTest, AccessorsHandOutTheSameObjects)
{
    pm::ContourPropertiesGenerated contour(false, pmtest::pathOf({"SliceAttributes", "Contour"}));
    EXPECT_EQ(&contour.getShow(), &contour.getShow());
    EXPECT_EQ(&contour.getLinePattern(), &contour.getLinePattern());
    pm::TextBoxPropertiesGenerated box(false, pmtest::pathOf({"GlobalContour", "Legend", "Box"}));
    EXPECT_EQ(box.margin().get(), box.margin().get());
    pm::EffectsPropertiesGenerated effects(false, pmtest::pathOf({"SliceAttributes", "Effects"}));
    EXPECT_EQ(effects.lightingEffect().get(), effects.lightingEffect().get());
}

TEST_F(EngineTest, Code15InASubmitReturnsQuietlyAndTheRestIsWritten)
{
    const Path path = {"SliceAttributes", "Effects"};
    pm::EffectsPropertiesGenerated effects(true, pmtest::pathOf(path));
    effects.setCollectionOffset(1);
    int submittedCount = 0;
    effects.connectToSubmitted([&submittedCount] { ++submittedCount; });
    effects.getSurfaceTranslucency().setValue(100); // accepted, not taken
    effects.getUseValueBlanking().setValue(false);
    effects.submit();
    EXPECT_EQ(submittedCount, 1);
    EXPECT_EQ(engineValue<int>({"SliceAttributes", "Effects", "SurfaceTranslucency"}, 1), 10);
    EXPECT_FALSE(engineValue<bool>({"SliceAttributes", "Effects", "UseValueBlanking"}, 1, true));
}

TEST_F(EngineTest, ReplacedFacesChangeOnlyWhatTheAccessorHandsOut)
{
    const Path path = {"GlobalContour", "Legend", "Box"};
    pm::TextBoxPropertiesGenerated box(true, pmtest::pathOf(path));
    box.setCollectionOffset(2);
    const boost::shared_ptr<vantrex::PropertyAbstract<double>> builtMargin = box.margin();
    box.setMargin({});
    EXPECT_FALSE(box.margin());
    builtMargin->setValue(30.0);
    box.submit();
    EXPECT_EQ(engineValue<double>({"GlobalContour", "Legend", "Box", "Margin"}, 2), 30.0);

    pm::EffectsPropertiesGenerated effects(false, pmtest::pathOf({"SliceAttributes", "Effects"}));
    const auto built = effects.lightingEffect();
    auto other = boost::make_shared<ValueProperty<LightingEffect_e>>(LightingEffect_None);
    effects.setLightingEffect(other);
    EXPECT_EQ(effects.lightingEffect().get(), other.get());
    effects.setCollectionOffset(4);
    EXPECT_EQ(built->value(), LightingEffect_Gouraud) << "the built property still follows the offset";
}

TEST_F(EngineTest, SharedPropertyOfASetOutlivesTheSet)
{
    const Path colorPath = {"GlobalContour", "Legend", "Box", "Color"};
    boost::shared_ptr<vantrex::PropertyAbstract<int>> color;
    {
        pm::TextBoxPropertiesGenerated box(false, pmtest::pathOf({"GlobalContour", "Legend", "Box"}));
        box.setCollectionOffset(1);
        color = box.color();
    }
    color->setValue(4);
    EXPECT_EQ(engineValue<int>(colorPath, 1), 4);
}

TEST_F(EngineTest, ObservedLightingEffectFollowsTheEngine)
{
    const Path path = {"SliceAttributes", "Effects", "LightingEffect"};
    pm::EffectsPropertiesGenerated effects(false, pmtest::pathOf({"SliceAttributes", "Effects"}));
    effects.setCollectionOffset(6);
    ValueLog<LightingEffect_e> log(*effects.lightingEffect());
    ASSERT_EQ(pmtest::setEngineValue(path, LightingEffect_None, 6), SetValueReturnCode_Ok);
    EXPECT_EQ(log.values, std::vector<LightingEffect_e>({LightingEffect_None}));
}

TEST_F(EngineTest, SetTornDownBeforeItsWatchersAndParentBeforeItsChild)
{
    auto parent = std::make_unique<ParentSet>(true);
    auto contour = std::make_unique<pm::ContourPropertiesGenerated>(parent.get(), pmtest::pathOf({"SliceAttributes", "Contour"}));
    contour->setCollectionOffset(2);
    pm::BooleanPropertyDependentRelevance showRelevance(contour->getShow());
    pm::BooleanInverterDecorator hidden(contour->getShow());
    TestRelevance relevance(false);
    contour->getLineThickness().addVisibilityRelevance(relevance);
    ASSERT_TRUE(showRelevance.isRelevant());
    ASSERT_FALSE(hidden.value());

    parent.reset();
    EXPECT_EQ(contour->parent(), nullptr);
    contour->getShow().setValue(false);
    contour->submit(); // now a top-level modal set
    EXPECT_FALSE(engineValue<bool>({"SliceAttributes", "Contour", "Show"}, 2, true));

    contour.reset();
    EXPECT_FALSE(showRelevance.isRelevant());
    EXPECT_FALSE(hidden.isVisible());
    relevance.set(true); // calls nothing of the destroyed set
    EXPECT_EQ(relevance.watchers(), 0u);
}
