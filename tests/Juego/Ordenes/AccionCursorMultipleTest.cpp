// The cursor actions of a multiple selection: the group walk in formation (who takes which slot,
// a move refused for all, the dog with its owner, groups larger than the formations), the group's
// right click, driving, and the group context action's doors, hiding places and walk.
#include "Juego/Ordenes/AccionCursorMultiple.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "../Geometria/EscenaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Ordenes/AccionCursorMultipleConduce.h"
#include "Juego/Ordenes/AccionCursorMultipleContextual.h"
#include "Juego/Ordenes/AccionCursorMultipleSubeBaja.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Ordenes/AccionCursorMultipleVeteAPunto.h"
#include "Juego/Ordenes/FormacionGrupo.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "Juego/Ordenes/ServiciosContextual.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "PanelesPrueba.h"
#include "comun/JuegoInstalado.h"
#include "comun/MovilidadTransitable.h"

namespace {

std::map<const Bicho*, MovilidadBicho>& Movilidades()
{
    static std::map<const Bicho*, MovilidadBicho> m;
    return m;
}

bool LeeMovilidadPrueba(const Bicho* b, MovilidadBicho& datos)
{
    auto it = Movilidades().find(b);
    if (it == Movilidades().end()) return false;
    datos = it->second;
    return true;
}

// The words the parts not built yet would publish, set by each test.
class ServiciosPrueba : public ServiciosAccionesCursor, public ServiciosContextual {
public:
    int32_t GetConduciendo(const Bicho* b) override { return conduce[b]; }
    bool IsInvulnerable() override { return invulnerable; }
    bool GetHabitaculo(const Bicho* b, HabitaculoCursor& h) override
    {
        auto it = habitaculos.find(b);
        if (it == habitaculos.end()) return false;
        h = it->second;
        return true;
    }
    bool GetEstadoAscensor(const Bicho* b, EstadoAscensorCursor& e) override
    {
        auto it = ascensores.find(b);
        if (it == ascensores.end()) return false;
        e = it->second;
        return true;
    }
    bool GetDatosObjeto(const Bicho* b, DatosObjetoCursor& d) override
    {
        auto it = datos.find(b);
        if (it == datos.end()) return false;
        d = it->second;
        return true;
    }
    std::map<const Bicho*, int32_t> conduce;
    std::map<const Bicho*, DatosObjetoCursor> datos;
    std::map<const Bicho*, HabitaculoCursor> habitaculos;
    std::map<const Bicho*, EstadoAscensorCursor> ascensores;
    bool invulnerable = false;
};

// Every character has data and may open every lock; sector doors publish their record.
class InteraccionPrueba : public ServiciosInteraccion {
public:
    bool GetDatosPersonaje(const Bicho*, DatosPersonajeInteraccion& d) override
    {
        d.palabraEstado = d.segundaPalabra = d.terceraPalabra = 0xFFFFFFFFu;
        d.habilidadesPaso = d.habilidadesVentana = 0xFFFFFFFFu;
        return true;
    }
    const DatosPuertaSector* GetDatosPuertaSector(const Bicho* b) override
    {
        auto it = sectores.find(b);
        return it != sectores.end() ? it->second : nullptr;
    }
    std::map<const Bicho*, const DatosPuertaSector*> sectores;
};

// A square field 400 on a side, walkable, at height 0, that every class of mover may cross.
class GrupoPrueba : public ::testing::Test {
protected:
    GrupoPrueba()
        : plantilla({{"COMANDO", &b[0]},
                     {"ESPIA", &b[1]},
                     {"RATERO", &b[2]},
                     {"FRANCOTIRADOR", &b[3]},
                     {"CONDUCTOR", &b[4]},
                     {"BRUNDO", &perro}})
    {}
    void SetUp() override
    {
        PonLeeMovilidadBicho(LeeMovilidadPrueba);
        PonServiciosAccionesCursor(&servicios);
        PonServiciosContextual(&servicios);
        PonServiciosInteraccion(&interaccion);
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 400, 400, 0);
        lista = prueba::CargaEscena(malla.Termina("CAMPO", {"Z"}));
        ASSERT_TRUE(lista);
        suelo = &prueba::Poligono(*lista->GetGeometria(0), 0);
        for (Bicho& x : b) Anda(x);
        Anda(perro);
        perro.SetParametrosPersonaje(&parametrosPerro);
        parametrosPerro.amo = &b[0];
    }
    void TearDown() override
    {
        PonLeeMovilidadBicho(nullptr);
        PonServiciosAccionesCursor(nullptr);
        PonServiciosContextual(nullptr);
        PonServiciosInteraccion(nullptr);
        Movilidades().clear();
        perro.SetParametrosPersonaje(nullptr);
    }
    void Anda(Bicho& x, int32_t tipo = FST_ANDANDO)
    {
        MovilidadBicho m;
        m.tieneMotor = true;
        m.codigoTipo = tipo;
        Movilidades()[&x] = m;
        x.SetEstadoFisico(tipo);
    }
    EventoRatonMundo Clic(float x, float y, int32_t tipo = 514)
    {
        EventoRatonMundo e;
        e.tipo = tipo;
        e.punto.PuntoMundo[0] = x;
        e.punto.PuntoMundo[1] = y;
        e.punto.PoligonoSuelo = suelo;
        return e;
    }
    // Where each character was sent, by the order it got.
    std::map<Bicho*, PosMundo> Destinos() const
    {
        std::map<Bicho*, PosMundo> d;
        for (const OrdenEnviada& e : panel.enviadas)
            if (const ParametrosPunto* p = e.orden.Get<ParametrosPunto>()) d[e.bicho] = p->pos;
        return d;
    }

    prueba::JuegoInstalado juego;
    prueba::MovilidadTransitable movilidad;
    ServiciosPrueba servicios;
    InteraccionPrueba interaccion;
    Bicho b[12];
    Bicho perro;
    ParametrosPersonaje parametrosPerro;
    PlantillaPrueba plantilla;
    PanelGrabador panel;
    std::unique_ptr<ListaGeometriasEscenario> lista;
    PoligonoMapa* suelo = nullptr;
    AccionCursorMultipleVeteAPunto andar;
};

TEST_F(GrupoPrueba, ThreeGoToTheirSlotsTheFarthestChoosingFirst)
{
    ASSERT_EQ(andar.InicializaFila(nullptr), 0);
    struct Caso {
        Vector3D desde[3];
        float esperadoX[3];  // the x each ends at, around 200
    } casos[] = {
        // Each takes the slot on its own side.
        {{{0, 200, 0}, {200, 250, 0}, {330, 200, 0}}, {168, 200, 232}},
        // Two on the left: the farther one chooses first and takes the left slot; the nearer one
        // is left the middle, though the left slot is nearer to it too.
        {{{0, 200, 0}, {150, 200, 0}, {260, 260, 0}}, {168, 200, 232}},
        // The same with the nearer one listed first: the choice follows distance, not order.
        {{{150, 200, 0}, {0, 200, 0}, {260, 260, 0}}, {200, 168, 232}},
    };
    for (const Caso& c : casos) {
        for (int i = 0; i < 3; ++i) b[i].PonPosicion(c.desde[i]);
        panel.enviadas.clear();
        andar.ProcesaRaton(Clic(200, 200, 520), {&b[0], &b[1], &b[2]});
        ASSERT_EQ(panel.enviadas.size(), 3u);
        std::map<Bicho*, PosMundo> d = Destinos();
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(d[&b[i]].x, c.esperadoX[i]) << i;
            EXPECT_FLOAT_EQ(d[&b[i]].y, 200.0f) << i;
            EXPECT_EQ(d[&b[i]].poligono, suelo);
        }
        for (const OrdenEnviada& e : panel.enviadas) {
            EXPECT_EQ(e.orden.tipo, V_VETE_A_PUNTO);
            EXPECT_EQ(e.orden.correr, 1);
        }
    }
    EXPECT_EQ(andar.GetCursor(Clic(200, 200).punto, {}), 0);
}

TEST_F(GrupoPrueba, OneWhoCannotReachThePointCancelsTheMove)
{
    ASSERT_EQ(andar.InicializaFila(nullptr), 0);
    for (int i = 0; i < 3; ++i) b[i].PonPosicion({float(50 * i), 50, 0});
    Anda(b[1], FST_BUCEANDO);  // a diver: no water anywhere
    andar.ProcesaRaton(Clic(200, 200), {&b[0], &b[1], &b[2]});
    EXPECT_TRUE(panel.enviadas.empty());
    // Without it the others go.
    andar.ProcesaRaton(Clic(200, 200), {&b[0], &b[2]});
    EXPECT_EQ(panel.enviadas.size(), 2u);
    // Without a floor polygon nobody moves.
    panel.enviadas.clear();
    EventoRatonMundo fuera = Clic(200, 200);
    fuera.punto.PoligonoSuelo = nullptr;
    andar.ProcesaRaton(fuera, {&b[0], &b[2]});
    EXPECT_TRUE(panel.enviadas.empty());
}

TEST_F(GrupoPrueba, TheDogGoesOnlyWithItsOwner)
{
    ASSERT_EQ(andar.InicializaFila(nullptr), 0);
    perro.PonPosicion({10, 10, 0});
    b[0].PonPosicion({20, 10, 0});
    b[1].PonPosicion({30, 10, 0});
    andar.ProcesaRaton(Clic(200, 200), {&perro, &b[1]});
    ASSERT_EQ(panel.enviadas.size(), 1u);
    EXPECT_EQ(panel.enviadas[0].bicho, &b[1]);
    panel.enviadas.clear();
    andar.ProcesaRaton(Clic(200, 200), {&perro, &b[0], &b[1]});
    EXPECT_EQ(Destinos().count(&perro), 1u);
    // The right click stops the dog on the same terms.
    panel.enviadas.clear();
    andar.ProcesaRaton(Clic(200, 200, 518), {&perro, &b[1]});
    ASSERT_EQ(panel.enviadas.size(), 1u);
    EXPECT_EQ(panel.enviadas[0].bicho, &b[1]);
}

// Each character gets only its own order: after one that leaves its ambush post, the next one is
// told to stop, not to leave a post.
TEST_F(GrupoPrueba, TheRightClickGivesEachItsOwnOrder)
{
    ASSERT_EQ(andar.InicializaFila(nullptr), 0);
    b[0].SetEstado(PALABRA_ENTIDAD, 0x80000);
    andar.ProcesaRaton(Clic(200, 200, 518), {&b[0], &b[1], &b[2]});
    ASSERT_EQ(panel.enviadas.size(), 3u);
    EXPECT_EQ(panel.enviadas[0].orden.tipo, V_DESAPOSTATE);
    EXPECT_EQ(panel.enviadas[1].orden.tipo, V_DEJA_DE_IR);
    EXPECT_EQ(panel.enviadas[2].orden.tipo, V_DEJA_DE_IR);
    for (const OrdenEnviada& e : panel.enviadas) EXPECT_EQ(e.orden.GetTipoParametros(), 0);

    // Driving: a squad member in a vehicle that is no car gets nothing, not its neighbour's order.
    AccionCursorMultipleConduce conduce;
    const int32_t p[] = {13, 28, 29, 1, 0};
    ASSERT_EQ(conduce.InicializaFila(p), 0);
    Bicho coche, barca;
    coche.PonTipoCompor(23);
    barca.PonTipoCompor(1);
    b[0].PonVehiculo(&coche);
    b[1].PonVehiculo(&barca);
    panel.enviadas.clear();
    conduce.ProcesaRaton(Clic(100, 100), {&b[0], &b[1], &b[2]});
    ASSERT_EQ(panel.enviadas.size(), 2u);
    EXPECT_EQ(panel.enviadas[0].orden.tipo, V_CONDUCE_A_PUNTO);
    EXPECT_EQ(panel.enviadas[1].bicho, &b[2]);
    EXPECT_EQ(panel.enviadas[1].orden.tipo, V_VETE_A_PUNTO);
    panel.enviadas.clear();
    conduce.ProcesaRaton(Clic(100, 100, 518), {&b[0], &b[1], &b[2]});
    ASSERT_EQ(Tipos(panel), (std::vector<int32_t>{V_DEJA_DE_CONDUCIR, V_DEJA_DE_CONDUCIR, V_DEJA_DE_IR}));
    b[0].PonVehiculo(nullptr);
    b[1].PonVehiculo(nullptr);
}

TEST_F(GrupoPrueba, LargeGroupsTakeTheTenSlotsAndPlaceTheirFirstTen)
{
    // The formations, by size: slot counts, the three of the edge case and the tenth slot chosen.
    EXPECT_EQ(NUM_HUECOS_FORMACION, 55);
    EXPECT_EQ(HuecosFormacion[3].dx, -32);
    EXPECT_EQ(HuecosFormacion[5].dx, 32);
    const HuecoFormacion& decimo = HuecosFormacion[54];
    EXPECT_EQ(decimo.dx, -40);
    EXPECT_EQ(decimo.dy, 0);
    // Formation 7 repeats (0, 20) as written.
    EXPECT_EQ(HuecosFormacion[21 + 6].dy, 20);

    std::vector<Bicho*> seleccion;
    for (int i = 0; i < 12; ++i) {
        b[i].PonPosicion({float(10 + 30 * i), 20, 0});
        seleccion.push_back(&b[i]);
    }
    std::vector<DestinoFormacion> destinos;
    ASSERT_TRUE(CalculaFormacion(seleccion, {200, 200, 0, suelo}, destinos));
    ASSERT_EQ(destinos.size(), 10u);
    std::vector<bool> huecos(10, false);
    for (const DestinoFormacion& d : destinos) {
        EXPECT_LT(d.bicho, &b[10]) << "only the first ten";
        ASSERT_GE(d.hueco, 0);
        ASSERT_LT(d.hueco, 10);
        EXPECT_FALSE(huecos[size_t(d.hueco)]) << "each slot once";
        huecos[size_t(d.hueco)] = true;
    }
    // The same through the action: ten orders.
    ASSERT_EQ(andar.InicializaFila(nullptr), 0);
    andar.ProcesaRaton(Clic(200, 200), seleccion);
    EXPECT_EQ(panel.enviadas.size(), 10u);
}

// ---- The group context action ----

class GrupoContextualPrueba : public GrupoPrueba {
protected:
    void SetUp() override
    {
        GrupoPrueba::SetUp();
        const int32_t p[] = {1, 1, 0, 20, 21, 1};
        ASSERT_EQ(contextual.InicializaFila(p), 0);
        for (int i = 0; i < 3; ++i) {
            b[i].SetParametrosPersonaje(&parametros[i]);
            parametros[i].accionesPosibles3 = 0x4;  // doors
        }
    }
    void TearDown() override
    {
        for (int i = 0; i < 3; ++i) b[i].SetParametrosPersonaje(nullptr);
        GrupoPrueba::TearDown();
    }
    EventoRatonMundo ClicEn(Bicho& objetivo)
    {
        EventoRatonMundo e = Clic(objetivo.GetPosicion().x, objetivo.GetPosicion().y);
        e.punto.BichoCursor = &objetivo;
        return e;
    }
    AccionCursorMultipleContextual contextual;
    ParametrosPersonaje parametros[3];
};

TEST_F(GrupoContextualPrueba, APlainDoorIsPassedByAllALockedOneByNone)
{
    Bicho puerta;
    DatosPuerta datos;
    datos.inutilizada = 0;
    puerta.SetTipoCompor(TIPO_COMPOR_PUERTA, &datos);
    puerta.PonPosicion({100, 100, 0});
    puerta.SetEstado(PALABRA_COMPOR_2, 0x4);
    const SeleccionBichos grupo{&b[0], &b[1], &b[2]};
    ASSERT_TRUE(contextual.IsValidoSobreBicho(&puerta, grupo));
    EXPECT_EQ(contextual.GetCursor(ClicEn(puerta).punto, grupo), 60);
    contextual.ProcesaRaton(ClicEn(puerta), grupo);
    ASSERT_EQ(panel.enviadas.size(), 3u);
    for (const OrdenEnviada& e : panel.enviadas) {
        EXPECT_EQ(e.orden.tipo, V_USA_TRANSFER);
        EXPECT_EQ(e.orden.Get<ParametrosBicho>()->bicho, &puerta);
    }
    // Padlocked: the padlock cursor, and no order.
    datos.candada = 1;
    panel.enviadas.clear();
    EXPECT_EQ(contextual.GetCursor(ClicEn(puerta).punto, grupo), 104);
    contextual.ProcesaRaton(ClicEn(puerta), grupo);
    EXPECT_TRUE(panel.enviadas.empty());
    // An invulnerability switch passes it.
    servicios.invulnerable = true;
    contextual.ProcesaRaton(ClicEn(puerta), grupo);
    EXPECT_EQ(panel.enviadas.size(), 3u);
    servicios.invulnerable = false;
}

TEST_F(GrupoContextualPrueba, AHidingPlaceTakesAsManyAsItHasRoomFor)
{
    Bicho escondite;
    escondite.PonTipoCompor(51);
    escondite.PonPosicion({300, 300, 0});
    escondite.SetEstado(PALABRA_COMPOR_2, 0x4);
    DatosObjetoCursor d;
    d.capacidad = 3;
    d.ocupantes = 1;
    servicios.datos[&escondite] = d;
    const SeleccionBichos grupo{&b[0], &b[1], &b[2]};
    EXPECT_EQ(contextual.GetCursor(ClicEn(escondite).punto, grupo), 113);
    contextual.ProcesaRaton(ClicEn(escondite), grupo);
    ASSERT_EQ(panel.enviadas.size(), 2u);
    EXPECT_EQ(panel.enviadas[0].bicho, &b[0]);
    EXPECT_EQ(panel.enviadas[1].bicho, &b[1]);
    EXPECT_EQ(panel.enviadas[0].orden.tipo, V_ESCONDETE);
}

TEST_F(GrupoContextualPrueba, TheFloorWalksTheSquadAndTheRightClickStopsIt)
{
    for (int i = 0; i < 3; ++i) b[i].PonPosicion({float(100 * i), 50, 0});
    contextual.ProcesaRaton(Clic(200, 200), {&b[0], &b[1], &b[2]});
    EXPECT_EQ(Destinos().size(), 3u);
    panel.enviadas.clear();
    Bicho coche;
    b[2].PonVehiculo(&coche);
    contextual.ProcesaRaton(Clic(200, 200, 518), {&b[0], &b[1], &b[2]});
    EXPECT_EQ(panel.enviadas.size(), 2u) << "those in a vehicle are not told to stop walking";
    b[2].PonVehiculo(nullptr);
    EXPECT_TRUE(contextual.IsCancelable());
}

TEST_F(GrupoContextualPrueba, ASectorDoorIsOpenedByTheNearestSquadMemberOnly)
{
    Bicho puerta, coche;
    DatosPuertaSector datos;
    puerta.PonTipoCompor(52);
    puerta.PonPosicion({100, 100, 0});
    interaccion.sectores[&puerta] = &datos;
    puerta.SetEstado(PALABRA_COMPOR_2, 0x4);
    b[0].PonPosicion({300, 300, 0});
    b[1].PonPosicion({120, 100, 0});  // the nearest, but in a vehicle
    b[2].PonPosicion({150, 150, 0});
    b[1].PonVehiculo(&coche);
    const SeleccionBichos grupo{&b[0], &b[1], &b[2]};
    contextual.ProcesaRaton(ClicEn(puerta), grupo);
    ASSERT_EQ(panel.enviadas.size(), 1u);
    EXPECT_EQ(panel.enviadas[0].bicho, &b[2]);
    EXPECT_EQ(panel.enviadas[0].orden.tipo, V_ABRE_CIERRA_PUERTA_INTERIOR);
    // A padlocked one opens for nobody, and shows its padlock.
    datos.candada = 1;
    panel.enviadas.clear();
    contextual.ProcesaRaton(ClicEn(puerta), grupo);
    EXPECT_TRUE(panel.enviadas.empty());
    EXPECT_EQ(contextual.GetCursor(ClicEn(puerta).punto, grupo), 104);
    b[1].PonVehiculo(nullptr);
}

// The lift goes up when the pointer is at or above its place on screen, down below it; a stop
// of the lift forces the way.
TEST_F(GrupoPrueba, TheLiftGoesTheWayThePointerShows)
{
    AccionCursorMultipleSubeBaja subeBaja;
    ASSERT_EQ(subeBaja.InicializaFila(nullptr), 0);
    Bicho ascensor;
    ascensor.PonPosicion({100, 100, 50});
    HabitaculoCursor h;
    h.tipo = HABITACULO_ASCENSOR;
    servicios.habitaculos[&ascensor] = h;
    servicios.ascensores[&ascensor] = EstadoAscensorCursor{false, true, true};
    b[0].PonVehiculo(&ascensor);
    b[0].SetEstadoFisico(7);
    b[1].SetEstadoFisico(2);  // on a ladder
    GETransformacion vista;
    const float posicion[3] = {100, 100, 50};
    float pantalla[2] = {};
    vista.Proyecta(pantalla, posicion);
    struct Caso {
        float dy;  // the pointer's screen y from the lift's
        EstadoAscensorCursor paradas;
        int32_t cursor;
        std::vector<int32_t> ordenes;
    } casos[] = {
        {-10, {false, true, true}, 110, {V_SUBE_ASCENSOR, V_SUBE_ESCALA}},
        {+10, {false, true, true}, 111, {V_BAJA_ASCENSOR, V_BAJA_ESCALA}},
        {+10, {false, true, false}, 110, {V_SUBE_ASCENSOR, V_SUBE_ESCALA}},
        {-10, {false, false, true}, 111, {V_BAJA_ASCENSOR, V_BAJA_ESCALA}},
        {-10, {true, true, true}, 0, {V_SUBE_ASCENSOR, V_SUBE_ESCALA}},
    };
    for (const Caso& c : casos) {
        servicios.ascensores[&ascensor] = c.paradas;
        EventoRatonMundo e = Clic(100, 100);
        e.punto.Transformacion = &vista;
        e.punto.PuntoPlano[0] = pantalla[0];
        e.punto.PuntoPlano[1] = pantalla[1] + c.dy;
        panel.enviadas.clear();
        EXPECT_EQ(subeBaja.GetCursor(e.punto, {&b[0], &b[1], &b[2]}), c.cursor) << c.dy;
        subeBaja.ProcesaRaton(e, {&b[0], &b[1], &b[2]});
        EXPECT_EQ(Tipos(panel), c.ordenes) << c.dy;
    }
    panel.enviadas.clear();
    subeBaja.ProcesaRaton(Clic(100, 100, 518), {&b[0], &b[1]});
    ASSERT_EQ(panel.enviadas.size(), 1u);
    EXPECT_EQ(panel.enviadas[0].orden.tipo, V_PAUSA_ESCALADA);
    EXPECT_EQ(panel.enviadas[0].bicho, nullptr) << "to the whole selection at once";
    b[0].PonVehiculo(nullptr);
}

// The group actions are made in the group table.
TEST(TablaAccionesAuxiliares, EveryGroupActionIsMade)
{
    ASSERT_EQ(CreaAccionesAuxiliares(), 0);
    for (int32_t i = 1; i < NUM_ACCIONES_AUXILIARES; ++i) EXPECT_NE(GetAccionAuxiliar(i), nullptr) << i;
    EXPECT_NE(dynamic_cast<AccionCursorMultipleContextual*>(GetAccionAuxiliar(2)), nullptr);
    LiberaAccionesAuxiliares();
}

}  // namespace
