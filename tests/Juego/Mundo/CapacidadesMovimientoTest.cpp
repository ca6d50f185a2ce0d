// The capability word's description, the requirements a bicho's build adds, and the route record.
#include <gtest/gtest.h>

#include <string>

#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Navegacion/ResultadoRuta.h"

namespace {

TEST(CapacidadesMovimiento, DescribesEverySetBitLowestFirst)
{
    const struct {
        uint32_t palabra;
        int32_t salto;
        const char* texto;
    } casos[] = {
        {0, 0, ""},
        {0x805, 0, "FL_USA_TRANSFERS FL_USA_BARRAS FL_NO_USA_AUTOTRANSFERS "},
        {0x2000, 1, "FL_USA_MODO_3D\n"},
        {0x110, 1, "FL_USA_VALLAS\nFL_USA_BUSQUEDA_ALTERNATIVA_SECTORES_SOLOAGACHADOS\n"},
        {0xFFFFC000u, 0, ""},  // bits without a name
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.palabra);
        char buffer[TAM_DESCRIPCION_CAPACIDADES] = "basura";
        DescribeFlagsMovimiento(caso.palabra, buffer, sizeof buffer, caso.salto);
        EXPECT_STREQ(buffer, caso.texto);
    }
}

TEST(CapacidadesMovimiento, TheWholeDescriptionFitsItsBufferAndASmallBufferCutsIt)
{
    char buffer[TAM_DESCRIPCION_CAPACIDADES];
    DescribeFlagsMovimiento(0x3FFF, buffer, sizeof buffer, 0);
    EXPECT_EQ(std::string(buffer).size(), TAM_DESCRIPCION_CAPACIDADES - 1);
    EXPECT_EQ(std::string(buffer).substr(0, 17), "FL_USA_TRANSFERS ");

    char corto[8] = {};
    corto[7] = 'X';
    DescribeFlagsMovimiento(0x3FFF, corto, 7, 0);
    EXPECT_STREQ(corto, "FL_USA");
    EXPECT_EQ(corto[7], 'X');  // nothing past the size given
}

TEST(CapacidadesMovimiento, ABichosBuildDecidesFencesSqueezesAndCrouching)
{
    constexpr int32_t NADA = -1;  // the bit was never named
    const struct {
        const char* caso;
        MovilidadBicho datos;
        uint32_t capacidades;
        int32_t alambrada, canijos, agachado;
    } casos[] = {
        {"type 11 with the motor's leave", {true, 0x20, 0, 11}, 0, REQUISITO_LIBRE, REQUISITO_PROHIBIDO, NADA},
        {"type 11 without it", {true, 0, 0, 11}, 0, REQUISITO_PROHIBIDO, REQUISITO_PROHIBIDO, NADA},
        {"a fence climber", {true, 0x20, 0x80000000u, 3}, 0, REQUISITO_LIBRE, REQUISITO_PROHIBIDO, NADA},
        {"the leave alone", {true, 0x20, 0, 3}, 0, REQUISITO_PROHIBIDO, REQUISITO_PROHIBIDO, NADA},
        {"a small one", {true, 0, 0x400, 0}, 0, REQUISITO_PROHIBIDO, REQUISITO_LIBRE, NADA},
        {"crouch search",
         {true, 0, 0, 0},
         FL_USA_BUSQUEDA_ALTERNATIVA_SECTORES_SOLOAGACHADOS,
         REQUISITO_PROHIBIDO,
         REQUISITO_PROHIBIDO,
         REQUISITO_LIBRE},
        {"no motor", {false, 0x20, 0x400, 11}, FL_USA_BUSQUEDA_ALTERNATIVA_SECTORES_SOLOAGACHADOS, NADA, NADA, NADA},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        FlagsMovimiento f;
        f.Activa(POLIGONO_SOLOAGACHADO, REQUISITO_OBLIGATORIO);
        const uint32_t cambiosAntes = f.palabras[3];
        PreparaFlagsMovimiento(c.datos, f, c.capacidades);
        auto modo = [&f](uint32_t bit) { return f.IsNombrado(bit) ? f.GetModo(bit) : NADA; };
        EXPECT_EQ(modo(POLIGONO_ALAMBRADA), c.alambrada);
        EXPECT_EQ(modo(POLIGONO_SOLO_CANIJOS), c.canijos);
        // Crouch-only polygons keep what they had unless the search frees them.
        EXPECT_EQ(f.GetModo(POLIGONO_SOLOAGACHADO), c.agachado == NADA ? REQUISITO_OBLIGATORIO : c.agachado);
        if (!c.datos.tieneMotor) {
            EXPECT_EQ(f.palabras[3], cambiosAntes);
        }
    }
}

TEST(CapacidadesMovimiento, ABichoIsReadThroughTheHookOnlyWhenOneIsGiven)
{
    char token = 0;
    const Bicho* bicho = reinterpret_cast<const Bicho*>(&token);
    FlagsMovimiento f;
    EXPECT_EQ(PreparaFlagsMovimientoBicho(bicho, &f, 0), &f);
    EXPECT_EQ(f.palabras[3], 0u);  // no motors yet: untouched
    PonLeeMovilidadBicho([](const Bicho*, MovilidadBicho& d) {
        d = {true, 0x20, 0, 11};
        return true;
    });
    EXPECT_EQ(PreparaFlagsMovimientoBicho(nullptr, &f, 0), &f);
    EXPECT_EQ(f.palabras[3], 0u);
    EXPECT_EQ(PreparaFlagsMovimientoBicho(bicho, nullptr, 0), nullptr);
    PreparaFlagsMovimientoBicho(bicho, &f, 0);
    EXPECT_EQ(f.GetModo(POLIGONO_ALAMBRADA), REQUISITO_LIBRE);
    PonLeeMovilidadBicho(nullptr);
}

TEST(ResultadoRuta, ReservesFreshStepsAndResets)
{
    ResultadoRuta r;
    EXPECT_FLOAT_EQ(r.coste, -1.0f);
    ASSERT_EQ(r.Reserva(3), 0);
    ASSERT_NE(r.GetPasos(), nullptr);
    EXPECT_EQ(r.GetNumPasos(), 3);
    const LocalizacionMapa& p = r.GetPasos()[2];
    EXPECT_EQ(p.tipo, 0);
    EXPECT_EQ(p.poligono, nullptr);
    EXPECT_EQ(p.indiceEntrada, -1);
    EXPECT_EQ(p.indiceSubtramoSalida, -1);
    EXPECT_EQ(p.cambiaPostura, 0);
    EXPECT_EQ(p.tipoPostura, 2);
    EXPECT_EQ(p.puntoPostura.z, 0.0f);
    r.coste = 12.0f;
    r.directa = 1;
    EXPECT_EQ(r.Reinicia(), 0);
    EXPECT_EQ(r.GetPasos(), nullptr);
    EXPECT_EQ(r.GetNumPasos(), 0);
    EXPECT_FLOAT_EQ(r.coste, -1.0f);
    EXPECT_EQ(r.directa, 0);
    EXPECT_TRUE(r.IsPropio());
    EXPECT_EQ(r.Reserva(-1), 1);
    EXPECT_EQ(r.GetPasos(), nullptr);
    EXPECT_EQ(r.Vacia(), 0);
}

}  // namespace
