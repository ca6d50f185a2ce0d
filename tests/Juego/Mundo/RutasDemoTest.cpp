// Routes over the demo map through the route search the game's installer puts in place: the
// stored legs of a route for each kind of leg the map offers.
#include <cmath>
#include <functional>
#include <vector>

#include "Juego/Motores/PathTool.h"
#include "Juego/Bichos/ComporRampa.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Comun/FlagsMovimiento.h"
#include "Juego/Intendencia/CambiosSectores.h"
#include "Juego/Mision/PartesMision.h"
#include "Juego/Mapa/DatosValla.h"
#include "Juego/Mundo/GestoresMundo.h"
#include "Juego/Mundo/MovimientoMundo.h"
#include "Juego/Mundo/CargaMundoMision.h"
#include "Juego/Mundo/MundoCargaPrueba.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Navegacion/ResultadoRuta.h"
#include "base/GeometriaEscenarioInterfaz.h"
#include "comun/JuegoInstalado.h"
#include "formatos/GeometriaDemo.h"

namespace {

using namespace prueba_mundo;

struct Tramo {
    int32_t escenario, poligono, tipo;
    bool operator==(const Tramo&) const = default;
};

void PrintTo(const Tramo& t, std::ostream* os)
{
    *os << "{" << t.escenario << ", " << t.poligono << ", " << t.tipo << "}";
}

class RutasDemo : public EntornoMundo {
protected:
    void SetUp() override
    {
        EntornoMundo::SetUp();
        ASSERT_EQ(CargaDemoComoJuego(), 0);
    }
    // The floor under a point a unit above it.
    PoligonoMapa* Suelo(int32_t escenario, Vector3D p) const
    {
        return mundo->GetGeometriaEscenario(escenario)->GetPoligonoBajoPunto(p.x, p.y, p.z + 1);
    }
    // The route search from one point to another of a scene, the failure memory forgotten first;
    // 0 when a route was found.
    int32_t Busca(int32_t escenario, Vector3D desde, Vector3D hasta, int32_t clase, uint32_t capacidades)
    {
        auto* movimiento = dynamic_cast<MovimientoMundo*>(g_InterfazMovimiento);
        EXPECT_NE(movimiento, nullptr);
        PoligonoMapa* inicio = Suelo(escenario, desde);
        PoligonoMapa* fin = Suelo(escenario, hasta);
        EXPECT_TRUE(inicio && fin);
        if (!movimiento || !inicio || !fin) return -1;
        movimiento->GetBuscador().ReiniciaContadores();
        return g_InterfazMovimiento->CompruebaMovimiento(&bicho, inicio, desde, hasta, fin, &r, clase,
                                                         int32_t(capacidades), &flags, 1, 0, -1.0f);
    }
    std::vector<Tramo> Tramos() const
    {
        std::vector<Tramo> tramos;
        for (int32_t i = 0; i < r.GetNumPasos(); ++i) {
            const LocalizacionMapa& l = r.GetPasos()[i];
            tramos.push_back({GetEscenarioDePoligono(l.poligono), l.poligono->indice, l.tipo});
        }
        return tramos;
    }
    void AbreVado()
    {
        for (const CambiosSectores::Cambio& c : mundo->Gestores().GetCambiosSectores()->GetCambios())
            mundo->Gestores().GetCambiosSectores()->PonFlagsSector(c.poligono, POLIGONO_TRANSITABLE);
    }

    prueba::JuegoInstalado juego;
    Bicho bicho;
    FlagsMovimiento flags;
    ResultadoRuta r;
};

TEST_F(RutasDemo, DelPradoPorElPuenteYLaPuertaHastaLaPlantaAlta)
{
    GeometriaEscenario* exterior = mundo->GetGeometriaEscenario(0);
    GeometriaEscenario* interior = mundo->GetGeometriaEscenario(2);
    ASSERT_TRUE(exterior && interior);
    ASSERT_NE(g_InterfazMovimiento, nullptr);
    // From the grass by the north end of the bridge to the building's upper floor: down the road,
    // over the bridge's deck, round to the door's threshold, through its transfer inside, onto the
    // stairs at their foot and up them.
    Bicho bicho;
    const Vector3D desde{1470, 900, 0}, hasta{140, 60, 100};
    PoligonoMapa* inicio = exterior->GetPoligonoEnPunto(desde.x, desde.y);
    PoligonoMapa* fin = interior->GetPoligonoBajoPunto(hasta.x, hasta.y, hasta.z + 1);
    ASSERT_TRUE(inicio && fin);
    FlagsMovimiento flags;
    ResultadoRuta r;
    ASSERT_EQ(
        g_InterfazMovimiento->CompruebaMovimiento(&bicho, inicio, desde, hasta, fin, &r, 0, 0x77F, &flags, 1, 0, -1.0f),
        0);
    EXPECT_EQ(r.directa, 0);
    std::vector<Tramo> tramos;
    for (int32_t i = 0; i < r.GetNumPasos(); ++i) {
        const LocalizacionMapa& l = r.GetPasos()[i];
        tramos.push_back({GetEscenarioDePoligono(l.poligono), l.poligono->indice, l.tipo});
    }
    const std::vector<Tramo> guardados = {
        {0, 97, 0},  {0, 98, 0},  {0, 341, 0}, {0, 231, 0}, {0, 230, 0}, {0, 229, 0},
        {0, 260, 0}, {0, 278, 0}, {0, 298, 0}, {0, 299, 0}, {0, 300, 0}, {0, 301, 0},
        {0, 305, 0}, {0, 304, 0}, {0, 311, 0}, {2, 7, 1},   {2, 6, 0},   {2, 12, 0},
    };
    EXPECT_EQ(tramos, guardados);
    // What the stored legs stand for: the bridge's deck, the threshold's transfer, the ground
    // floor, the stairs (entered by the 5 units of their foot) and the upper floor.
    const PoligonoMapa* puente = exterior->GetPoligonoPorIndice(341);
    EXPECT_TRUE(puente->IsSuperior());
    EXPECT_TRUE(puente->zonas[0] & (1u << 2)) << "zone PUENTE";
    EXPECT_EQ(exterior->GetPoligonoEnPunto(1835, 1765)->indice, 311);
    EXPECT_TRUE(exterior->GetPoligonoPorIndice(311)->flags & POLIGONO_AUTOTRANSFER_PEATONES);
    ASSERT_EQ(r.GetNumPasos(), 18);
    const LocalizacionMapa& planta = r.GetPasos()[15];
    EXPECT_EQ(planta.poligono, interior->GetPoligonoEnPunto(60, 80));
    const TramoPoligono& pie = planta.poligono->tramos[planta.indiceTramoSalida];
    EXPECT_TRUE(pie.vecino->flags & POLIGONO_ESCALERA);
    EXPECT_FLOAT_EQ(pie.GetLongitud(), 5.0f);
    EXPECT_TRUE(fin->IsSuperior());
    EXPECT_EQ(fin->indice, 12);
    EXPECT_GT(r.coste, 900.0f);
    // Without a bicho, no transfer takes the route inside.
    EXPECT_EQ(g_InterfazMovimiento->CompruebaMovimiento(nullptr, inicio, desde, hasta, fin, &r, 0, 0x77F, &flags, 1, 0,
                                                        -1.0f),
              1);
}

TEST_F(RutasDemo, ElAndenSeSubeTrepando)
{
    GeometriaEscenario* exterior = mundo->GetGeometriaEscenario(0);
    Bicho bicho;
    FlagsMovimiento flags;
    ResultadoRuta r;
    const auto busca = [&](Vector3D desde, Vector3D hasta, int32_t clase, uint32_t capacidades) {
        PoligonoMapa* inicio = exterior->GetPoligonoBajoPunto(desde.x, desde.y, desde.z + 1);
        PoligonoMapa* fin = exterior->GetPoligonoBajoPunto(hasta.x, hasta.y, hasta.z + 1);
        EXPECT_NE(inicio, nullptr);
        EXPECT_NE(fin, nullptr);
        if (!inicio || !fin) return 1;
        return g_InterfazMovimiento->CompruebaMovimiento(&bicho, inicio, desde, hasta, fin, &r, clase, capacidades,
                                                         &flags, 1, 0, -1.0f);
    };
    // The loading platform stands 40 over the ground: it is climbed as a ledge, or not at all.
    ASSERT_EQ(busca({400, 650, 0}, {325, 650, 40}, 0, 0x77F), 0);
    ASSERT_EQ(r.GetNumPasos(), 3);
    EXPECT_EQ(r.GetPasos()[1].tipo, LOCALIZACION_ENCARAMA);
    EXPECT_TRUE(r.GetPasos()[2].poligono->ContienePunto(325, 650));
    EXPECT_EQ(busca({400, 650, 0}, {325, 650, 40}, 0, 0x77F & ~0x8u), 1);
}

// The rock platform south of the river is a wall to the grass around it: only the hinged ramp,
// once lowered, reaches it, up its plank from the grass east of it. Raised, the plank is closed at
// its free end and the gravel under it is open from that grass.
TEST_F(RutasDemo, LaRampaBajadaSubeALaPlataforma)
{
    Bicho* rampa = mundo->BuscaBicho("Rampa");
    ASSERT_NE(rampa, nullptr);
    auto* c = dynamic_cast<ComporRampa*>(rampa->GetCompor());
    ASSERT_NE(c, nullptr);
    const demo::RampaDemo& k = demo::kRampa;
    const Vector3D cesped{k.libre + 30, 1425, 0}, plataforma{(k.fondo + k.bisagra) / 2, 1425, k.altura},
        debajo{(k.bisagra + k.libre) / 2, 1425, 0};
    EXPECT_EQ(c->datos.estado, DatosRampa::SUBIDA);
    EXPECT_NE(Busca(0, cesped, plataforma, 0, 0x77F), 0) << "raised: no way up";
    EXPECT_EQ(Busca(0, cesped, debajo, 0, 0x77F), 0) << "raised: the way under it is open";

    uint8_t respuesta = 0;
    rampa->RecibeEvento(ComporRampa::EVENTO_BAJA, &respuesta);
    ASSERT_EQ(respuesta, 1);
    for (int32_t i = 0; i < ComporRampa::FRAMES_ANIMACION_FIJA; ++i) c->Actualiza();
    ASSERT_EQ(c->datos.estado, DatosRampa::BAJADA);
    EXPECT_NEAR(c->GetAlturaEn(debajo.x, debajo.y), k.altura / 2, 1e-3f) << "half way up the plank";
    EXPECT_EQ(Busca(0, cesped, plataforma, 0, 0x77F), 0) << "lowered: up the plank";
    EXPECT_FALSE(c->datos.poligonoDebajo->IsTransitable());
    EXPECT_NE(Busca(0, cesped, debajo, 0, 0x77F), 0) << "lowered: nobody goes under it";
}

TEST_F(RutasDemo, UnaPuertaAOtroEscenario)
{
    // The padlocked door on the grass west of the building leads to the ground floor inside.
    // Without the threshold's automatic transfer, the route goes through it once the padlock is
    // gone.
    GeometriaEscenario* exterior = mundo->GetGeometriaEscenario(0);
    GeometriaEscenario* interior = mundo->GetGeometriaEscenario(2);
    PoligonoMapa* cesped = exterior->GetPoligonoEnPunto(1725, 1763);
    PoligonoMapa* planta = interior->GetPoligonoEnPunto(60, 80);
    ASSERT_TRUE(cesped && planta);
    Bicho* puerta = mundo->BuscaBicho("PuertaCandado");
    ASSERT_NE(puerta, nullptr);
    ASSERT_EQ(puerta->GetTipoCompor(), TIPO_COMPOR_PUERTA);
    ASSERT_EQ(puerta->GetPoligono(), cesped);
    DatosPuerta& datos = *static_cast<DatosPuerta*>(puerta->GetDatosTipo());
    EXPECT_EQ(datos.poligonoSalida, planta);
    auto* movimiento = dynamic_cast<MovimientoMundo*>(g_InterfazMovimiento);
    ASSERT_NE(movimiento, nullptr);
    Bicho bicho;
    FlagsMovimiento flags;
    ResultadoRuta r;
    const Vector3D desde{1470, 900, 0}, hasta{60, 80, 0};
    PoligonoMapa* inicio = exterior->GetPoligonoEnPunto(desde.x, desde.y);
    const auto busca = [&] {
        movimiento->GetBuscador().ReiniciaContadores();
        return g_InterfazMovimiento->CompruebaMovimiento(&bicho, inicio, desde, hasta, planta, &r, 0,
                                                         0x77F | FL_NO_USA_AUTOTRANSFERS, &flags, 1, 0, -1.0f);
    };
    // Padlocked, not yet in the world, or open (the selector of the probes refuses open doors):
    // no way in.
    ASSERT_EQ(datos.candada, 1);
    EXPECT_EQ(busca(), 1);
    datos.candada = 0;
    ASSERT_EQ(busca(), 0);
    ASSERT_GE(r.GetNumPasos(), 3);
    const int32_t n = r.GetNumPasos();
    EXPECT_EQ(r.GetPasos()[n - 2].tipo, LOCALIZACION_PUERTA_ESCENARIO);
    EXPECT_EQ(r.GetPasos()[n - 2].poligono, cesped);
    EXPECT_EQ(r.GetPasos()[n - 1].poligono, planta);
    datos.inutilizada = 1;
    EXPECT_EQ(busca(), 1);
    datos.inutilizada = 0;
    datos.Abre();
    EXPECT_EQ(busca(), 1);
    datos.Cierra();
    EXPECT_EQ(busca(), 0);
}

TEST_F(RutasDemo, ElMapaQueCambiaBorraLosFallosRecordados)
{
    auto* movimiento = dynamic_cast<MovimientoMundo*>(g_InterfazMovimiento);
    ASSERT_NE(movimiento, nullptr);
    const MemoriaFallosRuta& memoria = movimiento->GetBuscador().GetMemoria();
    GeometriaEscenario* exterior = mundo->GetGeometriaEscenario(0);
    // The mission closes the ford from the start: a route onto its sandbar fails, and is remembered.
    PoligonoMapa* vado = exterior->GetPoligonoEnPunto(625, 1329);
    ASSERT_TRUE(vado && !vado->IsTransitable());
    const Vector3D desde{625, 1200, 0}, hasta{625, 1329, -45};
    PoligonoMapa* inicio = exterior->GetPoligonoEnPunto(desde.x, desde.y);
    ASSERT_NE(inicio, nullptr);
    Bicho bicho;
    FlagsMovimiento flags;
    ResultadoRuta r;
    const auto busca = [&] {
        return g_InterfazMovimiento->CompruebaMovimiento(&bicho, inicio, desde, hasta, vado, &r, 0, 0x77F, &flags, 1, 0,
                                                         -1.0f);
    };
    EXPECT_EQ(busca(), 1);
    EXPECT_EQ(memoria.GetNumFallos(), 1);
    // The mission logic opens it: the failure is forgotten and the route is found.
    ASSERT_NE(mundo->Gestores().GetCambiosSectores().get(), nullptr);
    mundo->Gestores().GetCambiosSectores()->PonFlagsSector(vado, POLIGONO_TRANSITABLE);
    EXPECT_EQ(memoria.GetNumFallos(), 0);
    EXPECT_EQ(busca(), 0);
    // A door that closes again forgets them too.
    mundo->Gestores().GetCambiosSectores()->QuitaFlagsSector(vado, POLIGONO_TRANSITABLE);
    EXPECT_EQ(busca(), 1);
    EXPECT_EQ(memoria.GetNumFallos(), 1);
    Bicho puerta;
    DatosPuerta datos;
    datos.inutilizada = 0;
    datos.propio = &puerta;
    puerta.SetTipoCompor(TIPO_COMPOR_PUERTA, &datos);
    datos.Abre();
    EXPECT_EQ(memoria.GetNumFallos(), 1);
    datos.Cierra();
    EXPECT_EQ(memoria.GetNumFallos(), 0);
}

// A remembered failure names polygons of one world: the navigation's set-up, which a mission runs
// when it starts and when it loads, and its release at the mission's end forget it.
TEST_F(RutasDemo, UnaMisionQueEmpiezaOSeCargaOlvidaLosFallos)
{
    auto* movimiento = dynamic_cast<MovimientoMundo*>(g_InterfazMovimiento);
    ASSERT_NE(movimiento, nullptr);
    const MemoriaFallosRuta& memoria = movimiento->GetBuscador().GetMemoria();
    PoligonoMapa* vado = mundo->GetGeometriaEscenario(0)->GetPoligonoEnPunto(625, 1329);
    PoligonoMapa* inicio = mundo->GetGeometriaEscenario(0)->GetPoligonoEnPunto(625, 1200);
    ASSERT_TRUE(vado && inicio && !vado->IsTransitable());
    const auto falla = [&] {
        movimiento->GetBuscador().ReiniciaContadores();
        EXPECT_EQ(g_InterfazMovimiento->CompruebaMovimiento(&bicho, inicio, {625, 1200, 0}, {625, 1329, -45}, vado, &r,
                                                            0, 0x77F, &flags, 1, 0, -1.0f),
                  1);
        EXPECT_EQ(memoria.GetNumFallos(), 1);
    };
    falla();
    ASSERT_TRUE(GetPartesMision().CreaPoolsNavegacion());
    EXPECT_EQ(memoria.GetNumFallos(), 0) << "a mission that starts or loads";
    falla();
    GetPartesMision().LiberaPoolsNavegacion();
    EXPECT_EQ(memoria.GetNumFallos(), 0) << "a mission that ends";
    ASSERT_TRUE(GetPartesMision().CreaPoolsNavegacion());
}

// One route for each kind of leg the map offers, with the legs it is known to take.
TEST_F(RutasDemo, CadaClaseDeTramoDelMapa)
{
    const float muelle = demo::CentroRioDemo(1075);
    const uint32_t kTodas = 0x77F;  // the capabilities of the probes: cliffs, fences, ledges, doors
    struct Caso {
        const char* nombre;
        int32_t escenario;
        Vector3D desde, hasta;
        int32_t clase;
        uint32_t capacidades;
        std::vector<Tramo> guardados;
    };
    const Caso casos[] = {
        {"onto the loading platform, climbing its ledge",
         0,
         {400, 650, 0},
         {325, 650, 40},
         0,
         kTodas,
         {{0, 86, 0}, {0, 86, LOCALIZACION_ENCARAMA}, {0, 89, 0}}},
        {"down the plateau's cliff, round a house",
         0,
         {2310, 200, 80},
         {2310, 700, 0},
         0,
         kTodas,
         {{0, 56, 0},
          {0, 56, LOCALIZACION_ACANTILADO},
          {0, 53, 0},
          {0, 57, 0},
          {0, 79, 0},
          {0, 125, 0},
          {0, 128, 0},
          {0, 121, 0},
          {0, 122, 0}}},
        {"running straight off the rock's cliff onto the bank",
         0,
         {2730, 1300, 200},
         {2730, 1245, 0},
         0,
         kTodas,
         {{0, 248, 0}, {0, 248, LOCALIZACION_ACANTILADO}, {0, 244, 0}}},
        {"off the quay into the river",
         0,
         {1075, muelle - 90, 0},
         {1075, muelle, -45},
         4,
         kTodas,
         {{0, 94, 0}, {0, 164, 0}, {0, 164, LOCALIZACION_ACANTILADO}, {0, 165, 0}}},
        {"crouching through the gap under the wire",
         0,
         {2560, 1540, 0},
         {2560, 1630, 0},
         3,
         kTodas,
         {{0, 267, 0}, {0, 286, 0}, {0, 328, 0}}},
        {"upright, round the fence",
         0,
         {2560, 1540, 0},
         {2560, 1630, 0},
         0,
         kTodas,
         {{0, 267, 0},
          {0, 268, 0},
          {0, 269, 0},
          {0, 289, 0},
          {0, 338, 0},
          {0, 334, 0},
          {0, 335, 0},
          {0, 336, 0},
          {0, 329, 0},
          {0, 328, 0}}},
        {"from the snow, round a house",
         0,
         {3000, 300, 0},
         {2870, 700, 0},
         0,
         kTodas,
         {{0, 61, 0}, {0, 83, 0}, {0, 82, 0}, {0, 140, 0}, {0, 143, 0}, {0, 142, 0}}},
        {"through the doorway between the rooms",
         2,
         {50, 100, 0},
         {150, 40, 0},
         0,
         kTodas,
         {{2, 7, 0}, {2, 9, 0}, {2, 11, 0}}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        ASSERT_EQ(Busca(k.escenario, k.desde, k.hasta, k.clase, k.capacidades), 0);
        EXPECT_EQ(r.directa, 0);
        EXPECT_EQ(Tramos(), k.guardados);
    }
    // What the stored legs stand for: the rock's top and the bank below it, the gap under the wire,
    // the snow, the river below the quay, the doorway.
    const GeometriaEscenario& exterior = *mundo->GetGeometriaEscenario(0);
    EXPECT_FLOAT_EQ(exterior.GetPoligonoPorIndice(248)->GetAlturaEn(2730, 1300), 200.0f) << "the rock's top";
    EXPECT_TRUE(exterior.GetPoligonoPorIndice(244)->ContienePunto({2730, 1245})) << "the bank below its cliff";
    EXPECT_TRUE(exterior.GetPoligonoPorIndice(286)->flags & POLIGONO_SOLOAGACHADO);
    EXPECT_TRUE(exterior.GetPoligonoPorIndice(286)->IsTransitable());
    EXPECT_EQ(exterior.GetPoligonoPorIndice(61)->tipoTerreno, TERRENO_NIEVE);
    EXPECT_TRUE(exterior.GetPoligonoPorIndice(164)->zonas[0] & (1u << demo::ZONA_MUELLE));
    EXPECT_EQ(exterior.GetPoligonoPorIndice(165)->tipoTerreno, TERRENO_AGUA);
    EXPECT_TRUE(mundo->GetGeometriaEscenario(2)->GetPoligonoPorIndice(9)->flags & POLIGONO_PUERTA_INTERIOR);
}

// The doorway in the partition of the building's ground floor: a door standing on it that is
// shut makes the leg onto it a door passage; when the mission logic takes the floor's walkable
// mark away, only movers that use interior doors pass.
TEST_F(RutasDemo, LaPuertaInteriorEntreLasSalas)
{
    const Vector3D desde{50, 100, 0}, hasta{150, 40, 0};
    PoligonoMapa* umbral = Suelo(2, {113, 90, 0});
    ASSERT_NE(umbral, nullptr);
    EXPECT_TRUE(umbral->flags & POLIGONO_PUERTA_INTERIOR);
    // A door record whose first byte is clear: shut.
    Bicho puerta;
    DatosPuerta datos;
    datos.propio = &puerta;
    puerta.SetTipoCompor(TIPO_COMPOR_PUERTA, &datos);
    puerta.PonPosicion({113, 90, 0});
    puerta.SetPoligono(umbral);
    puerta.SetEscenario(2);
    ASSERT_TRUE(mundo->AnadeBichoEscenario(&puerta));
    const std::vector<Tramo> porLaPuerta = {{2, 7, 0}, {2, 9, LOCALIZACION_PUERTA_CERRADA}, {2, 11, 0}};
    ASSERT_EQ(Busca(2, desde, hasta, 0, 0x77F), 0);
    EXPECT_EQ(Tramos(), porLaPuerta);
    CambiosSectores& cambios = *mundo->Gestores().GetCambiosSectores();
    cambios.QuitaFlagsSector(umbral, POLIGONO_TRANSITABLE);
    ASSERT_EQ(Busca(2, desde, hasta, 0, 0x77F), 0);
    EXPECT_EQ(Tramos(), porLaPuerta);
    EXPECT_EQ(Busca(2, desde, hasta, 0, 0x77F & ~FL_USA_PUERTAS_INTERIORES), 1);
    // Without the door the doorway is no way through.
    ASSERT_TRUE(mundo->QuitaBichoEscenario(&puerta));
    EXPECT_EQ(Busca(2, desde, hasta, 0, 0x77F), 1);
    cambios.PonFlagsSector(umbral, POLIGONO_TRANSITABLE);
    ASSERT_EQ(Busca(2, desde, hasta, 0, 0x77F), 0);
    EXPECT_EQ(Tramos(), (std::vector<Tramo>{{2, 7, 0}, {2, 9, 0}, {2, 11, 0}}));
}

// A fence standing on the wire west of the gap: the records of the ways over it let a route
// climb it, where walking round it is longer.
TEST_F(RutasDemo, SobreLaAlambrada)
{
    Bicho valla;
    DatosValla datos;
    datos.posIni = {1960, 1582, 0};
    datos.posFin = {2170, 1582, 0};
    valla.PonTipoCompor(TIPO_VALLA);
    valla.SetDatosTipo(&datos);
    valla.PonPosicion({2065, 1578, 0});
    valla.SetPoligono(Suelo(0, {2065, 1578, 0}));
    ASSERT_TRUE(mundo->PreparaPasoValla(&valla));
    const Vector3D desde{2065, 1540, 0}, hasta{2065, 1630, 0};
    ASSERT_EQ(Busca(0, desde, hasta, 0, 0x77F), 0);
    EXPECT_EQ(Tramos(), (std::vector<Tramo>{{0, 265, 0}, {0, 265, LOCALIZACION_VALLA}, {0, 318, 0}}));
    ASSERT_EQ(Busca(0, desde, hasta, 0, 0x77F & ~FL_USA_VALLAS), 0);
    for (const Tramo& t : Tramos()) EXPECT_NE(t.tipo, LOCALIZACION_VALLA);
    EXPECT_GT(r.GetNumPasos(), 3);
}

// The ladder the route search starts from is the one the bicho's motor says it is on.
TEST(EntornoBuscadorMundo_, LaEscalaActualEsLaDelMotor)
{
    class MotorEnEscala : public Motor {
    public:
        Bicho* GetEscalaActual() override { return escala; }
        Bicho* escala = nullptr;
    } motor;
    Bicho escala, bicho;
    EntornoBuscadorMundo entorno;
    EXPECT_EQ(entorno.GetEscalaActual(nullptr), nullptr);
    EXPECT_EQ(entorno.GetEscalaActual(&bicho), nullptr) << "no motor";
    bicho.SetMotor(&motor);
    EXPECT_EQ(entorno.GetEscalaActual(&bicho), nullptr) << "off any ladder";
    motor.escala = &escala;
    EXPECT_EQ(entorno.GetEscalaActual(&bicho), &escala);
    bicho.SetMotor(nullptr);
}

}  // namespace
