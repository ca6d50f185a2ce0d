// The game's tests run with the memory pools the program starts at start-up.
#include <gtest/gtest.h>

#include "base/CPoolMemoria.h"

namespace {

class EntornoPools : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_EQ(InicializaPools(), 0); }
    void TearDown() override { LiberaPools(); }
};

[[maybe_unused]] ::testing::Environment* const entorno = ::testing::AddGlobalTestEnvironment(new EntornoPools);

}  // namespace
