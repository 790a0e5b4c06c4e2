#include <zqapp/Application.h>

int main(int argc, char** argv)
{
    return vantrexzq::runApplication(argc, argv);
}
