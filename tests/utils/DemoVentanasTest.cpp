// The demo data set's toolkit graphics, read back with the game's loader and drawn.
#include <gtest/gtest.h>

#include <filesystem>

#include "AyudasVentanas.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "data/SistemaFicheros.h"
#include "utils/GestorVentanas.h"
#include "utils/V_VentanaConfirmacion.h"

namespace {

class DemoVentanas : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = BRDL_DIR_DEMO;
        if (!std::filesystem::exists(base + "DATA/MENUS/CONFIRMACION.GRL")) GTEST_SKIP() << "demo data not written";
        sistema.Inicializa(base.c_str());
        anterior = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
    }
    void TearDown() override
    {
        g_SistemaFicheros = anterior;
        sistema.Libera();
    }
    std::string base;
    SistemaFicheros sistema;
    SistemaFicheros* anterior = nullptr;
};

TEST_F(DemoVentanas, LasLibreriasTienenSusImagenes)
{
    GELibreriaGrafica confirmacion;
    ASSERT_EQ(confirmacion.Carga(V_VentanaConfirmacion::RUTA_LIBRERIA), 0);
    for (const char* nombre : {"VEntanaPopUp", "Yes1", "Yes2", "No1", "No2", "Ok1", "Ok2"})
        EXPECT_NE(confirmacion.BuscaImagen(nombre), nullptr) << nombre;
    GELibreriaGrafica cursores;
    ASSERT_EQ(cursores.Carga("DATA\\INTERFAZ\\CURSORES.GRL"), 0);
    for (const char* nombre : {"Flecha", "Enganche", "Pistola", "CONTORNOLUPA", "Sensi1", "Sensi6"})
        EXPECT_NE(cursores.BuscaImagen(nombre), nullptr) << nombre;
    EXPECT_EQ(cursores.BuscaImagen("CONTORNOLUPA")->GetAncho(), 99);
}

TEST_F(DemoVentanas, LaCajaDeConfirmacionSeDibuja)
{
    ServiciosPrueba servicios;
    GESuperficieMemoria superficie;
    superficie.CreaOffscreen(640, 480, 16, 0xF800, 0x07E0, 0x001F);
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&superficie);
    GestorVentanas gestor;
    gestor.Crea();
    auto* menu = NuevaVentana(0, "menu", {0, 0, 640, 480});
    auto* caja = new V_VentanaConfirmacion;
    caja->Crea(nullptr, nullptr);
    menu->AnadeHijo(caja);
    gestor.SetVentanaRaiz(menu);
    menu->PideConfirmacion(V_VentanaConfirmacion::TIPO_SI_NO, 0, menu, 1, 0);
    gestor.Pinta(lienzo);
    ASSERT_TRUE(caja->IsAbierta());

    GEVistaSuperficie* vista = nullptr;
    ASSERT_EQ(superficie.Bloquea(vista), 0);
    auto pixel = [&](int32_t x, int32_t y) {
        return *reinterpret_cast<uint16_t*>(vista->pixeles + int64_t(y) * vista->pitch + int64_t(x) * 2);
    };
    // The panel's frame and the Yes button's green are on the surface.
    EXPECT_NE(pixel(caja->GetCajaX() + 1, caja->GetCajaY() + 1), 0);
    const GERect si = caja->GetSi().rect;
    const uint16_t verde = pixel(si.x + 10, si.y + 5);
    EXPECT_GT((verde >> 5) & 0x3F, (verde >> 11) & 0x1F);
    EXPECT_EQ(pixel(5, 5), 0);
    superficie.Desbloquea(vista);
}

}  // namespace
