// The voice-set table: the lookups by animation set and by identity, the grouping of its rows, and
// the reading of "ESA.MSB" by its rows, each voice set once.
#include <gtest/gtest.h>

#include <string>

#include "Juego/Sonido/RespuestasVoz.h"
#include "Juego/Sonido/RespuestasVozTabla.h"
#include "Juego/Sonido/ServiciosAudio.h"
#include "data/FicheroDatos.h"

namespace {

TEST(TablaVoces, PorAnimacionYPorIdentidad)
{
    const struct {
        const char* animacion;
        int32_t voz;
    } kAnimaciones[] = {
        {"AliBazokero.ani", 8}, {"alibazokero.ani", 8}, {"ALIBAZOKERO.ANI", 8}, {"PresoAme.ani", -1},
        {"commando.ani", 0},    {"tarbek.ani", 14},     {"AMSUBOFI.ani", 16},   {"", -1},
        {"alibazokero", -1},    {nullptr, -1},
    };
    for (const auto& c : kAnimaciones)
        EXPECT_EQ(GetVozPorAnimacion(c.animacion), c.voz) << (c.animacion ? c.animacion : "(null)");

    // Identities 0 (none), 9 (the dog) and 11 (a crowd member) have no voice set; the pilot speaks
    // with the castaway's.
    const int32_t kIdentidades[][2] = {{0, -1}, {1, 0}, {2, 1},  {3, 4},   {4, 3},   {5, 5},  {6, 2},
                                       {7, 6},  {8, 7}, {9, -1}, {10, 14}, {11, -1}, {-1, -1}};
    for (const auto& c : kIdentidades) EXPECT_EQ(GetVozPorIdentidad(c[0]), c[1]) << c[0];
}

// 32 rows; rows of a voice set stand together in ascending order, every set 0 to 16 appears, and
// each row's name is its set's.
TEST(TablaVoces, FilasAgrupadasPorVoz)
{
    ASSERT_EQ(GetNumEntradasVoz(), 32);
    int32_t anterior = -1;
    for (int32_t fila = 0; fila < GetNumEntradasVoz(); ++fila) {
        const int32_t voz = GetVozEntrada(fila);
        EXPECT_TRUE(voz == anterior || voz == anterior + 1) << fila;
        EXPECT_STREQ(GetNombreVoz(fila), RespuestasVoz::NOMBRES_VOCES[voz]) << fila;
        anterior = voz;
    }
    EXPECT_EQ(anterior, RespuestasVoz::NUM_VOCES - 1);
    // The audio services answer the same rows, and nothing outside them.
    ServiciosAudio audio;
    EXPECT_EQ(audio.GetNumIdentidades(), 32);
    EXPECT_STREQ(audio.GetNombreIdentidad(14), "CHUSMA");
    EXPECT_EQ(audio.GetVozIdentidad(26), 14);
    EXPECT_EQ(audio.GetNombreIdentidad(32), nullptr);
    EXPECT_EQ(audio.GetVozIdentidad(-1), -1);
    EXPECT_EQ(audio.GetVozBicho(nullptr), -1);
}

// Loading by the rows reads the 17 sets, "CHUSMA" once for its seven rows; a node named after an
// animation set or a later row's own name is not a voice set.
TEST(TablaVoces, SeLeenLasDiecisieteVoces)
{
    std::string texto = "[";
    for (const char* voz : RespuestasVoz::NOMBRES_VOCES)
        texto += std::string(" .") + voz + " [ .SELECCION [ .NORMAL [ .SIMPLE ( ( " + voz + ".WAV ) ) ] ] ]";
    texto += " .ALI1 [ .SELECCION [ .NORMAL [ .SIMPLE ( ( OTRA.WAV ) ) ] ] ] ]";
    FicheroDatosTexto fichero;
    ASSERT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0);
    PonServiciosAudio(nullptr);
    RespuestasVoz voz;
    voz.CargaDeRaiz(fichero.GetRaiz());
    for (int32_t v = 0; v < RespuestasVoz::NUM_VOCES; ++v) {
        EXPECT_TRUE(voz.TieneRespuestas(v)) << v;
        const ListaRespuestas& lista = voz.GetEntrada(v, 0, 0, 0).listas[0];
        ASSERT_EQ(lista.rutas.size(), 1u) << v;
        EXPECT_EQ(lista.rutas[0], std::string("ESA\\") + RespuestasVoz::NOMBRES_VOCES[v] + ".WAV");
    }
}

}  // namespace
