// The names the grids are shown under: set for the active grid or a data
// set of the list, their escaped form, and the plot options' data-set name.
#include "GridDataFixture.h"

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace griddatatest;

class GridDisplayNames : public GridDataTest {};

TEST_F(GridDisplayNames, TheActiveGridsNameAndItsEscapedForm)
{
    OpGrid* grid = loadRun(writeGenericRun(dir.path(), "RUN", 2, 1, 1, 1), "run");
    ASSERT_TRUE(grid);
    struct Case {
        std::string name;
        std::string shown, escaped;
    };
    const Case cases[] = {{"", "run", "run"},
                          {"case_1", "case_1", "case\\_1"},
                          {"[a]^`\\b", "[a]^`\\b", "\\[a\\]\\^\\`\\\\b"},
                          {"", "[a]^`\\b", "\\[a\\]\\^\\`\\\\b"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->setActiveGridDisplayName(c.name);
        EXPECT_EQ(c.shown, grid->getFileName());
        EXPECT_EQ(c.escaped, grid->getEscapedFileName());
        data->updatePlotFileName();
        EXPECT_EQ(c.escaped, options->getDataSetTitle());
    }
}

TEST_F(GridDisplayNames, ANamedDataSetOfTheList)
{
    OpGrid* first = loadRun(writeGenericRun(dir.path(), "ONE", 2, 1, 1, 1), "one");
    OpGrid* second = loadRun(writeGenericRun(dir.path(), "TWO", 2, 1, 1, 1), "two");
    ASSERT_TRUE(first && second);
    const std::pair<int, std::string> ignored[] = {{-1, "x"}, {2, "x"}, {1, ""}};
    for (const auto& [index, name] : ignored)
        data->setGridDisplayName(index, name);
    EXPECT_EQ("one", first->getFileName());
    EXPECT_EQ("two", second->getFileName());
    data->setGridDisplayName(1, "second_run");
    EXPECT_EQ("one", first->getFileName());
    EXPECT_EQ("second_run", second->getFileName());
    EXPECT_EQ("second\\_run", second->getEscapedFileName());
}

TEST_F(GridDisplayNames, WithoutAGridNothingChanges)
{
    options->setDataSetTitle("kept");
    data->setActiveGridDisplayName("name");
    data->setGridDisplayName(0, "name");
    data->updatePlotFileName();
    EXPECT_EQ("kept", options->getDataSetTitle());
}
