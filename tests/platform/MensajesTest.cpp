#include <gtest/gtest.h>

#include "platform/Plataforma.h"

using namespace plataforma;

namespace {

class Mensajes : public ::testing::Test {
protected:
    void SetUp() override { Inicia(OpcionesInicio{.headless = true}); }
    void TearDown() override
    {
        headless::RespuestaMensajes(0);
        Termina();
    }
};

}  // namespace

TEST_F(Mensajes, RespuestaSeguraSinEsperar)
{
    struct Caso {
        uint32_t estilo;
        int32_t respuesta;
    };
    const Caso casos[] = {
        {MB_OK, IDOK},
        {MB_OK | MB_ICONERROR, IDOK},
        {MB_OKCANCEL, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDNO},
        {MB_RETRYCANCEL | MB_ICONERROR, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_ICONERROR, IDABORT},
    };
    for (const auto& c : casos) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(MuestraMensaje("No se encuentra DATA2.PCK", "Brandolar 2", c.estilo), c.respuesta);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Brandolar 2: No se encuentra DATA2.PCK\n");
    }
}

TEST_F(Mensajes, RespuestaElegidaPorElConductor)
{
    headless::RespuestaMensajes(IDRETRY);
    testing::internal::CaptureStderr();
    EXPECT_EQ(MuestraMensaje("t", "c", MB_RETRYCANCEL), IDRETRY);
    EXPECT_EQ(MuestraMensaje("t", "c", MB_RETRYCANCEL), IDRETRY);  // it stays for the next boxes
    // Not a button of this box: the box's safe answer instead.
    EXPECT_EQ(MuestraMensaje("t", "c", MB_YESNO), IDNO);
    headless::RespuestaMensajes(IDIGNORE);
    EXPECT_EQ(MuestraMensaje("t", "c", MB_ABORTRETRYIGNORE), IDIGNORE);
    headless::RespuestaMensajes(0);
    EXPECT_EQ(MuestraMensaje("t", "c", MB_RETRYCANCEL), IDCANCEL);
    EXPECT_EQ(MuestraMensaje(nullptr, nullptr, MB_OK), IDOK);
    testing::internal::GetCapturedStderr();
}
