// A dialog's option properties and geometry in the application settings.

#include <zqcoreui/SettingsPersister.h>

#include <property/InvalidPropertyValueException.h>
#include <property/Property.h>
#include <property/ValidatorInterface.h>

#include <vxsdkbase/VexTypes.h>

#include <boost/make_shared.hpp>

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <gtest/gtest.h>

#include <climits>

using namespace vantrexzq;

namespace {

template <typename T>
boost::shared_ptr<vantrex::Property<T>> property(const T& value)
{
    return boost::make_shared<vantrex::Property<T>>(value);
}

template <typename T>
boost::shared_ptr<vantrex::PropertyAbstract<T>> abstract(const boost::shared_ptr<vantrex::Property<T>>& p)
{
    return p;
}

template <typename T>
int changesOf(vantrex::PropertyAbstract<T>& p, const std::function<void()>& action)
{
    int changes = 0;
    boost::signals2::scoped_connection c = p.connectSignalValueChanged([&](const T&) { ++changes; });
    action();
    return changes;
}

class NoZero : public vantrex::ValidatorInterface<int> {
public:
    vantrex::ValidationResult validate(const int& value) const override
    {
        vantrex::ValidationResult r;
        if (value == 0)
            r.setErrorString("Zero is not allowed.");
        return r;
    }
};

// Each test uses a group of its own: the store lives in the program's
// temporary settings folder.
class SettingsPersisterTest : public ::testing::Test {
protected:
    std::string group() const { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
    void writeRaw(const std::string& key, const QVariant& value)
    {
        QSettings settings;
        settings.setValue(QString::fromStdString(group() + "/" + key), value);
    }
};

} // namespace

TEST_F(SettingsPersisterTest, EveryTypeSurvivesASaveAndARestoreThroughTheFile)
{
    auto count = property<int>(7);
    auto flag = property<bool>(true);
    auto ratio = property<double>(0.125);
    auto big = property<long long>(LLONG_MAX - 1);
    auto palette = property<Palette_e>(Palette_Color);
    {
        SettingsPersister save(1, group());
        save.persistProperty(abstract(count), "count");
        save.persistProperty(abstract(flag), "flag");
        save.persistProperty(abstract(ratio), "ratio");
        save.persistProperty(abstract(big), "big");
        save.persistProperty(abstract(palette), "palette");
        EXPECT_TRUE(save.contains("palette"));
    }
    // Another run of the program reads the settings file.
    const QString file = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("Vantrex/VantrexZQ.conf");
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    QSettings onDisk(file, QSettings::IniFormat);
    EXPECT_EQ(onDisk.value(QString::fromStdString(group() + "/palette")).toInt(), 2);

    auto count2 = property<int>(0);
    auto flag2 = property<bool>(false);
    auto ratio2 = property<double>(0.0);
    auto big2 = property<long long>(0);
    auto palette2 = property<Palette_e>(Palette_Monochrome);
    {
        SettingsPersister restore(0, group());
        restore.persistProperty(abstract(count2), "count");
        restore.persistProperty(abstract(flag2), "flag");
        restore.persistProperty(abstract(ratio2), "ratio");
        restore.persistProperty(abstract(big2), "big");
        restore.persistProperty(abstract(palette2), "palette");
    }
    EXPECT_EQ(count2->value(), 7);
    EXPECT_TRUE(flag2->value());
    EXPECT_EQ(ratio2->value(), 0.125);
    EXPECT_EQ(big2->value(), LLONG_MAX - 1);
    EXPECT_EQ(palette2->value(), Palette_Color);
}

TEST_F(SettingsPersisterTest, RestoringAMissingOrEqualValueChangesNothing)
{
    auto count = property<int>(3);
    SettingsPersister restore(0, group());
    EXPECT_EQ(changesOf(*count, [&] { restore.persistProperty(abstract(count), "missing"); }), 0);
    EXPECT_EQ(count->value(), 3);
    writeRaw("same", 3);
    SettingsPersister again(0, group());
    EXPECT_EQ(changesOf(*count, [&] { again.persistProperty(abstract(count), "same"); }), 0);
}

TEST_F(SettingsPersisterTest, StoredTextIsConvertedOrTakenAsZero)
{
    writeRaw("digit", QString("3"));
    writeRaw("word", QString("abc"));
    auto count = property<int>(9);
    auto format = property<Palette_e>(Palette_Color);
    SettingsPersister restore(0, group());
    restore.persistProperty(abstract(count), "digit");
    EXPECT_EQ(count->value(), 3);
    restore.persistProperty(abstract(count), "word");
    EXPECT_EQ(count->value(), 0);
    restore.persistProperty(abstract(format), "word");
    EXPECT_EQ(format->value(), Palette_Monochrome);

    auto guarded = boost::make_shared<vantrex::Property<int>>(5, boost::make_shared<const NoZero>());
    EXPECT_THROW(restore.persistProperty(boost::shared_ptr<vantrex::PropertyAbstract<int>>(guarded), "word"),
                 vantrex::InvalidPropertyValueException);
    EXPECT_EQ(guarded->value(), 5);
}

TEST_F(SettingsPersisterTest, SavingWritesEveryTimeAndGeometryComesBack)
{
    auto count = property<int>(4);
    {
        SettingsPersister save(1, group());
        save.persistProperty(abstract(count), "count");
        writeRaw("count", 99);
        save.persistProperty(abstract(count), "count"); // written again, though unchanged
    }
    QSettings settings;
    EXPECT_EQ(settings.value(QString::fromStdString(group() + "/count")).toInt(), 4);

    QWidget saved;
    saved.setGeometry(40, 50, 320, 210);
    {
        SettingsPersister save(1, group());
        save.persistGeometry(saved);
        EXPECT_TRUE(save.contains("geometry"));
    }
    QWidget restored;
    {
        SettingsPersister restore(0, group());
        restore.persistGeometry(restored);
    }
    EXPECT_EQ(restored.size(), QSize(320, 210));
}
