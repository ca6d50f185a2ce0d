// The toolkit tests run over the headless platform: clipboard, clock and input are driven.
#include <gtest/gtest.h>

#include "platform/Plataforma.h"

namespace {

class EntornoHeadless : public ::testing::Environment {
public:
    void SetUp() override
    {
        plataforma::OpcionesInicio opciones;
        opciones.headless = true;
        ASSERT_EQ(plataforma::Inicia(opciones), 0);
    }
    void TearDown() override { plataforma::Termina(); }
};

[[maybe_unused]] ::testing::Environment* const entorno = ::testing::AddGlobalTestEnvironment(new EntornoHeadless);

}  // namespace
