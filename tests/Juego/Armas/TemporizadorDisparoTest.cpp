// The firing timer: the per-kind times, the phases a shot goes through (with and without the
// wait and the aim), the recovery it leaves, and its saved form with the checks of a load.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Juego/Armas/ServiciosDisparadorArmas.h"
#include "Juego/Armas/TemporizadorDisparo.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "data/ParGlobal.h"

namespace {

// The "TICKS_ARMAMENTO" values, each different so that a value read from the wrong entry shows.
class TemporizadorDisparoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        anterior = g_ParGlobal;
        parametros.pistolaTicksApuntarCorto = 6;
        parametros.pistolaTicksApuntarMedio = 12;
        parametros.pistolaTicksApuntarLargo = 18;
        parametros.pistolaTicksRecargando = 20;
        parametros.rifleTicksApuntarCorto = 7;
        parametros.rifleTicksApuntarMedio = 14;
        parametros.rifleTicksApuntarLargo = 21;
        parametros.rifleTicksRecargando = 25;
        g_ParGlobal = &parametros;
    }
    void TearDown() override { g_ParGlobal = anterior; }

    // One tick as the shooter runs it; the phase after it.
    static int32_t Tick(TemporizadorDisparo& t)
    {
        t.ReduceRecarga();
        t.Paso();
        return t.fase;
    }

    // The phases of consecutive ticks, as runs of (phase, ticks), until the timer is idle.
    static std::vector<std::pair<int32_t, int32_t>> Fases(TemporizadorDisparo& t)
    {
        std::vector<std::pair<int32_t, int32_t>> tramos;
        for (int32_t i = 0; i < 1000 && t.fase != FASE_DISPARO_INACTIVA; ++i) {
            const int32_t antes = t.fase;
            if (tramos.empty() || tramos.back().first != antes) tramos.push_back({antes, 0});
            ++tramos.back().second;
            Tick(t);
        }
        return tramos;
    }

    ParGlobal parametros;
    ParGlobal* anterior = nullptr;
};

TEST_F(TemporizadorDisparoTest, TimesByKindAndClass)
{
    const struct {
        int32_t tipo;
        int32_t apuntado[5];  // aim classes 0 to 4
        int32_t fuego, recarga;
    } casos[] = {
        {1, {0, 5, 20, 35, 0}, 8, 3},      {17, {0, 5, 20, 35, 0}, 4, 3},     {2, {0, 6, 12, 18, 0}, 4, 20},
        {15, {0, 6, 12, 18, 0}, 4, 20},    {7, {0, 7, 14, 21, 0}, 4, 25},     {16, {0, 7, 14, 21, 0}, 4, 25},
        {5, {0, 0, 0, 0, 0}, 4, 0},        {8, {0, 0, 0, 0, 0}, 4, 0},        {18, {0, 0, 0, 0, 0}, 4, 0},
        {10, {35, 35, 35, 35, 35}, 4, 30}, {21, {35, 35, 35, 35, 35}, 4, 30}, {11, {20, 20, 20, 20, 20}, 4, 30},
        {19, {20, 20, 20, 20, 20}, 4, 30}, {0, {0, 0, 0, 0, 0}, 0, 0},        {22, {0, 0, 0, 0, 0}, 0, 0},
        {-1, {0, 0, 0, 0, 0}, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        for (int32_t clase = 0; clase < 5; ++clase)
            EXPECT_EQ(TemporizadorDisparo::GetTicksApuntado(c.tipo, clase), c.apuntado[clase]) << "class " << clase;
        EXPECT_EQ(TemporizadorDisparo::GetTicksDisparo(c.tipo), c.fuego);
        EXPECT_EQ(TemporizadorDisparo::GetTicksRecarga(c.tipo), c.recarga);
    }
}

TEST_F(TemporizadorDisparoTest, WithoutGlobalParametersThePistolAndRifleTimesAreZero)
{
    g_ParGlobal = nullptr;
    EXPECT_EQ(TemporizadorDisparo::GetTicksApuntado(2, 2), 0);
    EXPECT_EQ(TemporizadorDisparo::GetTicksRecarga(7), 0);
    EXPECT_EQ(TemporizadorDisparo::GetTicksApuntado(1, 2), 20);
}

TEST_F(TemporizadorDisparoTest, PhasesOfAShot)
{
    const struct {
        const char* nombre;
        int32_t tipo, clase, recarga;
        std::vector<std::pair<int32_t, int32_t>> fases;
        int32_t recargaFinal;
    } casos[] = {
        // Recovery 20 against an aim of 12: a wait of 8 first, so that the aim ends with it.
        {"pistol during recovery", 2, 2, 20, {{1, 8}, {2, 12}, {3, 4}}, 20},
        {"pistol when recovered", 2, 2, 0, {{2, 12}, {3, 4}}, 20},
        // The recovery no longer than the aim: no wait.
        {"recovery as long as the aim", 2, 2, 12, {{2, 12}, {3, 4}}, 20},
        {"no aim for kind 8", 8, 2, 0, {{3, 4}}, 0},
        {"machine gun", 1, 1, 0, {{2, 5}, {3, 8}}, 3},
        {"bazooka, any class", 10, 7, 0, {{2, 35}, {3, 4}}, 30},
        {"no weapon", 0, 2, 0, {{3, 1}}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TemporizadorDisparo t;
        t.claseApuntado = c.clase;
        t.recargaRestante = c.recarga;
        t.Empieza(c.tipo);
        EXPECT_EQ(Fases(t), c.fases);
        EXPECT_EQ(t.fase, FASE_DISPARO_INACTIVA);
        EXPECT_EQ(t.recargaRestante, c.recargaFinal);
    }
}

TEST_F(TemporizadorDisparoTest, ANewShotStartsOverAndTheIdleTimerOnlyRecovers)
{
    TemporizadorDisparo t;
    t.Empieza(10);
    for (int32_t i = 0; i < 5; ++i) Tick(t);
    EXPECT_EQ(t.fase, FASE_DISPARO_APUNTADO);
    t.Empieza(8);
    EXPECT_EQ(t.fase, FASE_DISPARO_FUEGO);
    EXPECT_EQ(t.ticksFuego, 4);
    EXPECT_EQ(t.tipoArma, 8);

    TemporizadorDisparo idle;
    idle.recargaRestante = 2;
    EXPECT_EQ(Tick(idle), FASE_DISPARO_INACTIVA);
    Tick(idle);
    Tick(idle);
    EXPECT_EQ(idle.recargaRestante, 0);
}

TEST_F(TemporizadorDisparoTest, SavedForm)
{
    // Inactive: one byte.
    {
        TemporizadorDisparo t;
        t.fase = FASE_DISPARO_APUNTADO;
        FlujoEscrituraMemoria escritura(64, 64);
        ASSERT_EQ(t.Serializa(GRABA, &escritura), 0);
        EXPECT_EQ(escritura.GetLongitud(), 1u);
    }
    // Active, mid-wait: every field comes back.
    TemporizadorDisparo t;
    t.Activa();
    t.claseApuntado = 3;
    t.recargaRestante = 30;
    t.Empieza(2);
    Tick(t);
    FlujoEscrituraMemoria escritura(64, 64);
    ASSERT_EQ(t.Serializa(GRABA, &escritura), 0);
    uint32_t longitud = 0;
    const uint8_t* datos = escritura.GetDatos(longitud);
    ASSERT_EQ(longitud, 1u + 7 * 4);
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, longitud);
    TemporizadorDisparo leido;
    leido.recargaRestante = 99;
    ASSERT_EQ(leido.Serializa(CARGA, &lectura), 0);
    EXPECT_EQ(lectura.GetRestantes(), 0u);
    EXPECT_EQ(leido.activo, 1);
    EXPECT_EQ(leido.fase, t.fase);
    EXPECT_EQ(leido.tipoArma, 2);
    EXPECT_EQ(leido.claseApuntado, 3);
    EXPECT_EQ(leido.recargaRestante, t.recargaRestante);
    EXPECT_EQ(leido.ticksEspera, t.ticksEspera);
    EXPECT_EQ(leido.ticksApuntado, t.ticksApuntado);
    EXPECT_EQ(leido.ticksFuego, t.ticksFuego);

    // An inactive block read over a running timer leaves the constructor's values.
    const uint8_t cero = 0;
    lectura.SetDatos(&cero, 1);
    ASSERT_EQ(leido.Serializa(CARGA, &lectura), 0);
    EXPECT_EQ(leido.fase, FASE_DISPARO_INACTIVA);
    EXPECT_EQ(leido.recargaRestante, 0);
    EXPECT_EQ(leido.claseApuntado, 2);
}

TEST_F(TemporizadorDisparoTest, BadBlocksFailTheLoad)
{
    TemporizadorDisparo t;
    t.Activa();
    t.Empieza(2);
    FlujoEscrituraMemoria escritura(64, 64);
    ASSERT_EQ(t.Serializa(GRABA, &escritura), 0);
    uint32_t longitud = 0;
    const uint8_t* datos = escritura.GetDatos(longitud);
    const std::vector<uint8_t> bueno(datos, datos + longitud);
    // The field offsets: active byte, then phase, kind, class, recovery, fire, wait, aim.
    const struct {
        const char* nombre;
        uint32_t desplazamiento;
        int32_t valor;
    } malos[] = {
        {"active byte 2", 0, 2}, {"phase 4", 1, 4},   {"phase -1", 1, -1}, {"kind 22", 5, 22}, {"kind -1", 5, -1},
        {"recovery -1", 13, -1}, {"fire -5", 17, -5}, {"wait -1", 21, -1}, {"aim -1", 25, -1},
    };
    for (const auto& m : malos) {
        SCOPED_TRACE(m.nombre);
        std::vector<uint8_t> bloque = bueno;
        if (m.desplazamiento == 0)
            bloque[0] = uint8_t(m.valor);
        else
            std::memcpy(&bloque[m.desplazamiento], &m.valor, 4);  // little-endian host
        FlujoLecturaMemoria lectura;
        lectura.SetDatos(bloque.data(), uint32_t(bloque.size()));
        TemporizadorDisparo leido;
        EXPECT_NE(leido.Serializa(CARGA, &lectura), 0);
        EXPECT_EQ(leido.fase, FASE_DISPARO_INACTIVA);
        EXPECT_EQ(leido.activo, 0);
    }
    for (uint32_t corto = 0; corto < bueno.size(); ++corto) {
        SCOPED_TRACE(corto);
        FlujoLecturaMemoria lectura;
        lectura.SetDatos(bueno.data(), corto);
        TemporizadorDisparo leido;
        EXPECT_NE(leido.Serializa(CARGA, &lectura), 0);
    }
}

// The shooter's face over the timer: each of its operations reaches the field or step it names.
TEST_F(TemporizadorDisparoTest, TheShootersFaceRunsTheTimer)
{
    ServiciosDisparadorArmas caras;
    TemporizadorDisparo* t = caras.CreaTemporizador();
    ASSERT_NE(t, nullptr);
    caras.VinculaTemporizador(t, nullptr);
    EXPECT_EQ(t->activo, 1);
    EXPECT_EQ(caras.GetModoRafaga(t), 2);
    caras.SetModoRafaga(t, 1);
    caras.IniciaTemporizador(t, 2);
    EXPECT_EQ(caras.GetFase(t), FASE_DISPARO_APUNTADO);
    EXPECT_EQ(t->ticksApuntado, 6);
    for (int32_t i = 0; i < 6 + 4; ++i) caras.PasoTemporizador(t);
    EXPECT_EQ(caras.GetFase(t), FASE_DISPARO_INACTIVA);
    EXPECT_EQ(caras.GetEnfriamiento(t), 20);
    caras.PasoTemporizador(t);
    EXPECT_EQ(caras.GetEnfriamiento(t), 19);

    FlujoEscrituraMemoria escritura(64, 64);
    ASSERT_EQ(caras.SerializaTemporizador(t, GRABA, &escritura), 0);
    uint32_t longitud = 0;
    const uint8_t* datos = escritura.GetDatos(longitud);
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, longitud);
    TemporizadorDisparo* leido = caras.CreaTemporizador();
    ASSERT_EQ(caras.SerializaTemporizador(leido, CARGA, &lectura), 0);
    EXPECT_EQ(caras.GetEnfriamiento(leido), 19);
    EXPECT_EQ(caras.GetModoRafaga(leido), 1);
    EXPECT_NE(caras.SerializaTemporizador(nullptr, CARGA, &lectura), 0);

    caras.LimpiaTemporizador(t);
    EXPECT_EQ(t->activo, 0);
    caras.DestruyeTemporizador(t);
    caras.DestruyeTemporizador(leido);
    EXPECT_EQ(caras.GetFase(nullptr), 0);
}

// The aim cone the shooter's face gives, from the global parameters' value in degrees, as a
// binary angle (a full turn is 2^32): none without the value or for one of 0 or less, a half turn
// at most.
TEST_F(TemporizadorDisparoTest, TheAimConeComesFromTheGlobalParametersInDegrees)
{
    struct Caso {
        const char* datos;
        uint32_t umbral;
    };
    const Caso casos[] = {
        {"", 0u},
        {"( ANGULO_CONO_APUNTADO FLOAT 30 )", 357913941u},
        {"( ANGULO_CONO_APUNTADO INT 90 )", 0x40000000u},
        {"( ANGULO_CONO_APUNTADO FLOAT 0 )", 0u},
        {"( ANGULO_CONO_APUNTADO FLOAT -5 )", 0u},
        {"( ANGULO_CONO_APUNTADO FLOAT 270 )", 0x80000000u},
        {"( ANGULO_CONO_APUNTADO STR treinta )", 0u},
    };
    ServiciosDisparadorArmas caras;
    for (const Caso& c : casos) {
        FicheroDatosTexto texto;
        ASSERT_EQ(texto.LeeTexto((std::string("[ .DATOS_POR_NOMBRE ( ") + c.datos + " ) ]").c_str(), nullptr), 0);
        ParGlobal leidos;
        leidos.LeeDe(*texto.GetRaiz());
        g_ParGlobal = &leidos;
        EXPECT_EQ(caras.GetUmbralConoApuntado(), c.umbral) << c.datos;
        g_ParGlobal = &parametros;
    }
    g_ParGlobal = nullptr;
    EXPECT_EQ(caras.GetUmbralConoApuntado(), 0u);
}

}  // namespace
