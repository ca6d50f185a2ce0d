// The backpack panel of one squad character: loading a "MOCHILA" entry (and failing on an item no
// table has), recording orders into the character's queue and playing them back, an item press
// choosing the cursor action, the look-at request ending after 38 ticks on the shown panel and 75
// on a hidden one (and never made for a device already on screen unless forced), the look-around
// bounds, and the save: a whole round trip and damaged saves that fail leaving a released panel.
#include "Juego/Interfaz/SubInterfazMochila.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Juego/Interfaz/ColaOrdenesPersonaje.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "Juego/Interfaz/SubInterfazMultiple.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/TablaItems.h"
#include "Juego/Personajes/PersonajePrueba.h"
#include "Juego/Interfaz/TablasBotones.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"

namespace {

// Records what the panel sends.
struct EnvioGrabado : EnvioOrdenesPaneles {
    std::vector<std::pair<Bicho*, Orden>> enviadas;
    int32_t EnviaOrden(Bicho* bicho, const Orden& orden) override
    {
        enviadas.emplace_back(bicho, orden);
        return 0;
    }
};

// The mission's side as a test sets it: the mouse movement, what is on screen, the requests.
struct EntornoPrueba : EntornoPanelMochila {
    bool relativo = false;
    int32_t dx = 0, dy = 0;
    bool enPantalla = false;
    int32_t siguienteId = 40;
    std::vector<int32_t> anadidas, quitadas;
    Bicho* dispositivo = nullptr;

    bool GetMovimientoRelativo(int32_t& x, int32_t& y) override
    {
        x = relativo ? dx : 0;
        y = relativo ? dy : 0;
        return relativo;
    }
    bool IsEnPantalla(const Bicho*) override { return enPantalla; }
    bool PreparaVista(Bicho*, Bicho*, PosicionVista&) override { return true; }
    int32_t AnadePeticion(Bicho*, const PosicionVista&, int32_t tipo) override
    {
        EXPECT_EQ(tipo, 8);
        anadidas.push_back(siguienteId);
        return siguienteId++;
    }
    void QuitaPeticion(int32_t id) override { quitadas.push_back(id); }
    Bicho* GetObjetivoActivador(Bicho*, int32_t) override { return dispositivo; }
    bool IsControlTecladoPosible(const Bicho*) override { return teclado; }
    bool IsComandoActivo(const char* comando) override { return comandos.count(comando) != 0; }
    bool teclado = false;
    std::set<std::string> comandos;
};

Orden Punto(float x, float y)
{
    Orden o;
    o.SetTipo(V_VETE_A_PUNTO);
    o.Get<ParametrosPunto>()->pos.x = x;
    o.Get<ParametrosPunto>()->pos.y = y;
    return o;
}

int32_t Elemento(const char* nombre)
{
    const int32_t id = GetIndiceElementoInterfaz(nombre);
    EXPECT_GT(id, 0) << nombre;
    return id;
}

class SubInterfazMochilaTest : public prueba::PersonajePrueba {
protected:
    void SetUp() override
    {
        ASSERT_EQ(CreaTablaItemsIndividuales(), 0);
        Prepara("ESPIA");
        PonEnvioOrdenesPaneles(&envio);
        PonEntornoPanelMochila(&entorno);
        cola.Vincula("ESPIA");
    }
    void TearDown() override
    {
        PonEntornoPanelMochila(nullptr);
        PonEnvioOrdenesPaneles(nullptr);
        PersonajePrueba::TearDown();
    }
    // A panel read from the entry text, bound to the queue.
    int32_t CargaPanel(SubInterfazMochila& panel, const std::string& texto)
    {
        FicheroDatosTexto fichero;
        EXPECT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto;
        panel.SetCola(&cola);
        return panel.Carga(2, fichero.GetRaiz(), nullptr);
    }
    void CargaEspia(SubInterfazMochila& panel)
    {
        ASSERT_EQ(CargaPanel(panel, "[ .TOKEN ESPIA .ITEMS_BASICOS ( IT_AGACHARSE_S ) .ITEMS ( IT_CUCHILLO_S "
                                    "IT_PISTOLA_S ) ]"),
                  0);
    }
    std::vector<uint8_t> Graba(SubInterfazMochila& panel)
    {
        FlujoEscrituraMemoria flujo(256, 256);
        EXPECT_EQ(panel.Serializa(1, &flujo), 0);
        uint32_t n = 0;
        const uint8_t* datos = flujo.GetDatos(n);
        return std::vector<uint8_t>(datos, datos + n);
    }
    int32_t Carga(SubInterfazMochila& panel, const std::vector<uint8_t>& bytes)
    {
        FlujoLecturaMemoria flujo;
        flujo.SetDatos(bytes.data(), uint32_t(bytes.size()));
        return panel.Serializa(0, &flujo);
    }

    EnvioGrabado envio;
    EntornoPrueba entorno;
    ColaOrdenesPersonaje cola;
};

TEST_F(SubInterfazMochilaTest, LoadsItsEntry)
{
    SubInterfazMochila panel;
    CargaEspia(panel);
    EXPECT_TRUE(panel.IsConfigurada());
    EXPECT_STREQ(panel.GetNombre(), "ESPIA");
    EXPECT_EQ(panel.GetIndice(), 2);
    EXPECT_EQ(panel.GetIdentidad(), ALIADO_ESPIA);
    EXPECT_EQ(panel.GetBicho(), &bicho);
    ASSERT_EQ(panel.GetListaItems()->size(), 3u);
    EXPECT_STREQ((*panel.GetListaItems())[0]->GetNombre(), "IT_AGACHARSE_S");
    EXPECT_EQ(panel.GetIndiceArma(), SubInterfazMochila::FILA_PISTOLA);
    EXPECT_EQ(panel.GetIndiceAccion(), 1) << "walking";
    EXPECT_EQ(panel.GetCursor(), 1);
    EXPECT_EQ(panel.GetItemActual(), nullptr);
    const float* angulos = panel.GetAngulosCamara();
    ASSERT_NE(angulos, nullptr);
    EXPECT_EQ(angulos[0], 0.0f);
    EXPECT_EQ(angulos[1], 40.0f);
}

TEST_F(SubInterfazMochilaTest, AnEntryThatCannotLoadFails)
{
    for (const char* texto :
         {"[ .TOKEN ESPIA .ITEMS ( IT_NO_EXISTE_S ) ]", "[ .TOKEN ESPIA .ITEMS ( IT_PISTOLA_M ) ]"}) {
        SubInterfazMochila panel;
        EXPECT_NE(CargaPanel(panel, texto), 0) << texto;
        EXPECT_FALSE(panel.IsConfigurada()) << texto;
        EXPECT_TRUE(panel.GetListaItems()->empty()) << texto;
        FicheroDatosTexto fichero;
        ASSERT_EQ(fichero.LeeTexto(texto, nullptr), 0);
        EXPECT_EQ(CreaSubInterfazMochila(1, fichero.GetRaiz(), nullptr, &cola), nullptr) << texto;
    }
    // No items at all is a panel like any other.
    FicheroDatosTexto fichero;
    ASSERT_EQ(fichero.LeeTexto("[ .TOKEN RATERO ]", nullptr), 0);
    std::unique_ptr<SubInterfazMochila> panel = CreaSubInterfazMochila(1, fichero.GetRaiz(), nullptr, &cola);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetIdentidad(), ALIADO_RATERO);
    EXPECT_EQ(panel->GetCola(), &cola);
}

TEST_F(SubInterfazMochilaTest, RecordsOrdersAndPlaysThemBack)
{
    SubInterfazMochila panel;
    CargaEspia(panel);
    const int32_t rec = Elemento("RECBATCH"), play = Elemento("PLAYBATCH");

    // Recording: the orders reach the queue, stamped, not the character.
    panel.PulsaElemento(rec);
    EXPECT_EQ(panel.GetEstadoGrabacion(), SubInterfazMochila::GRABACION_GRABANDO);
    Orden a = Punto(1, 1), b = Punto(2, 2);
    panel.EnviaOrden(a, 0);
    panel.EnviaOrden(b, 0);
    EXPECT_TRUE(envio.enviadas.empty());
    ASSERT_EQ(cola.GetOrdenes().size(), 2u);

    // "PLAYBATCH" while recording only stops the recording.
    panel.PulsaElemento(play);
    EXPECT_EQ(panel.GetEstadoGrabacion(), SubInterfazMochila::GRABACION_PARADA);
    EXPECT_FALSE(cola.IsEnCurso());

    // Played back: orders given meanwhile are dropped; the queue sends one at a time.
    panel.PulsaElemento(play);
    EXPECT_EQ(panel.GetEstadoGrabacion(), SubInterfazMochila::GRABACION_REPRODUCIENDO);
    EXPECT_TRUE(cola.IsEnCurso());
    Orden c = Punto(3, 3);
    panel.EnviaOrden(c, 0);
    EXPECT_TRUE(envio.enviadas.empty());
    EXPECT_EQ(cola.GetOrdenes().size(), 2u);
    cola.Actualiza();
    cola.Actualiza();
    ASSERT_EQ(envio.enviadas.size(), 2u);
    EXPECT_EQ(envio.enviadas[0].second.Get<ParametrosPunto>()->pos.x, 1.0f);
    EXPECT_EQ(envio.enviadas[1].second.Get<ParametrosPunto>()->pos.x, 2.0f);
    panel.Actualiza();
    EXPECT_EQ(panel.GetEstadoGrabacion(), SubInterfazMochila::GRABACION_REPRODUCIENDO) << "running until empty";
    cola.Actualiza();
    EXPECT_FALSE(cola.IsEnCurso());
    panel.Actualiza();
    EXPECT_EQ(panel.GetEstadoGrabacion(), SubInterfazMochila::GRABACION_PARADA);

    // Idle again: orders go to the character.
    Orden d = Punto(4, 4);
    panel.EnviaOrden(d, 0);
    ASSERT_EQ(envio.enviadas.size(), 3u);
    EXPECT_EQ(envio.enviadas[2].first, &bicho);

    // "RECBATCH" toggles, and stops a playback.
    panel.PulsaElemento(rec);
    panel.PulsaElemento(rec);
    EXPECT_EQ(panel.GetEstadoGrabacion(), SubInterfazMochila::GRABACION_PARADA);
    panel.PulsaElemento(play);
    panel.PulsaElemento(rec);
    EXPECT_EQ(panel.GetEstadoGrabacion(), SubInterfazMochila::GRABACION_PARADA);
}

TEST_F(SubInterfazMochilaTest, APressedItemChoosesTheActionUntilReleased)
{
    SubInterfazMochila panel;
    CargaEspia(panel);
    panel.PulsaElemento(Elemento("CUCHILLO"));
    ASSERT_NE(panel.GetItemActual(), nullptr);
    EXPECT_STREQ(panel.GetItemActual()->GetNombre(), "IT_CUCHILLO_S");
    EXPECT_TRUE(panel.IsItemActivo());
    EXPECT_EQ(panel.GetIndiceAccion(), 10);
    EXPECT_EQ(panel.GetIndiceArma(), 0) << "the knife's row of the weapon table";
    panel.Actualiza();
    EXPECT_EQ(panel.GetIndiceAccion(), 10) << "kept while the item is current";

    // An order sent with the release flag lets the item go and chooses the action again.
    Orden o = Punto(1, 1);
    panel.EnviaOrden(o, 1);
    EXPECT_EQ(panel.GetItemActual(), nullptr);
    EXPECT_FALSE(panel.IsItemActivo());
    EXPECT_EQ(panel.GetIndiceAccion(), 1);
    ASSERT_EQ(envio.enviadas.size(), 1u);

    // An item that let itself go is dropped on the next tick and the action chosen again.
    panel.PulsaElemento(Elemento("CUCHILLO"));
    ASSERT_NE(panel.GetItemActual(), nullptr);
    panel.GetItemActual()->Suelta(&bicho);
    panel.Actualiza();
    EXPECT_EQ(panel.GetItemActual(), nullptr);
    EXPECT_FALSE(panel.IsItemActivo());
    EXPECT_EQ(panel.GetIndiceAccion(), 1);
}

TEST_F(SubInterfazMochilaTest, LookAtEndsAfter38TicksShownAnd75Hidden)
{
    Bicho dispositivo;
    entorno.dispositivo = &dispositivo;
    struct Caso {
        bool mostrado;
        int32_t ticks;
    } casos[] = {{true, 38}, {false, 75}};
    for (const Caso& c : casos) {
        SubInterfazMochila panel;
        CargaEspia(panel);
        entorno.anadidas.clear();
        entorno.quitadas.clear();
        panel.MiraObjeto(&dispositivo, false);
        ASSERT_EQ(entorno.anadidas.size(), 1u);
        const int32_t id = entorno.anadidas[0];
        EXPECT_EQ(panel.GetIdPeticion(), id);
        int32_t ticks = 0;
        while (panel.IsMirando() && ticks < 200) {
            if (c.mostrado) panel.Actualiza();
            panel.CuentaAtras();
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks) << (c.mostrado ? "shown" : "hidden");
        EXPECT_EQ(entorno.quitadas, std::vector<int32_t>{id});
    }
}

TEST_F(SubInterfazMochilaTest, LookAtADeviceOnScreenOnlyWhenForced)
{
    Bicho dispositivo;
    entorno.dispositivo = &dispositivo;
    entorno.enPantalla = true;
    SubInterfazMochila panel;
    CargaEspia(panel);
    panel.PulsaElemento(Elemento("ACTIVADOR_1"));
    EXPECT_TRUE(entorno.anadidas.empty());
    panel.MiraElemento(2, Elemento("ACTIVADOR_1"));
    ASSERT_EQ(entorno.anadidas.size(), 1u);
    // A second look replaces the pending request.
    panel.MiraElemento(2, Elemento("SENUELOON"));
    EXPECT_EQ(entorno.anadidas.size(), 2u);
    EXPECT_EQ(entorno.quitadas, std::vector<int32_t>{entorno.anadidas[0]});
    // Elements that name no device look at nothing.
    panel.MiraElemento(2, Elemento("RECBATCH"));
    EXPECT_EQ(entorno.anadidas.size(), 2u);
}

TEST_F(SubInterfazMochilaTest, LookAroundStaysWithinItsBounds)
{
    SubInterfazMochila panel;
    CargaEspia(panel);
    struct Caso {
        int32_t dx, dy, giro, inclinacion;
    } pasos[] = {
        {100, 10, 100, 10}, {100, 10, 200, 20}, {100, 100, 224, 39}, {-1000, -1000, -224, -79}, {24, 79, -200, 0},
    };
    entorno.relativo = true;
    for (const Caso& c : pasos) {
        entorno.dx = c.dx;
        entorno.dy = c.dy;
        panel.Actualiza();
        EXPECT_EQ(panel.GetGiroMiradaUnidades(), c.giro) << c.dx << "," << c.dy;
        EXPECT_EQ(panel.GetInclinacionMiradaUnidades(), c.inclinacion) << c.dx << "," << c.dy;
    }
    // The offsets as binary angles: -0.2 degree and +0.2 degree a unit.
    uint32_t giro = 0, inclinacion = 0;
    panel.GetGiroMirada(giro);
    panel.GetInclinacionMirada(inclinacion);
    EXPECT_EQ(giro, uint32_t(int64_t(40.0 * 4294967296.0 / 360.0)));
    EXPECT_EQ(inclinacion, 0u);
    // Without the relative mouse both go back to 0.
    entorno.relativo = false;
    panel.Actualiza();
    EXPECT_EQ(panel.GetGiroMiradaUnidades(), 0);
    EXPECT_EQ(panel.GetInclinacionMiradaUnidades(), 0);
}

TEST_F(SubInterfazMochilaTest, ShownInAVehicleItDrivesByKeyboard)
{
    SubInterfazMochila panel;
    CargaEspia(panel);
    entorno.teclado = true;
    panel.Activa();
    EXPECT_TRUE(panel.IsActiva());
    EXPECT_TRUE(panel.IsControlTeclado());
    ASSERT_EQ(envio.enviadas.size(), 1u);
    EXPECT_EQ(envio.enviadas[0].second.tipo, V_EMPIEZA_CONTROL_POR_TECLADO);

    // Each tick sends the keys while a direction key is down, and nothing otherwise.
    panel.Actualiza();
    EXPECT_EQ(envio.enviadas.size(), 1u);
    entorno.comandos = {"VEHICULO_UP", "VEHICULO_TURBO"};
    panel.Actualiza();
    ASSERT_EQ(envio.enviadas.size(), 2u);
    EXPECT_EQ(envio.enviadas[1].second.tipo, V_CONDUCE_SEGUN_TECLADO);
    const uint8_t esperadas[8] = {0, 0, 1, 0, 1, 0, 0, 0};
    EXPECT_EQ(std::memcmp(envio.enviadas[1].second.Get<ParametrosTeclas>()->teclas, esperadas, 8), 0);

    panel.Desactiva();
    EXPECT_FALSE(panel.IsActiva());
    EXPECT_FALSE(panel.IsControlTeclado());
    ASSERT_EQ(envio.enviadas.size(), 3u);
    EXPECT_EQ(envio.enviadas[2].second.tipo, V_TERMINA_CONTROL_POR_TECLADO);
    panel.Desactiva();
    EXPECT_EQ(envio.enviadas.size(), 3u) << "only once";
}

TEST_F(SubInterfazMochilaTest, SaveAndLoadGiveTheSamePanel)
{
    MundoGrabaCargaBichos mundo({&bicho}, nullptr);
    SubInterfazMochila panel;
    CargaEspia(panel);
    panel.PulsaElemento(Elemento("CUCHILLO"));
    panel.PulsaElemento(Elemento("RECBATCH"));
    const std::vector<uint8_t> bytes = Graba(panel);

    SubInterfazMochila otro;
    ASSERT_EQ(Carga(otro, bytes), 0);
    EXPECT_TRUE(otro.IsConfigurada());
    EXPECT_EQ(otro.GetBicho(), &bicho);
    EXPECT_EQ(otro.GetIdentidad(), ALIADO_ESPIA);
    EXPECT_EQ(otro.GetEstadoGrabacion(), SubInterfazMochila::GRABACION_GRABANDO);
    EXPECT_EQ(otro.GetIndiceAccion(), 10);
    ASSERT_EQ(otro.GetListaItems()->size(), 3u);
    ASSERT_NE(otro.GetItemActual(), nullptr);
    EXPECT_STREQ(otro.GetItemActual()->GetNombre(), "IT_CUCHILLO_S");
    EXPECT_EQ(Graba(otro), bytes);

    SubInterfazMochila nunca;
    EXPECT_EQ(Graba(nunca), std::vector<uint8_t>{0});
}

TEST_F(SubInterfazMochilaTest, DamagedSavesFailLeavingAReleasedPanel)
{
    MundoGrabaCargaBichos mundo({&bicho}, nullptr);
    SubInterfazMochila panel;
    CargaEspia(panel);
    panel.PulsaElemento(Elemento("CUCHILLO"));
    const std::vector<uint8_t> buena = Graba(panel);
    // After the base (53 bytes): the recording state, then the character's name (4 + 6 bytes).
    const size_t base = 53, posGrabacion = base, posArma = base + 4 + 10;
    const size_t posIdentidad = posArma + 8, posAccion = posIdentidad + 4 + 4 + 1;
    const size_t posGiro = posAccion + 4, posInclinacion = posGiro + 4, posCuenta = posInclinacion + 4;
    const size_t posItems = posCuenta + 4 + 4 + 1;

    std::vector<std::vector<uint8_t>> malas;
    for (size_t n = 1; n < buena.size(); ++n) malas.emplace_back(buena.begin(), buena.begin() + n);
    auto conEntero = [&](size_t pos, int32_t valor) {
        std::vector<uint8_t> b = buena;
        std::memcpy(&b[pos], &valor, 4);
        malas.push_back(b);
    };
    conEntero(posGrabacion, 3);
    conEntero(posArma, 14);
    conEntero(posArma + 4, -2);
    conEntero(posIdentidad, 12);
    conEntero(posAccion, 93);
    conEntero(posGiro, 257);
    conEntero(posInclinacion, 40);
    conEntero(posCuenta, 76);
    conEntero(posItems, 1000000);
    conEntero(posItems + 4, 9999);  // no item has that key
    for (const std::vector<uint8_t>& m : malas) {
        SubInterfazMochila otro;
        CargaEspia(otro);
        EXPECT_NE(Carga(otro, m), 0) << m.size() << " bytes";
        EXPECT_FALSE(otro.IsConfigurada());
        EXPECT_TRUE(otro.GetListaItems()->empty());
        EXPECT_EQ(otro.GetItemActual(), nullptr);
    }
}

// Leaning out of a window, the character's state chooses the action: looking out (29), busy at
// the window (59, or its weapon's action with the weapons key); with neither, the plain walk.
// Away from the window the same state words do not give the window's actions.
TEST_F(SubInterfazMochilaTest, AtAWindowTheActionFollowsWhatTheCharacterDoesThere)
{
    SubInterfazMochila panel;
    CargaEspia(panel);
    Bicho ventana;
    ParametrosPersonaje* p = bicho.GetParametrosPersonaje();
    ASSERT_NE(p, nullptr);
    const struct {
        bool enVentana;
        uint32_t estado;
        int32_t accion;
    } casos[] = {{true, 0x1000u, 29}, {true, 0x100u, 59}, {true, 0x80000000u, 59}, {true, 0, 1}, {false, 0x1000u, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.enVentana << " " << std::hex << c.estado);
        p->ventanaAsomado = c.enVentana ? &ventana : nullptr;
        p->banderasEstado = c.estado;
        panel.Actualiza();
        EXPECT_EQ(panel.GetIndiceAccion(), c.accion);
    }
    p->ventanaAsomado = nullptr;
    p->banderasEstado = 0;
}

// The scenarios and camera moves the panels' environment answers, as a test sets them.
struct SeguimientoPrueba : EntornoPanelesSeleccion {
    int32_t activo = 0;
    bool paso = false;
    std::vector<std::string> hechos;
    int32_t GetEscenarioActivo() override { return activo; }
    bool GetPasoBicho(const Bicho*, int32_t& origen, int32_t& destino, bool& transfer) override
    {
        origen = 0;
        destino = 1;
        transfer = false;
        return paso;
    }
    void CamaraVaABicho(Bicho*) override { hechos.push_back("salta"); }
    void CamaraSigueBichoPorPaso(Bicho*) override { hechos.push_back("paso"); }
    void MuestraEscenario(int32_t e) override { hechos.push_back("muestra " + std::to_string(e)); }
};

// The character goes into another scenario while the active view shows the one it left: with its
// delayed scene-change mark the camera jumps to it after 27 ticks (the mark is cleared at once);
// crossing a window the camera turns through the passage on that tick. A character that left the
// scenario of the jump before it drops the jump.
TEST_F(SubInterfazMochilaTest, TheCameraFollowsTheCharacterIntoAnotherScenario)
{
    SeguimientoPrueba seguimiento;
    PonEntornoPanelesSeleccion(&seguimiento);
    for (int32_t caso = 0; caso < 3; ++caso) {
        SCOPED_TRACE(caso);
        bicho.SetEscenario(0);
        SubInterfazMochila panel;
        CargaEspia(panel);
        seguimiento.hechos.clear();
        seguimiento.activo = 0;
        seguimiento.paso = caso == 1;
        panel.Actualiza();
        bicho.SetEscenario(1);
        if (caso != 1) bicho.SetMarcaSeleccion(1);
        panel.Actualiza();
        if (caso == 1) {
            EXPECT_EQ(seguimiento.hechos, (std::vector<std::string>{"paso", "muestra 1"}));
            continue;
        }
        EXPECT_EQ(bicho.GetMarcaSeleccion(), 0);
        EXPECT_TRUE(seguimiento.hechos.empty());
        if (caso == 2) {
            bicho.SetEscenario(2);
            for (int32_t t = 0; t < 40; ++t) panel.Actualiza();
            EXPECT_TRUE(seguimiento.hechos.empty());
            continue;
        }
        for (int32_t t = 0; t < SubInterfazMochila::TICKS_SALTO; ++t) panel.Actualiza();
        EXPECT_TRUE(seguimiento.hechos.empty()) << "27 ticks wait";
        panel.Actualiza();
        EXPECT_EQ(seguimiento.hechos, (std::vector<std::string>{"salta", "muestra 1"}));
    }
    bicho.SetEscenario(0);
    PonEntornoPanelesSeleccion(nullptr);
}

}  // namespace
