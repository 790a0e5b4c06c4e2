#include <sr3access/core/Exceptions.h>
#include <sr3access/core/Hdf5Access.h>

#include "SR3Fixtures.h"

#include <gtest/gtest.h>

#include <H5Cpp.h>

using namespace SR3Core;

namespace {

size_t errorStackSize()
{
    return static_cast<size_t>(H5Eget_num(H5E_DEFAULT));
}

// Leaves a record on HDF5's error stack of this thread.
void provokeHdf5Error()
{
    ErrorPrintingOff quiet;
    H5Gopen2(-1, "nothing", H5P_DEFAULT);
}

TEST(SR3ExceptionTest, WhatFallsBackFromMessageToBaseText)
{
    EXPECT_STREQ(SR3Exception("Table does not exist", -1).what(), "Table does not exist");
    EXPECT_EQ(SR3Exception("x", -7).code(), -7);
    // libstdc++'s base text is not empty, so the last fallback is not reached.
    EXPECT_STREQ(SR3Exception("").what(), std::exception().what());
}

TEST(SR3ExceptionTest, CopyKeepsMembersAndDestroyingClearsTheErrorStack)
{
    const SR3Exception original("message", 3);
    provokeHdf5Error();
    ASSERT_GT(errorStackSize(), 0u);
    {
        SR3Exception copy(original);
        EXPECT_STREQ(copy.what(), "message");
    }
    EXPECT_EQ(errorStackSize(), 0u);
    EXPECT_EQ(original.message(), "message");
    EXPECT_EQ(original.code(), 3);
}

TEST(SR3ExceptionTest, ConvertedHdf5ExceptionCarriesTheErrorStackTexts)
{
    provokeHdf5Error();
    const H5::Exception hdf5("H5Gopen2", "not a location");
    testing::internal::CaptureStderr();
    const SR3Exception converted(hdf5);
    testing::internal::GetCapturedStderr();
    ASSERT_FALSE(converted.context().empty());
    std::string stack;
    for (const std::string& text : converted.context())
        stack += text + " ";
    EXPECT_EQ(converted.message(), "HDF Error " + stack + " [not a location] in function [H5Gopen2]");
}

TEST(SR3ExceptionTest, ConvertedExceptionOverAnEmptyStack)
{
    H5Eclear2(H5E_DEFAULT);
    const SR3Exception converted(H5::Exception("F", "X"));
    EXPECT_TRUE(converted.context().empty());
    EXPECT_STREQ(converted.what(), "HDF Error  [X] in function [F]");
    const SR3Exception located(H5::Exception("F", "X"), "source", 111);
    EXPECT_STREQ(located.what(), "[X] in function [F] file:source at line 111\n");
}

TEST(SR3ExceptionTest, ReadExceptionKeepsItsKind)
{
    const SR3ReadException e("Timeout expired while waiting on writer", 1);
    const SR3ReadException copy(e);
    EXPECT_EQ(copy.kind(), 1);
    EXPECT_STREQ(copy.what(), "Timeout expired while waiting on writer");
}

TEST(GroupPathTest, TrailingSlashAndSplitting)
{
    EXPECT_EQ(withTrailingSlash("General"), "General/");
    EXPECT_EQ(withTrailingSlash("General/"), "General/");
    EXPECT_EQ(withTrailingSlash(""), "/");
    EXPECT_EQ(splitPath("a//b\\c/"), (std::vector<std::string>{"a", "", "b", "c", ""}));
    EXPECT_EQ(splitPath(""), (std::vector<std::string>{""}));
}

TEST(GroupPathTest, OpenGroupPathWalksExistingGroupsOnly)
{
    sr3fixtures::TempFolder folder;
    {
        sr3fixtures::FixtureWriter writer(folder.file("a.sr3"));
        writer.file().createGroup("TimeSeries");
        writer.file().createGroup("TimeSeries/WELLS");
    }
    H5::H5File file(folder.file("a.sr3"), H5F_ACC_RDONLY);
    struct Case {
        const char* path;
        bool found;
    };
    const Case cases[] = {
        {"General/", true},         {"TimeSeries/WELLS/", true}, {"TimeSeries/WELLS/Data", true},
        {"Missing/", false},        {"/General/", false},        {"General//", false},
        {"TimeSeries/GROUPS/", false}, {"Origins", true}, // one piece: the root
    };
    testing::internal::CaptureStderr();
    for (const Case& c : cases)
        EXPECT_EQ(openGroupPath(file, c.path, false) != nullptr, c.found) << c.path;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(GroupPathTest, CreatesMissingGroupsOnlyWhenWritable)
{
    sr3fixtures::TempFolder folder;
    {
        H5::H5File file(folder.file("w.h5"), H5F_ACC_TRUNC);
        EXPECT_NE(openGroupPath(file, "X/Y/", true), nullptr);
        EXPECT_NE(openGroupPath(file, "X/Y/", false), nullptr);
    }
    H5::H5File readOnly(folder.file("w.h5"), H5F_ACC_RDONLY);
    try {
        openGroupPath(readOnly, "X/Z/", true);
        FAIL() << "created a group in a read-only file";
    } catch (const SR3Exception& e) {
        EXPECT_STREQ(e.what(), "Could not open or create group [Z]");
    }
}

} // namespace
