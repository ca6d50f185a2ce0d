// The installation of the game's parts: what it hands over and takes back, the animator classes
// it makes by name, and the scenery dummies' answers.
#include <gtest/gtest.h>

#include <memory>

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/AnimadorEncadenado.h"
#include "Juego/Bichos/ConsultasDummyJuego.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Mundo/InstalacionJuego.h"
#include "Juego/Mundo/LectoresMundo.h"
#include "Juego/Mundo/PasosTickMundo.h"

namespace {

TEST(InstalacionJuego, EntregaYRetiraSusCaras)
{
    InstalacionJuego instalacion;
    ASSERT_EQ(instalacion.Instala(), 0);
    EXPECT_TRUE(instalacion.IsInstalada());
    EXPECT_EQ(&GetServiciosBicho(), &instalacion.GetServiciosBicho());
    EXPECT_EQ(&GetServiciosAnimador(), &instalacion.GetServiciosAnimador());
    for (PasoMundo paso : {PASO_MODIF_DATOS, PASO_TRAMOS_PARED, PASO_GENERADOR_TOKENS, PASO_FACHADAS})
        EXPECT_NE(GetLectorSeccionMundo(paso), nullptr) << paso;
    EXPECT_NE(GetActorTickMundo(TICK_TRAMOS_PARED), nullptr);
    // A second installation changes nothing.
    EXPECT_EQ(instalacion.Instala(), 0);
    instalacion.Retira();
    EXPECT_FALSE(instalacion.IsInstalada());
    EXPECT_NE(&GetServiciosBicho(), &instalacion.GetServiciosBicho());
    EXPECT_NE(&GetServiciosAnimador(), &instalacion.GetServiciosAnimador());
    for (PasoMundo paso : {PASO_MODIF_DATOS, PASO_TRAMOS_PARED, PASO_GENERADOR_TOKENS, PASO_FACHADAS})
        EXPECT_EQ(GetLectorSeccionMundo(paso), nullptr) << paso;
    EXPECT_EQ(GetActorTickMundo(TICK_TRAMOS_PARED), nullptr);
    // A face replaced before installing is the one handed over.
    ServiciosAnimadorMundo propia;
    instalacion.SetServiciosAnimador(&propia);
    ASSERT_EQ(instalacion.Instala(), 0);
    EXPECT_EQ(&GetServiciosAnimador(), &propia);
    instalacion.Retira();
    instalacion.SetServiciosAnimador(nullptr);
}

TEST(InstalacionJuego, LasClasesDeAnimadorPorNombre)
{
    ServiciosBichoJuego servicios;
    const struct {
        const char* clase;
        bool hecho;
    } casos[] = {
        {"AnimadorHumano", true},  {"AnimadorAnimal", true}, {"AnimadorVehiculoWillis", true}, {"AnimadorSimple", true},
        {"animadorhumano", false}, {"Animador2d", false},    {"NoEsUnAnimador", false},        {"", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clase);
        std::unique_ptr<Animador> a(servicios.CreaAnimador(c.clase));
        EXPECT_EQ(a != nullptr, c.hecho);
        // The classes not built yet are played by the chained base animator, unconfigured.
        if (a) {
            EXPECT_NE(dynamic_cast<AnimadorEncadenado*>(a.get()), nullptr);
            EXPECT_FALSE(a->IsConfigurado());
        }
    }
    EXPECT_EQ(servicios.CreaAnimador(nullptr), nullptr);
    EXPECT_EQ(servicios.ConfiguraAnimador(nullptr, "X", nullptr, 0), 1);
}

TEST(InstalacionJuego, LaCadenaEmpiezaDondeLaFaseCae)
{
    // The chain's links and their lengths; a phase beyond the whole chain wraps.
    int32_t total = 0;
    for (const auto& e : AnimadorEncadenado::kCadena) total += e.ticks;
    EXPECT_EQ(total, 160);
    AnimadorEncadenado a;
    EXPECT_EQ(a.GetEslabon(), -1);
    // Without a representation nothing can be played: the chain does not start.
    a.SetFase(total + 35);
    a.ActualizaEstado();
    EXPECT_EQ(a.GetEslabon(), -1);
}

TEST(ConsultasDummyJuego, RespondeElPropioDummy)
{
    ConsultasDummyJuego consultas;
    Dummy dummy;
    Bicho* dueno = reinterpret_cast<Bicho*>(uintptr_t{64});
    PoligonoMapa* suelo = reinterpret_cast<PoligonoMapa*>(uintptr_t{128});
    dummy.dueno = dueno;
    dummy.posicion = {10.0f, 20.0f, 3.0f};
    dummy.angulo = 0x40000000u;
    dummy.desfaseAngulo = 0x10000000u;
    Vector3D p{};
    PoligonoMapa* poligono = nullptr;
    // Not placed yet: no position, whatever it holds.
    dummy.sector = suelo;
    EXPECT_FALSE(consultas.GetPosicion(&dummy, p, poligono));
    dummy.inicializado = 1;
    dummy.sector = nullptr;
    EXPECT_FALSE(consultas.GetPosicion(&dummy, p, poligono));
    dummy.sector = suelo;
    ASSERT_TRUE(consultas.GetPosicion(&dummy, p, poligono));
    EXPECT_EQ(poligono, suelo);
    EXPECT_EQ(p.y, 20.0f);
    EXPECT_EQ(consultas.GetAngulo(&dummy), 0x50000000u);
    EXPECT_EQ(consultas.GetDueno(&dummy), dueno);
    EXPECT_EQ(consultas.ComoReferenciable(&dummy), static_cast<Referenciable*>(&dummy));
    EXPECT_EQ(consultas.DesdeReferenciable(&dummy), &dummy);
    Referenciable otro;
    EXPECT_EQ(consultas.DesdeReferenciable(&otro), nullptr);
    EXPECT_EQ(consultas.DesdeReferenciable(nullptr), nullptr);
    EXPECT_EQ(consultas.GetDueno(nullptr), nullptr);
    EXPECT_EQ(consultas.GetAngulo(nullptr), 0u);
    // Its fields were set by hand: nothing of it may be released.
    dummy.inicializado = 0;
    dummy.sector = nullptr;
    dummy.dueno = nullptr;
}

}  // namespace
