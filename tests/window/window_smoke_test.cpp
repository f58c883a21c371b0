/*
 * Passes whenever its test program builds and runs; it asserts nothing.
 */
#include <gtest/gtest.h>
TEST(Window, Builds) {}
