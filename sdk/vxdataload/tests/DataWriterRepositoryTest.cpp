// The writer list: the six built-in writers and the proxy they hand to,
// and the engine's add-on writers.
#include "AddOnFakes.h"

#include <vxdataload/DataWriter.h>
#include <vxdataload/DataWriterRepository.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using vantrex::dataload::DataWriterRepository;

namespace {

struct ProxyCall {
    std::string fileName;
    bool binary;
    int version;
    bool operator==(const ProxyCall& o) const
    {
        return fileName == o.fileName && binary == o.binary && version == o.version;
    }
};

class WriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        repository().registerClassicVantrexDataWriterDialogProxy(
            [this](const std::string& fileName, bool binary, BinaryFileVersion_e version) {
                proxyCalls.push_back({fileName, binary, static_cast<int>(version)});
                return proxyAnswer;
            });
    }
    void TearDown() override
    {
        repository().registerClassicVantrexDataWriterDialogProxy({});
        delete &DataWriterRepository::getInstance();
    }
    DataWriterRepository& repository() { return DataWriterRepository::getInstance(); }

    std::vector<ProxyCall> proxyCalls;
    bool proxyAnswer = true;
    spy::Recording recording;
};

VexBoolean_t foreignWriter(const char* fileName, VexArbParam_t clientData)
{
    spy::log(std::string("foreign writer ") + fileName + " " + std::to_string(clientData));
    return static_cast<VexBoolean_t>(clientData % 3);
}

} // namespace

TEST_F(WriterTest, SixBuiltInWritersComeFirst)
{
    const auto writers = repository().dataWriterInterfaces();
    std::vector<std::string> seen;
    for (const auto& w : writers)
        seen.push_back(w->writerName() + " | " + w->writerExtensions());
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Vantrex Binary Data Writer (current) | *.plt", "Vantrex Binary Data Writer (2019) | *.plt",
                        "Vantrex Binary Data Writer (2009) | *.plt", "Vantrex Binary Data Writer (2008) | *.plt",
                        "Vantrex Binary Data Writer (2006) | *.plt", "Vantrex ASCII Data Writer (current) | *.dat"}));
}

TEST_F(WriterTest, EachBuiltInWriterHandsItsVersionToTheProxy)
{
    const auto writers = repository().dataWriterInterfaces();
    const ProxyCall expected[] = {
        {"out.plt", true, 3}, {"out.plt", true, 3}, {"out.plt", true, 2},
        {"out.plt", true, 1}, {"out.plt", true, 0}, {"out.plt", false, 255},
    };
    for (size_t i = 0; i < writers.size(); ++i) {
        SCOPED_TRACE(writers[i]->writerName());
        for (const bool answer : {true, false}) {
            proxyCalls.clear();
            proxyAnswer = answer;
            EXPECT_EQ(writers[i]->processWriterSelected("out.plt"), answer);
            EXPECT_EQ(proxyCalls, (std::vector<ProxyCall>{expected[i]}));
        }
    }
}

TEST_F(WriterTest, ABuiltInWriterReadsItsRecordWhenSelected)
{
    const auto writers = repository().dataWriterInterfaces();
    const auto saved = DataWriterRepository::Vantrex2008BinaryClientData;
    DataWriterRepository::Vantrex2008BinaryClientData.binaryFileVersion = BinaryFileVersion_2006;
    writers[3]->processWriterSelected("old.plt");
    DataWriterRepository::Vantrex2008BinaryClientData = saved;
    EXPECT_EQ(proxyCalls, (std::vector<ProxyCall>{{"old.plt", true, 0}}));
}

TEST_F(WriterTest, WithoutAProxyABuiltInWriterThrows)
{
    const auto writers = repository().dataWriterInterfaces();
    repository().registerClassicVantrexDataWriterDialogProxy({});
    EXPECT_THROW(writers[0]->processWriterSelected("out.plt"), std::bad_function_call);
}

TEST_F(WriterTest, ANewProxyServesEarlierListsAndEveryRepository)
{
    const auto earlier = repository().dataWriterInterfaces();
    std::vector<std::string> second;
    DataWriterRepository other;
    other.registerClassicVantrexDataWriterDialogProxy([&second](const std::string& f, bool, BinaryFileVersion_e) {
        second.push_back(f);
        return false;
    });
    EXPECT_FALSE(earlier[5]->processWriterSelected("new.dat"));
    EXPECT_EQ(second, (std::vector<std::string>{"new.dat"}));
    EXPECT_TRUE(proxyCalls.empty());
}

TEST_F(WriterTest, EveryListIsFreshAndEarlierWritersStayUsable)
{
    const auto first = repository().dataWriterInterfaces();
    const auto second = repository().dataWriterInterfaces();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_NE(first[i], second[i]);
    EXPECT_TRUE(first[4]->processWriterSelected("still.plt"));
    EXPECT_EQ(proxyCalls, (std::vector<ProxyCall>{{"still.plt", true, 0}}));
}

TEST_F(WriterTest, AddOnWritersKeepTheirNames)
{
    spy::setForeignWriters({{"Foreign CSV", "*.csv", &foreignWriter, 1},
                            {"Without Callback", "*.nc", nullptr, 1},
                            {"Foreign HDF", "*.h5 *.hdf", &foreignWriter, 5},
                            {"Foreign Zero", "*.z", &foreignWriter, 3}});
    const auto writers = repository().dataWriterInterfaces();
    ASSERT_EQ(writers.size(), 9u);
    EXPECT_EQ(writers[6]->writerName(), "Foreign CSV");
    EXPECT_EQ(writers[7]->writerName(), "Foreign HDF");
    EXPECT_EQ(writers[7]->writerExtensions(), "*.h5 *.hdf");
    EXPECT_EQ(writers[8]->writerName(), "Foreign Zero");
    // True only for an answer of 1 (client data 1 answers 1, 5 answers 2,
    // 3 answers 0).
    EXPECT_TRUE(writers[6]->processWriterSelected("a.csv"));
    EXPECT_FALSE(writers[7]->processWriterSelected("b.h5"));
    EXPECT_FALSE(writers[8]->processWriterSelected("c.z"));
    std::vector<std::string> calls;
    for (const std::string& c : recording.calls())
        if (c.rfind("foreign writer", 0) == 0)
            calls.push_back(c);
    EXPECT_EQ(calls, (std::vector<std::string>{"foreign writer a.csv 1", "foreign writer b.h5 5",
                                               "foreign writer c.z 3"}));
    const auto asked = spy::askedWriterIndices();
    EXPECT_EQ(*std::min_element(asked.begin(), asked.end()), 1);
    EXPECT_EQ(*std::max_element(asked.begin(), asked.end()), 4);
    EXPECT_TRUE(proxyCalls.empty());
}

TEST_F(WriterTest, DeletingTheSingletonGivesAFreshOne)
{
    DataWriterRepository* first = &repository();
    {
        DataWriterRepository other;
    }
    EXPECT_EQ(&repository(), first);
    delete first;
    // A new one is made on the next call (its address may be reused).
    EXPECT_EQ(repository().dataWriterInterfaces().size(), 6u);
}
