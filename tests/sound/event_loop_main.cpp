#include <QCoreApplication>

#include <gtest/gtest.h>

// The ends of sounds, and the calls of SDL's threads, arrive through Qt's
// event loop.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
