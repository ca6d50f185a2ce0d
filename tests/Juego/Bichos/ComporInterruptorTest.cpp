// The switch: its kinds, what a throw or a mission event changes (and that nothing answering
// changes nothing), siblings that follow without switching their own wiring, a view borrowed from
// a sibling, a switch wired only to beacons, searchlights and a vent that never changes, and its
// saved block on the demo's switch with names found in the world, and the inset view the examine
// action asks of it.
#include "Juego/Bichos/ComporInterruptor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../comun/GrabaEnMemoria.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "comun/EscenaDemo.h"
#include "data/FicheroDatos.h"

namespace {

// A wired entity that notes the events it hears and, when it accepts, sets the accepted byte.
class Receptor : public Compor {
public:
    explicit Receptor(bool acepta) : acepta(acepta) {}
    void RecibeEvento(int32_t codigo, void* p) override
    {
        eventos.push_back(codigo);
        if (acepta && p != nullptr && (codigo == 226 || codigo == 227)) *static_cast<uint8_t*>(p) = 1;
    }
    bool acepta;
    std::vector<int32_t> eventos;
};

struct Cableado {
    Bicho bicho;
    Receptor* receptor;
    explicit Cableado(bool acepta) : receptor(new Receptor(acepta)) { bicho.PonCompor(receptor); }
};

// A switch made from its node text and bound to its own bicho.
struct Interruptor {
    FicheroDatosTexto fichero;
    Bicho bicho;
    ComporInterruptor* compor = new ComporInterruptor;
    int32_t resultado = 1;
    explicit Interruptor(const std::string& texto = "[ .X 0 ]")
    {
        bicho.PonCompor(compor);
        if (fichero.LeeTexto(texto.c_str(), nullptr) != 0) return;
        resultado = compor->Inicializa(fichero.GetRaiz());
        if (resultado == 0) resultado = compor->SetDueno(&bicho);
    }
    void Usa() { bicho.RecibeEvento(ComporInterruptor::EVENTO_USADO, nullptr); }
    void Mision(uint32_t id) { bicho.RecibeEvento(ComporInterruptor::EVENTO_MISION, &id); }
    int32_t Encendido() const { return compor->datos.encendido; }
};

uint32_t Id(const char* t)
{
    return uint32_t(t[0]) << 24 | uint32_t(t[1]) << 16 | uint32_t(t[2]) << 8 | uint32_t(t[3]);
}

TEST(ComporInterruptor, KindsStateViewAndEventsAreReadFromItsNode)
{
    struct Caso {
        const char* nombre;
        const char* texto;
        uint32_t tipo;
    };
    const Caso casos[] = {
        {"a lever in lower case", "[ .TIPO_INTERRUPTOR palanca ]", INTERRUPTOR_PALANCA},
        {"a wheel", "[ .TIPO_INTERRUPTOR RUEDA ]", INTERRUPTOR_RUEDA},
        {"a name outside the table", "[ .TIPO_INTERRUPTOR BOTON ]", INTERRUPTOR_NULO},
        {"no kind", "[ .X 0 ]", INTERRUPTOR_GENERICO},
    };
    for (const Caso& c : casos) {
        Interruptor i(c.texto);
        ASSERT_EQ(i.resultado, 0) << c.nombre;
        EXPECT_EQ(i.compor->datos.mascara, c.tipo) << c.nombre;
        EXPECT_EQ(i.bicho.GetTipoCompor(), TPB_INTERRUPTOR) << c.nombre;
        EXPECT_EQ(i.bicho.GetDatosTipo(), &i.compor->datos) << c.nombre;
        EXPECT_NE(i.bicho.GetEstado(PALABRA_COMPOR_2) & MASCARA_B_INTERRUPTOR, 0u) << c.nombre;
        EXPECT_EQ(i.bicho.GetEstado(PALABRA_COMPOR_1) & MASCARA_A_INTERRUPTOR_EXAMINABLE, 0u) << c.nombre;
    }
    Interruptor i(
        "[ .ENCENDIDO 1 .TIEMPOVISUALIZACIONLARGO 1 .POSCAMARA [ .XYZ ( 10 20 30 ) ] .NIVELZOOM 2 "
        ".ANGGIRO 90 .EVENTO_AL_ACTIVARSE ENCENDIDA .EVENTOS_ACTIVADORES ( AAAA BBBB ) "
        ".EVENTOS_DESACTIVADORES ( BBBB ) .TOKENS_HERMANOS ( UnNombreMuchoMasLargoQueTreintaYUnCaracteres ) ]");
    ASSERT_EQ(i.resultado, 0);
    EXPECT_EQ(i.Encendido(), 1);
    EXPECT_EQ(i.compor->datos.vistaLarga, 1);
    EXPECT_NE(i.compor->datos.flags & INTERRUPTOR_CON_VISTA, 0u);
    EXPECT_NE(i.bicho.GetEstado(PALABRA_COMPOR_1) & MASCARA_A_INTERRUPTOR_EXAMINABLE, 0u);
    EXPECT_FLOAT_EQ(i.compor->datos.vista.posicion.y, 20.0f);
    EXPECT_FLOAT_EQ(i.compor->datos.vista.zoom, 2.0f);
    EXPECT_EQ(i.compor->datos.vista.giro, 0x40000000u);
    EXPECT_EQ(i.compor->eventoAlActivarse, Id("ENCE"));
    EXPECT_EQ(i.compor->eventoAlDesactivarse, 0u);
    EXPECT_EQ(i.compor->eventosActivadores, (std::vector<uint32_t>{Id("AAAA"), Id("BBBB")}));
    ASSERT_EQ(i.compor->nombresHermanos.size(), 1u);
    EXPECT_EQ(i.compor->nombresHermanos[0].size(), ComporInterruptor::TAM_NOMBRE);
}

// Each case wires the switch, throws it (or sends a mission event) and ticks once: the state after,
// and the events each wired entity heard.
TEST(ComporInterruptor, AThrowSwitchesWhatIsWiredAndFlipsOnlyWhenSomethingAnswers)
{
    struct Caso {
        const char* nombre;
        const char* texto;
        int32_t activablesQueAceptan;
        int32_t activablesQueNo;
        int32_t electrificados;
        uint32_t mision;  // 0: thrown by a character
        int32_t esperado;
        std::vector<int32_t> oidoActivable;
        std::vector<int32_t> oidoElectrificado;
    };
    const Caso casos[] = {
        {"nothing answers: no toggle", "[ .X 0 ]", 0, 1, 0, 0, 0, {227}, {}},
        {"a light that accepts: on", "[ .X 0 ]", 1, 1, 0, 0, 1, {227}, {}},
        {"a switch on turns its lights off", "[ .ENCENDIDO 1 ]", 1, 0, 0, 0, 0, {226}, {}},
        {"a powered entity always answers", "[ .X 0 ]", 0, 1, 1, 0, 1, {227}, {159}},
        {"power cut when on", "[ .ENCENDIDO 1 ]", 0, 0, 1, 0, 0, {}, {158}},
        {"an event of both lists turns it on",
         "[ .EVENTOS_ACTIVADORES ( AAAA ) .EVENTOS_DESACTIVADORES ( AAAA ) ]",
         1,
         0,
         0,
         Id("AAAA"),
         1,
         {227},
         {}},
        {"an event of both lists turns it off",
         "[ .ENCENDIDO 1 .EVENTOS_ACTIVADORES ( AAAA ) .EVENTOS_DESACTIVADORES ( AAAA ) ]",
         1,
         0,
         0,
         Id("AAAA"),
         0,
         {226},
         {}},
        {"an activating event does nothing while on",
         "[ .ENCENDIDO 1 .EVENTOS_ACTIVADORES ( AAAA ) ]",
         1,
         0,
         0,
         Id("AAAA"),
         1,
         {},
         {}},
        {"an event of no list does nothing", "[ .EVENTOS_ACTIVADORES ( AAAA ) ]", 1, 0, 0, Id("BBBB"), 0, {}, {}},
    };
    for (const Caso& c : casos) {
        Interruptor i(c.texto);
        ASSERT_EQ(i.resultado, 0) << c.nombre;
        std::vector<std::unique_ptr<Cableado>> activables, electrificados;
        for (int32_t k = 0; k < c.activablesQueAceptan + c.activablesQueNo; ++k) {
            activables.push_back(std::make_unique<Cableado>(k < c.activablesQueAceptan));
            i.compor->activables.push_back(&activables.back()->bicho);
        }
        for (int32_t k = 0; k < c.electrificados; ++k) {
            electrificados.push_back(std::make_unique<Cableado>(false));
            i.compor->electrificados.push_back(&electrificados.back()->bicho);
        }
        if (c.mision != 0)
            i.Mision(c.mision);
        else
            i.Usa();
        i.compor->Actualiza();
        EXPECT_EQ(i.Encendido(), c.esperado) << c.nombre;
        EXPECT_EQ(i.compor->datos.flags & INTERRUPTOR_PIDE_CAMBIO, 0u) << c.nombre << ": the request is gone";
        for (const auto& a : activables) EXPECT_EQ(a->receptor->eventos, c.oidoActivable) << c.nombre;
        for (const auto& e : electrificados) EXPECT_EQ(e->receptor->eventos, c.oidoElectrificado) << c.nombre;
    }
}

TEST(ComporInterruptor, AToggleNobodyAnsweredIsTriedAgainOnTheNextUse)
{
    Interruptor i;
    Cableado luz(false);
    i.compor->activables.push_back(&luz.bicho);
    i.Usa();
    i.compor->Actualiza();
    EXPECT_EQ(i.Encendido(), 0);
    i.compor->Actualiza();
    EXPECT_EQ(luz.receptor->eventos.size(), 1u) << "a toggle consumed leaves nothing to retry by itself";
    luz.receptor->acepta = true;
    i.Usa();
    i.compor->Actualiza();
    EXPECT_EQ(i.Encendido(), 1);
}

// Alarm beacons and searchlights never set the accepted byte, and neither does a receiver that
// does not act (the vent here): a switch wired only to them stands as it is.
TEST(ComporInterruptor, ASwitchWiredOnlyToBeaconsSearchlightsAndAVentNeverChanges)
{
    Interruptor i;
    Bicho baliza, foco;
    baliza.PonCompor(new ComporLuzAlarma);
    foco.PonCompor(new ComporBombillaMovil);
    Cableado vapor(false);
    i.compor->activables = {&baliza, &foco, &vapor.bicho};
    for (int32_t k = 0; k < 3; ++k) {
        i.Usa();
        i.compor->Actualiza();
        EXPECT_EQ(i.Encendido(), 0) << k;
    }
    EXPECT_EQ(vapor.receptor->eventos, (std::vector<int32_t>{227, 227, 227}));
}

TEST(ComporInterruptor, ASiblingFollowsOnItsNextTickWithoutSwitchingItsOwnWiring)
{
    Interruptor a, b;
    Cableado luzA(true), luzB(true);
    a.compor->activables.push_back(&luzA.bicho);
    b.compor->activables.push_back(&luzB.bicho);
    a.compor->hermanos.push_back(&b.bicho);
    b.compor->hermanos.push_back(&a.bicho);
    a.Usa();
    a.compor->Actualiza();
    EXPECT_EQ(a.Encendido(), 1);
    EXPECT_EQ(b.Encendido(), 0) << "the sibling waits for its own tick";
    EXPECT_NE(b.compor->datos.flags & INTERRUPTOR_HERMANO_ENCIENDE, 0u);
    b.compor->Actualiza();
    EXPECT_EQ(b.Encendido(), 1);
    EXPECT_EQ(b.compor->datos.flags, 0u);
    EXPECT_TRUE(luzB.receptor->eventos.empty()) << "a follower sends nothing to its own lights";
    EXPECT_EQ(a.compor->datos.flags, 0u) << "a sibling already in the state is told nothing";

    // Both sibling requests at once: on first, off on the next tick.
    b.bicho.RecibeEvento(ComporInterruptor::EVENTO_HERMANO_APAGADO, nullptr);
    b.bicho.RecibeEvento(ComporInterruptor::EVENTO_HERMANO_ENCENDIDO, nullptr);
    b.compor->Actualiza();
    EXPECT_EQ(b.Encendido(), 1);
    b.compor->Actualiza();
    EXPECT_EQ(b.Encendido(), 0);
    EXPECT_NE(a.compor->datos.flags & INTERRUPTOR_HERMANO_APAGA, 0u);
}

TEST(ComporInterruptor, ASwitchWithoutViewBorrowsTheFirstSiblingViewOnAFloor)
{
    PoligonoMapa suelo;
    Interruptor sinSuelo("[ .POSCAMARA [ .XYZ ( 1 2 3 ) ] ]");
    Interruptor conVista("[ .TIEMPOVISUALIZACIONLARGO 1 .POSCAMARA [ .XYZ ( 5 6 7 ) ] .NIVELZOOM 3 .ANGINCL 45 ]");
    conVista.compor->datos.vista.posicion.poligono = &suelo;
    Interruptor i;
    i.compor->hermanos = {&sinSuelo.bicho, &conVista.bicho};
    i.compor->PostActualiza();
    EXPECT_NE(i.compor->datos.flags & INTERRUPTOR_CON_VISTA, 0u);
    EXPECT_NE(i.bicho.GetEstado(PALABRA_COMPOR_1) & MASCARA_A_INTERRUPTOR_EXAMINABLE, 0u);
    EXPECT_EQ(i.compor->datos.vista.posicion.poligono, &suelo);
    EXPECT_FLOAT_EQ(i.compor->datos.vista.posicion.x, 5.0f);
    EXPECT_FLOAT_EQ(i.compor->datos.vista.zoom, 3.0f);
    EXPECT_EQ(i.compor->datos.vista.inclinacion, 0x20000000u);
    EXPECT_EQ(i.compor->datos.vistaLarga, 1);
    EXPECT_EQ(GetVistaDispositivo(&i.bicho), &i.compor->datos.vista);
    Interruptor solo;
    solo.compor->PostActualiza();
    EXPECT_EQ(GetVistaDispositivo(&solo.bicho), nullptr) << "a switch with no view names none";
}

// On the demo's switch: names found in the world (a missing one dropped), a pending request and a
// sibling request, both event lists; saved and loaded, everything is back and the bytes agree.
TEST(ComporInterruptor, ASaveKeepsStateListsViewRequestsAndEvents)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* interruptor = m.BuscaBicho("Interruptor");
    ASSERT_NE(interruptor, nullptr);
    FicheroDatosTexto fichero;
    ASSERT_EQ(
        fichero.LeeTexto("[ .ENCENDIDO 1 .TBICHOSACTIVABLES ( Telefono NoExiste ) .TBICHOSELECTRIFICADOS ( Radio ) "
                         ".TOKENS_HERMANOS ( CajaFuerte ) .POSCAMARA [ .XYZ ( 1 2 3 ) ] .ANGGIRO 30 "
                         ".EVENTO_AL_DESACTIVARSE APAG .EVENTOS_ACTIVADORES ( AAAA ) "
                         ".EVENTOS_DESACTIVADORES ( BBBB CCCC ) ]",
                         nullptr),
        0);
    auto* compor = new ComporInterruptor;
    interruptor->PonCompor(compor);
    ASSERT_EQ(compor->Inicializa(fichero.GetRaiz()), 0);
    ASSERT_EQ(compor->SetDueno(interruptor), 0);
    compor->PostActualiza();
    EXPECT_EQ(compor->activables, (std::vector<Bicho*>{m.BuscaBicho("Telefono")}));
    EXPECT_EQ(compor->electrificados, (std::vector<Bicho*>{m.BuscaBicho("Radio")}));
    EXPECT_EQ(compor->hermanos, (std::vector<Bicho*>{m.BuscaBicho("CajaFuerte")}));
    EXPECT_TRUE(compor->nombresActivables.empty());
    // The examine action's inset view: the switch's own, for the commando the player commands.
    ServiciosPersonajes& personajes = GetServiciosPersonajes();
    Bicho* comando = m.BuscaBicho("Comando");
    EXPECT_GE(personajes.PideVistaInterruptor(comando, interruptor), 0);
    EXPECT_EQ(personajes.PideVistaInterruptor(comando, m.BuscaBicho("Telefono")), -1) << "no switch";
    EXPECT_EQ(personajes.PideVistaInterruptor(nullptr, interruptor), -1);

    compor->RecibeEvento(ComporInterruptor::EVENTO_USADO, nullptr);
    compor->RecibeEvento(ComporInterruptor::EVENTO_HERMANO_APAGADO, nullptr);

    // References go by name through the world's hook, as in a saved game.
    GanchoGrabaMundo gancho{m};
    GanchoGrabaMundo::Instalado instalado{gancho};
    const auto graba = [](ComporInterruptor& c) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.Serializa(d, f); });
    };
    const std::vector<uint8_t> bytes = graba(*compor);
    ComporInterruptor cargado;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(cargado.GetDueno(), interruptor);
    EXPECT_EQ(cargado.datos.encendido, 1);
    EXPECT_EQ(cargado.datos.mascara, INTERRUPTOR_GENERICO);
    EXPECT_EQ(cargado.datos.flags, compor->datos.flags);
    EXPECT_EQ(cargado.datos.vista.tipo, 1);
    EXPECT_EQ(cargado.datos.vista.giro, compor->datos.vista.giro);
    EXPECT_EQ(cargado.activables, compor->activables);
    EXPECT_EQ(cargado.electrificados, compor->electrificados);
    EXPECT_EQ(cargado.hermanos, compor->hermanos);
    EXPECT_EQ(cargado.eventosActivadores, compor->eventosActivadores);
    EXPECT_EQ(cargado.eventosDesactivadores, compor->eventosDesactivadores);
    EXPECT_EQ(cargado.eventoAlDesactivarse, Id("APAG"));
    EXPECT_EQ(graba(cargado), bytes);

    // Every shorter save is refused and leaves the switch released.
    for (size_t n = 0; n < bytes.size(); n += 7) {
        ComporInterruptor corto;
        const std::vector<uint8_t> parte(bytes.begin(), bytes.begin() + long(n));
        EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return corto.Serializa(d, f); }, parte), 0) << n;
        EXPECT_FALSE(corto.IsInicializado()) << n;
    }
}

}  // namespace
