// The multiple-selection panel: the same character added twice (one entry, two state records, and
// no flash on adding), removal, a teleport reaching one character per vehicle however many
// vehicles, a right click releasing a targeting item when the action is done with it, the group
// action of a crowd-only group under the weapons key and of the other groups, the group buttons'
// availability, and its save: a round trip, and counts the bytes cannot hold.
#include "Juego/Interfaz/SubInterfazMultiple.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "Juego/Interfaz/TablasBotones.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

struct EnvioGrabado : EnvioOrdenesPaneles {
    std::vector<std::pair<Bicho*, Orden>> enviadas;
    int32_t EnviaOrden(Bicho* bicho, const Orden& orden) override
    {
        enviadas.emplace_back(bicho, orden);
        return 0;
    }
    int32_t GetJugadorLocal() override { return 3; }
};

class SubInterfazMultipleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(CreaTablaItemsMultiples(), 0);
        ASSERT_EQ(CreaAccionesAuxiliares(), 0);
        PonEnvioOrdenesPaneles(&envio);
        for (size_t i = 0; i < bichos.size(); ++i) {
            bichos[i].SetParametrosPersonaje(&parametros[i]);
            bichos[i].SetEstadoFisico(1);
            bichos[i].SetEscenario(0);
        }
    }
    void TearDown() override
    {
        for (Bicho& b : bichos) b.SetParametrosPersonaje(nullptr);
        PonEnvioOrdenesPaneles(nullptr);
        LiberaAccionesAuxiliares();
    }
    int32_t Carga(SubInterfazMultiple& panel, const char* texto)
    {
        EXPECT_EQ(fichero.LeeTexto(texto, nullptr), 0) << texto;
        return panel.Carga(5, fichero.GetRaiz(), nullptr);
    }

    EnvioGrabado envio;
    std::array<ParametrosPersonaje, 4> parametros;
    std::array<Bicho, 4> bichos;
    FicheroDatosTexto fichero;
};

TEST_F(SubInterfazMultipleTest, ElMismoPersonajeDosVecesYLaBaja)
{
    SubInterfazMultiple panel;
    ASSERT_EQ(Carga(panel, "[ .MULTIPLE [ .ITEMS_BASICOS ( IT_AGACHARSE_M IT_DESCONOCIDO_M ) ] ]"), 0);
    // The unknown name is skipped.
    EXPECT_EQ(panel.GetItems().size(), 1u);
    EXPECT_EQ(panel.GetIndiceAccion(), SubInterfazMultiple::ACCION_GRUPO);
    bichos[0].SetEscenario(2);
    EXPECT_EQ(panel.AnadeBichoSiHay(&bichos[0]), 0);
    EXPECT_EQ(panel.AnadeBichoSiHay(&bichos[0]), 0);
    EXPECT_EQ(panel.AnadeBichoSiHay(nullptr), 1);
    EXPECT_EQ(panel.GetListaBichos(), std::vector<Bicho*>{&bichos[0]});
    ASSERT_EQ(panel.GetEstados().size(), 2u);
    // The records start at the character's scenario: the first tick does not flash it.
    EXPECT_EQ(panel.GetEstados()[0].escenario, 2);
    panel.Actualiza();
    EXPECT_FALSE(bichos[0].GetFlashPendiente());
    // A scenario change flashes it once.
    bichos[0].SetEscenario(3);
    panel.Actualiza();
    EXPECT_TRUE(bichos[0].GetFlashPendiente());
    // Removing takes every record of the character; a second removal finds nothing.
    EXPECT_EQ(panel.QuitaBichoSiHay(&bichos[0]), 0);
    EXPECT_TRUE(panel.GetListaBichos().empty());
    EXPECT_TRUE(panel.GetEstados().empty());
    EXPECT_EQ(panel.QuitaBichoSiHay(&bichos[0]), 1);
}

TEST_F(SubInterfazMultipleTest, UnTeletransporteLlegaAUnPersonajePorVehiculo)
{
    SubInterfazMultiple panel;
    ASSERT_EQ(Carga(panel, "[ .MULTIPLE [ ] ]"), 0);
    // Three characters, two in one vehicle; then eleven more vehicles than a selection has room for.
    std::array<Bicho, 14> vehiculos;
    std::array<Bicho, 14> pasajeros;
    bichos[0].PonVehiculo(&vehiculos[0]);
    bichos[1].PonVehiculo(&vehiculos[0]);
    for (int32_t i = 0; i < 3; ++i) panel.AnadeBicho(&bichos[size_t(i)]);
    Orden orden;
    orden.SetTipo(V_TELETRANSPORTATE_A_PUNTO);
    panel.EnviaOrden(orden, 0);
    ASSERT_EQ(envio.enviadas.size(), 2u);
    EXPECT_EQ(envio.enviadas[0].first, &bichos[0]);
    EXPECT_EQ(envio.enviadas[1].first, &bichos[2]);
    EXPECT_EQ(envio.enviadas[0].second.jugador, 3);
    // Any other order reaches all three, in list order.
    envio.enviadas.clear();
    orden.SetTipo(V_AGACHATE);
    panel.EnviaOrden(orden, 0);
    ASSERT_EQ(envio.enviadas.size(), 3u);
    EXPECT_EQ(envio.enviadas[1].first, &bichos[1]);
    // Fourteen vehicles, two characters in each: every vehicle is reached once.
    SubInterfazMultiple muchos;
    ASSERT_EQ(Carga(muchos, "[ .MULTIPLE [ ] ]"), 0);
    for (size_t i = 0; i < pasajeros.size(); ++i) {
        pasajeros[i].PonVehiculo(&vehiculos[i]);
        muchos.AnadeBicho(&pasajeros[i]);
    }
    std::array<Bicho, 14> segundos;
    for (size_t i = 0; i < segundos.size(); ++i) {
        segundos[i].PonVehiculo(&vehiculos[i]);
        muchos.AnadeBicho(&segundos[i]);
    }
    envio.enviadas.clear();
    orden.SetTipo(V_TELETRANSPORTATE_A_PUNTO);
    muchos.EnviaOrden(orden, 0);
    ASSERT_EQ(envio.enviadas.size(), 14u);
    for (size_t i = 0; i < 14; ++i) EXPECT_EQ(envio.enviadas[i].first, &pasajeros[i]);
    for (Bicho& b : bichos) b.PonVehiculo(nullptr);
}

TEST_F(SubInterfazMultipleTest, ElClicDerechoSueltaElItemDeApuntar)
{
    SubInterfazMultiple panel;
    ASSERT_EQ(Carga(panel, "[ .MULTIPLE [ .ITEMS ( IT_PISTOLA_M ) ] ]"), 0);
    parametros[0].accionesPosibles1 = 0x40;
    panel.AnadeBicho(&bichos[0]);
    panel.PulsaElemento(GetIndiceElementoInterfaz("PISTOLA"));
    ASSERT_NE(panel.GetItemActual(), nullptr);
    const int32_t apuntar = panel.GetIndiceAccion();
    EXPECT_NE(apuntar, SubInterfazMultiple::ACCION_GRUPO);
    // A left press leaves the item current; the right release, once the action is done, lets it go
    // and the group walk comes back.
    EventoRatonMundo evento;
    evento.tipo = 514;
    panel.ProcesaRaton(evento);
    EXPECT_NE(panel.GetItemActual(), nullptr);
    evento.tipo = 518;
    panel.ProcesaRaton(evento);
    EXPECT_EQ(panel.GetItemActual(), nullptr);
    EXPECT_EQ(panel.GetIndiceAccion(), SubInterfazMultiple::ACCION_GRUPO);
}

TEST_F(SubInterfazMultipleTest, LaAccionDeGrupo)
{
    struct Caso {
        const char* caso;
        int32_t tipoCompor;
        uint8_t armas, sensible;
        int32_t fisico;
        uint32_t estado;
        int32_t esperada;
    };
    for (const Caso& c :
         {Caso{"walking", 0, 0, 0, 1, 0, 1}, Caso{"sensitive", 0, 0, 1, 1, 0, 2},
          Caso{"crowd only with the weapons key", 28, 1, 0, 1, 0, 8},
          Caso{"armed with the weapons key", 0, 1, 0, 1, 0x40, 3},
          Caso{"unarmed with the weapons key", 0, 1, 0, 1, 0, 1}, Caso{"someone swimming", 0, 0, 0, 2, 0, 5}}) {
        SubInterfazMultiple panel;
        ASSERT_EQ(Carga(panel, "[ .MULTIPLE [ ] ]"), 0);
        for (size_t i = 0; i < 2; ++i) {
            bichos[i].PonTipoCompor(c.tipoCompor);
            bichos[i].SetEstadoFisico(c.fisico);
            parametros[i].banderasEstado = c.estado;
            panel.AnadeBicho(&bichos[i]);
        }
        const EventoRatonMundo raton;
        panel.SetCursorArmas(c.armas, 1, raton);
        panel.SetCursorSensible(c.sensible, 1, raton);
        panel.EligeAccion();
        EXPECT_EQ(panel.GetIndiceAccion(), c.esperada) << c.caso;
        for (size_t i = 0; i < 2; ++i) {
            bichos[i].PonTipoCompor(0);
            bichos[i].SetEstadoFisico(1);
            parametros[i].banderasEstado = 0;
        }
    }
}

TEST_F(SubInterfazMultipleTest, LosBotonesDelGrupo)
{
    SubInterfazMultiple panel;
    ASSERT_EQ(Carga(panel, "[ .MULTIPLE [ .ITEMS_BASICOS ( IT_AGACHARSE_M IT_LEVANTARSE_M IT_SALIR_M ) ] ]"), 0);
    std::vector<DescriptorElemento> d;
    // Nobody: nothing available, and the "TRIBARRAS" descriptor last.
    panel.LlenaDatosElementos(d);
    ASSERT_EQ(d.size(), 4u);
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(d[i].boton.activo || d[i].disponible);
    EXPECT_EQ(d[3].id, GetIndiceElementoInterfaz("TRIBARRAS"));
    // One standing and one crouching on foot: both posture buttons, each shown pressed too.
    bichos[1].SetEstado(PALABRA_ENTIDAD, 0x80);
    parametros[0].porcentajeAire = 40.0f;
    parametros[1].porcentajeAire = 70.0f;
    panel.AnadeBicho(&bichos[0]);
    panel.AnadeBicho(&bichos[1]);
    panel.LlenaDatosElementos(d);
    EXPECT_TRUE(d[0].disponible && d[0].boton.activo);
    EXPECT_TRUE(d[1].disponible && d[1].boton.activo);
    EXPECT_FALSE(d[2].disponible);
    EXPECT_EQ(d[3].tribarra.oxigeno, 40);
    EXPECT_TRUE(d[3].tribarra.veOxigeno);
    // A character out of action leaves the list here.
    bichos[1].SetEstado(PALABRA_ENTIDAD, 0x1);
    panel.LlenaDatosElementos(d);
    EXPECT_EQ(panel.GetListaBichos(), std::vector<Bicho*>{&bichos[0]});
    EXPECT_FALSE(d[1].disponible);
}

TEST_F(SubInterfazMultipleTest, ElGuardadoYSusCuentas)
{
    SubInterfazMultiple panel;
    ASSERT_EQ(Carga(panel, "[ .MULTIPLE [ .ITEMS_BASICOS ( IT_AGACHARSE_M IT_LEVANTARSE_M ) ] ]"), 0);
    panel.PulsaElemento(GetIndiceElementoInterfaz("AGACHARSEM"));
    FlujoEscrituraMemoria escritura(256, 256);
    ASSERT_EQ(panel.Serializa(GRABA, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    const std::vector<uint8_t> bytes(datos, datos + n);
    SubInterfazMultiple leido;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bytes.data(), uint32_t(bytes.size()));
    ASSERT_EQ(leido.Serializa(CARGA, &lectura), 0);
    EXPECT_TRUE(leido.IsConfigurada());
    EXPECT_EQ(leido.GetItems().size(), 2u);
    EXPECT_EQ(leido.GetIndiceAccion(), panel.GetIndiceAccion());
    FlujoEscrituraMemoria otra(256, 256);
    ASSERT_EQ(leido.Serializa(GRABA, &otra), 0);
    uint32_t m = 0;
    const uint8_t* otros = otra.GetDatos(m);
    EXPECT_EQ(std::vector<uint8_t>(otros, otros + m), bytes);
    // After the base (1 + 40 + 4 + 1 + 4 + 3 bytes), the cursor and action index; then the count
    // of characters: a count the bytes cannot hold, an action index out of range, and every cut.
    const size_t base = 53, cuentaBichos = base + 8;
    struct Caso {
        const char* caso;
        size_t posicion;
        uint32_t valor;
    };
    for (const Caso& c : {Caso{"characters", cuentaBichos, 0x10000000u}, Caso{"action index", base + 4, 9u}}) {
        std::vector<uint8_t> danado = bytes;
        for (int32_t i = 0; i < 4; ++i) danado[c.posicion + size_t(i)] = uint8_t(c.valor >> (8 * i));
        SubInterfazMultiple malo;
        FlujoLecturaMemoria f;
        f.SetDatos(danado.data(), uint32_t(danado.size()));
        EXPECT_NE(malo.Serializa(CARGA, &f), 0) << c.caso;
        EXPECT_FALSE(malo.IsConfigurada()) << c.caso;
        EXPECT_TRUE(malo.GetItems().empty()) << c.caso;
    }
    for (size_t corte = 1; corte < bytes.size(); ++corte) {
        SubInterfazMultiple malo;
        FlujoLecturaMemoria f;
        f.SetDatos(bytes.data(), uint32_t(corte));
        EXPECT_NE(malo.Serializa(CARGA, &f), 0) << corte;
    }
}

}  // namespace
