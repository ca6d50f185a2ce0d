// Placeholder until the first test of this library lands; delete it then.
#include <gtest/gtest.h>
TEST(Esqueleto, Compila) { SUCCEED(); }
