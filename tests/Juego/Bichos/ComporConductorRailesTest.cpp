// The rail driver: its configuration (routes required, route events as four-character codes), a
// route event starting the route of that name, the impacts that take its energy and stop it, and
// its save block with the bad input it must refuse.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Motores/ComporConductorRailes.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Motores/SeguidorRail.h"
#include "Juego/Registros/Registros.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

const char* const kDatos = "[ .EVENTOS_RUTA ( AB LARGO_NOMBRE ) .RECPATRULLA_RAIL [ .RUTAS ("
                           "  [ .NOMBRE R .ESCALAS ( ( ESPERA [ .TIEMPO 30 ] ) ) ]"
                           "  [ .NOMBRE AB .ESCALAS ( ( ESPERA_EVENTO [ .FLI_EVENTO XY ] ) ) ] ) ] ]";

class ConductorRailesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(datos.LeeTexto(kDatos, nullptr), 0);
        ASSERT_EQ(conductor.Inicializa(datos.GetRaiz()), 0);
        ASSERT_EQ(conductor.SetDueno(&dueno), 0);
        dueno.SetVida(50);
    }
    FicheroDatosTexto datos;
    ComporConductorRailes conductor;
    Bicho dueno;
};

TEST_F(ConductorRailesTest, ConfigurationNeedsRoutesAndReadsRouteEventsAsCodes)
{
    const std::unique_ptr<Compor> creado(RegistroCompor::CreaPorNombre("ComporConductorRailes"));
    EXPECT_NE(dynamic_cast<ComporConductorRailes*>(creado.get()), nullptr);
    EXPECT_TRUE(conductor.IsActivo());
    EXPECT_TRUE(conductor.IsPrimerTick());
    EXPECT_EQ(conductor.GetEventos(), (std::vector<uint32_t>{0x41420000u, 0x4C415247u}));
    EXPECT_EQ(dueno.GetTipoTraza(), 3);
    EXPECT_EQ(dueno.GetPalabraTraza(), 1);
    for (const char* malo : {"[ ]", "[ .RECPATRULLA_RAIL [ .RUTAS ( ) ] ]", "[ .EVENTOS_RUTA ( AB ) ]"}) {
        FicheroDatosTexto f;
        ASSERT_EQ(f.LeeTexto(malo, nullptr), 0) << malo;
        ComporConductorRailes c;
        EXPECT_NE(c.Inicializa(f.GetRaiz()), 0) << malo;
        EXPECT_FALSE(c.IsActivo()) << malo;
        EXPECT_FALSE(c.IsInicializado()) << malo;
    }
    // Without a vehicle the first tick waits: nothing is started.
    conductor.Actualiza();
    EXPECT_TRUE(conductor.IsPrimerTick());
    EXPECT_EQ(conductor.GetSeguidor()->GetEstado(), SEGUIDOR_RAIL_CONFIGURADO);
}

TEST_F(ConductorRailesTest, ARouteEventStartsTheRouteOfThoseFourLetters)
{
    SeguidorRail* s = conductor.GetSeguidor();
    uint32_t otro = 0x41430000u;  // "AC": not listed
    conductor.RecibeEvento(EVENTO_RAIL_EVENTO_MISION, &otro);
    EXPECT_EQ(s->GetBanco().GetRutaActual(), s->GetBanco().GetRuta(0));
    uint32_t ab = 0x41420000u;
    conductor.RecibeEvento(EVENTO_RAIL_EVENTO_MISION, &ab);
    ASSERT_NE(s->GetBanco().GetRutaActual(), nullptr);
    EXPECT_STREQ(s->GetBanco().GetRutaActual()->nombre, "AB");
    EXPECT_EQ(s->GetEstado(), SEGUIDOR_RAIL_ESPERANDO_EVENTO);
    // The route's own event wait hears the mission event through the driver.
    uint32_t xy = 0x58590000u;
    conductor.RecibeEvento(EVENTO_RAIL_EVENTO_MISION, &xy);
    s->Actualiza();
    EXPECT_EQ(s->GetEstado(), SEGUIDOR_RAIL_TERMINADO);
}

TEST_F(ConductorRailesTest, ImpactsTakeTheEnergyAndStopTheDriverAtZero)
{
    struct Caso {
        int32_t clase, dano, vida;
        bool activo;
    };
    const Caso casos[] = {
        {CLASE_IMPACTO_FIJO, 20, 30, true},
        {CLASE_IMPACTO_FIJO, 80, 0, false},
        {CLASE_IMPACTO_RECEPTOR, 1, 0, false},
        {CLASE_IMPACTO_RECEPTOR_B, 1, 0, false},
        {1, 20, 50, true},  // other kinds leave the energy alone
    };
    for (const Caso& c : casos) {
        FicheroDatosTexto f;
        ASSERT_EQ(f.LeeTexto(kDatos, nullptr), 0);
        ComporConductorRailes cond;
        Bicho b;
        ASSERT_EQ(cond.Inicializa(f.GetRaiz()), 0);
        ASSERT_EQ(cond.SetDueno(&b), 0);
        b.SetVida(50);
        DescImpacto d;
        d.clase = c.clase;
        d.dano = c.dano;
        ImpactoBicho impacto;
        impacto.descriptor = &d;
        cond.RecibeEvento(EVENTO_IMPACTO, &impacto);
        EXPECT_EQ(b.GetVida(), c.vida) << c.clase << " " << c.dano;
        EXPECT_EQ(cond.IsActivo(), c.activo) << c.clase << " " << c.dano;
    }
}

TEST_F(ConductorRailesTest, TheSaveKeepsItsFieldsAndRefusesBadBlocks)
{
    const auto graba = [&](int32_t d, FlujoGrabaCarga* f) { return conductor.Serializa(d, f); };
    const std::vector<uint8_t> bytes = GrabaEnMemoria(graba);
    // BRDL_SEMILLAS_COMPORES=<folder> writes the behaviour-save fuzz target's seed there (its first
    // byte picks the class: 18 is the rail driver).
    if (const char* dir = std::getenv("BRDL_SEMILLAS_COMPORES"); dir != nullptr && *dir != '\0') {
        std::ofstream f(std::string(dir) + "/conductor_railes", std::ios::binary | std::ios::trunc);
        const char clase = 18;
        f.write(&clase, 1);
        f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    ComporConductorRailes cargado;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_TRUE(cargado.IsPrimerTick());
    EXPECT_EQ(cargado.GetEventos(), conductor.GetEventos());
    EXPECT_TRUE(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }) == bytes);
    // A loaded driver keeps its routes: still waiting for its vehicle, and a route event starts
    // the route of those letters, which waits for its own event.
    ASSERT_NE(cargado.GetSeguidor(), nullptr);
    EXPECT_EQ(cargado.GetSeguidor()->GetBanco().GetNumRutas(), 2);
    EXPECT_EQ(cargado.GetSeguidor()->GetEstado(), SEGUIDOR_RAIL_CONFIGURADO);
    cargado.Actualiza();
    uint32_t ab = 0x41420000u;
    cargado.RecibeEvento(EVENTO_RAIL_EVENTO_MISION, &ab);
    EXPECT_EQ(cargado.GetSeguidor()->GetEstado(), SEGUIDOR_RAIL_ESPERANDO_EVENTO);
    EXPECT_EQ(cargado.GetSeguidor()->GetEventoEsperado(), 0x58590000u);
    for (size_t corto = 1; corto < bytes.size(); ++corto) {
        ComporConductorRailes c;
        const std::vector<uint8_t> parte(bytes.begin(), bytes.begin() + std::ptrdiff_t(corto));
        EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.Serializa(d, f); }, parte), 0) << corto;
        EXPECT_TRUE(c.GetEventos().empty()) << corto;
    }
    // An event count far past the bytes present is refused before anything is allocated.
    std::vector<uint8_t> malo = bytes;
    const size_t cuenta = bytes.size() - 4 * conductor.GetEventos().size() - 8;
    malo[cuenta + 3] = 0x7f;
    ComporConductorRailes c;
    EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.Serializa(d, f); }, malo), 0);
    EXPECT_FALSE(c.IsInicializado());
}

}  // namespace
