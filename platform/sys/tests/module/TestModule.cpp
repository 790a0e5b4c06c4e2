// A library loaded by the tests through its absolute path.
#define ZQSYS_TEST_API __attribute__((visibility("default")))

extern "C" {

ZQSYS_TEST_API int zqsysTestAnswer()
{
    return 42;
}

ZQSYS_TEST_API int zqsysTestValue = 7;
}
