// The test programs' start, as GoogleTest's own gtest_main: here, it is compiled with the
// tests in their units, not as a library of its own for each target of a cross build.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
