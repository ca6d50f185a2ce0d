#include "Main/CarpetaPrueba.h"
#include "Main/Arranque/BuclePrincipal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Main/Arranque/VentanaPrincipal.h"
#include "platform/Plataforma.h"

namespace {

const ModoVideo kModo{640, 480, 16, false};

namespace fs = std::filesystem;

// The quit request is never cleared, so the whole road from a close to the end of the loop is
// checked in one test.
TEST(BuclePrincipal, ClosingTheWindowEndsTheLoopThroughTheQuitRequest)
{
    plataforma::OpcionesInicio inicio;
    inicio.headless = true;
    ASSERT_EQ(plataforma::Inicia(inicio), 0);
    ASSERT_FALSE(IsSalidaPedida());
    {
        // No input receiver yet: the close goes to the loop's quit request directly.
        VentanaPrincipal ventana;
        ASSERT_EQ(ventana.Crea("", 1, kModo, nullptr), 0);

        ventana.SetCierrePermitido(false);
        plataforma::EventoPlataforma cierre;
        cierre.tipo = plataforma::TipoEvento::Cierre;
        ProcedimientoVentana(cierre);
        EXPECT_FALSE(IsSalidaPedida());
        ventana.SetCierrePermitido(true);

        plataforma::EventoPlataforma evento;
        evento.tipo = plataforma::TipoEvento::Cierre;
        plataforma::headless::InyectaEvento(evento);
        OpcionesBucle opciones;
        opciones.headless = true;
        EjecutaBuclePrincipal(opciones);  // returns once the quit message has been taken
        EXPECT_TRUE(IsSalidaPedida());
    }
    plataforma::Termina();
}

TEST(GrabacionFotogramas, TakesTheFirstRecordingNumberWhoseFirstFrameIsMissing)
{
    const fs::path carpeta = CarpetaDeLaPrueba("brdl_fotogramas_");
    fs::create_directories(carpeta);
    const std::string prefijo = carpeta.string() + "/toma";
    for (const char* nombre : {"RD010000.BMP", "RD020000.BMP", "RD040000.BMP", "RD030005.BMP"})
        std::ofstream(prefijo + nombre) << "x";

    ActivaGrabacionFotogramas(true, prefijo.c_str());
    const EstadoGrabacionFotogramas& g = GetGrabacionFotogramas();
    EXPECT_TRUE(g.activa);
    EXPECT_EQ(g.numero, 3);  // 3 has frames, but not frame 0
    EXPECT_EQ(g.fotograma, 0);
    EXPECT_EQ(std::string(g.prefijo), prefijo);

    // Switching off still searches; a missing prefix is empty.
    ActivaGrabacionFotogramas(false, nullptr);
    EXPECT_FALSE(GetGrabacionFotogramas().activa);
    EXPECT_STREQ(GetGrabacionFotogramas().prefijo, "");
    EXPECT_GE(GetGrabacionFotogramas().numero, 1);

    // A prefix longer than the buffer is cut, not overrun.
    const std::string largo(400, 'p');
    ActivaGrabacionFotogramas(true, largo.c_str());
    EXPECT_EQ(std::string(GetGrabacionFotogramas().prefijo), std::string(259, 'p'));
    ActivaGrabacionFotogramas(false, nullptr);

    fs::remove_all(carpeta);
}

TEST(PideCaptura, SetsTheRequest)
{
    PideCaptura();
    EXPECT_TRUE(IsCapturaPedida());
}

}  // namespace
