// The sector files of the demo data set, read as the world reads them: through the file system
// (from the second pack), each one the geometry its description gives, every kind of record
// there, and the map's features where demo/README.md says they are.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "Juego/Geometria/EscenaPrueba.h"
#include "data/FicheroDatos.h"
#include "data/SistemaFicheros.h"
#include "formatos/GeometriaDemo.h"

namespace {

const char* const kExterior = "DATA\\MISIONES\\DEMO\\EXTERIOR.SEC";
const char* const kNoche = "DATA\\MISIONES\\DEMO\\EXTERIOR_NOCHE.SEC";
const char* const kInterior = "DATA\\MISIONES\\DEMO\\INTERIOR.SEC";

// The demo's three sectors, read as the game reads them.
class SectoresDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(sectores.Carga({kExterior, kNoche, kInterior}), "");
        lista = sectores.lista.get();
    }

    GeometriaEscenario& Exterior() { return *lista->GetGeometria(0); }

    prueba::SectoresDemoMontados sectores;
    ListaGeometriasEscenario* lista = nullptr;
};

TEST_F(SectoresDemo, CadaFicheroEsLaGeometriaDeSuDescripcion)
{
    prueba::ComparaConDescripcion(*lista->GetGeometria(0), demo::SectorDemoExterior());
    prueba::ComparaConDescripcion(*lista->GetGeometria(1), demo::SectorDemoExterior());
    prueba::ComparaConDescripcion(*lista->GetGeometria(2), demo::SectorDemoInterior());
    EXPECT_EQ(std::string(Exterior().fichero), kExterior);
    EXPECT_EQ(lista->BuscaPorNombre("INTERIOR"), lista->GetGeometria(2));
}

TEST_F(SectoresDemo, LasRejillasGuardadasSonLasCalculadas)
{
    auto calculada = prueba::CargaEscena(demo::SectorDemoExterior());
    ASSERT_TRUE(calculada);
    RejillaPoligonos& esperada = calculada->GetGeometria(0)->rejilla;
    EXPECT_FALSE(esperada.leida);
    esperada.OrdenaCeldas();
    const RejillaPoligonos& has2 = lista->GetGeometria(0)->rejilla;
    const RejillaPoligonos& hash = lista->GetGeometria(1)->rejilla;
    EXPECT_TRUE(has2.leida && !has2.celdasPropias) << "one shared block";
    EXPECT_TRUE(hash.leida && hash.celdasPropias) << "cells of their own";
    EXPECT_FALSE(lista->GetGeometria(2)->rejilla.leida) << "computed by the reader";
    prueba::ComparaRejillas(has2, esperada);
    prueba::ComparaRejillas(hash, esperada);
}

TEST_F(SectoresDemo, CadaClaseDeRegistroApareceAlMenosUnaVez)
{
    GeometriaEscenario& g = Exterior();
    EXPECT_GT(g.numZonas, 10u);
    EXPECT_EQ(g.numPoligonosSuperiores, 6u)
        << "the bridge, the upper floor, the footbridge's two decks, the building's roof terrace and the ramp";
    EXPECT_EQ(g.numPoligonos, 340u) << "the ground polygons demo/README.md counts";
    bool vacio = false;
    uint32_t flagsTramos = 0;
    for (uint32_t i = 0; i < g.GetNumPoligonosTotal(); ++i) {
        const PoligonoMapa& p = g.poligonos[i];
        vacio = vacio || p.numTramos == 0;
        for (uint16_t j = 0; j < p.numTramos; ++j) {
            flagsTramos |= p.tramos[j].flags;
            if (p.tramos[j].vecino) {
                EXPECT_NE(p.tramos[j].gemelo, nullptr) << "polygon " << i << " edge " << j;
            }
        }
    }
    EXPECT_TRUE(vacio) << "an empty polygon record";
    for (uint32_t bit : {TRAMO_ESCALABLE, TRAMO_SIN_ENCARAMAR, TRAMO_SIN_PARED, TRAMO_SIN_ESCALA, TRAMO_SIN_GANCHO,
                         TRAMO_BAJADA, TRAMO_ENCARAMABLE, TRAMO_ESCALA_DESPLEGABLE, TRAMO_GANCHO_COLGABLE})
        EXPECT_TRUE(flagsTramos & bit) << std::hex << bit;
}

TEST_F(SectoresDemo, NombresQueSalenDeLosDatosSeRechazan)
{
    for (const char* nombre : {"DATA\\MISIONES\\DEMO\\..\\..\\..\\EXTERIOR.SEC", "\\DATA\\MISIONES\\DEMO\\EXTERIOR.SEC",
                               "C:DATA\\MISIONES\\DEMO\\EXTERIOR.SEC", "DATA\\MISIONES\\DEMO\\NINGUNO.SEC"}) {
        CargadorSectores c;
        ASSERT_EQ(c.Prepara(1), 0);
        EXPECT_EQ(c.CargaSector(nombre, 0), 1) << nombre;
    }
    CargadorSectores c;
    ASSERT_EQ(c.Prepara(1), 0);
    EXPECT_EQ(c.CargaSector((std::string(300, 'A') + ".SEC").c_str(), 0), 1) << "longer than a scene's file name";
}

TEST_F(SectoresDemo, ElRioElPuenteElVadoYElEstanque)
{
    GeometriaEscenario& g = Exterior();
    const float rio = demo::CentroRioDemo(1530);
    PoligonoMapa* puente = g.GetPoligonoBajoPunto(1530, rio, 0);
    ASSERT_NE(puente, nullptr);
    EXPECT_TRUE(puente->IsSuperior());
    EXPECT_EQ(puente->terrenoGrafico, TERRENOGRAFICO_MADERA);
    PoligonoMapa* bajo = g.GetPoligonoBajoPunto(1530, rio, -45);
    ASSERT_NE(bajo, nullptr);
    EXPECT_EQ(bajo->tipoTerreno, TERRENO_AGUA);
    EXPECT_TRUE(bajo->flags & POLIGONO_CUBIERTO) << "the water under the bridge";
    EXPECT_EQ(g.GetPoligonoEncima(1530, rio, -45), puente);

    PoligonoMapa* vado = g.GetPoligonoBajoPunto(620, demo::CentroRioDemo(620), 0);
    ASSERT_NE(vado, nullptr);
    EXPECT_EQ(vado->tipoTerreno, TERRENO_ORILLA);
    EXPECT_TRUE(vado->IsTransitable());
    EXPECT_EQ(vado->GetAlturaEn(620, demo::CentroRioDemo(620)), -45.0f);
    PoligonoMapa* hondo = g.GetPoligonoBajoPunto(800, demo::CentroRioDemo(800), 0);
    ASSERT_NE(hondo, nullptr);
    EXPECT_EQ(hondo->tipoTerreno, TERRENO_AGUA);
    EXPECT_EQ(hondo->GetAlturaEn(800, demo::CentroRioDemo(800)), -45.0f);
    PoligonoMapa* estanque = g.GetPoligonoBajoPunto(2450, 1300, 0);
    ASSERT_NE(estanque, nullptr);
    EXPECT_EQ(estanque->tipoTerreno, TERRENO_SUBMARINO);

    // The quay: a ladder can be let down to the water from its edge. The banks follow the river
    // in straight pieces from one column line (1000, 1150) to the next.
    const float orilla = (demo::CentroRioDemo(1000) + demo::CentroRioDemo(1150)) / 2 - 74;
    PoligonoMapa* muelle = g.GetPoligonoBajoPunto(1075, orilla, 0);
    ASSERT_NE(muelle, nullptr);
    EXPECT_EQ(muelle->zonas[0] & (1u << demo::ZONA_MUELLE), 1u << demo::ZONA_MUELLE);
    int escalas = 0;
    for (uint16_t j = 0; j < muelle->numTramos; ++j)
        if (muelle->tramos[j].flags & TRAMO_ESCALA_DESPLEGABLE) {
            ++escalas;
            EXPECT_EQ(muelle->tramos[j].vecino->tipoTerreno, TERRENO_AGUA);
        }
    EXPECT_EQ(escalas, 1);
}

TEST_F(SectoresDemo, ElEdificioDeDosPlantas)
{
    GeometriaEscenario& g = Exterior();
    PoligonoMapa* planta = g.GetPoligonoBajoPunto(1880, 1720, 100);
    ASSERT_NE(planta, nullptr);
    EXPECT_TRUE(planta->IsSuperior());
    PoligonoMapa* bajo = g.GetPoligonoBajoPunto(1880, 1720, 0);
    ASSERT_NE(bajo, nullptr);
    EXPECT_FALSE(bajo->IsSuperior());
    EXPECT_TRUE(bajo->flags & POLIGONO_CUBIERTO) << "under the upper floor";
    // The west room is open up to the top of the walls but for the roof terrace over its south
    // end, walkable at 300; that covers it.
    PoligonoMapa* abierto = g.GetPoligonoBajoPunto(1800, 1720, 0);
    ASSERT_NE(abierto, nullptr);
    EXPECT_TRUE(abierto->flags & POLIGONO_CUBIERTO) << "the roof terrace lies over the west room's south end";
    PoligonoMapa* terraza = g.GetPoligonoBajoPunto(1790, 1750, 310);
    ASSERT_NE(terraza, nullptr);
    EXPECT_TRUE(terraza->IsSuperior());
    EXPECT_TRUE(terraza->IsTransitable());
    EXPECT_FLOAT_EQ(terraza->GetAlturaEn(1790, 1750), 300.0f);
    EXPECT_EQ(g.GetPoligonoBajoPunto(1790, 1750, 0), abierto) << "the room's floor under it";
    PoligonoMapa* umbral = g.GetPoligonoEnPunto(1835, 1765);
    ASSERT_NE(umbral, nullptr) << "a point picked on the door's threshold finds it, not the terrace";
    EXPECT_FALSE(umbral->IsSuperior());
    EXPECT_TRUE(umbral->IsTransitable());

    PoligonoMapa* escalera = g.GetPoligonoBajoPunto(1805, 1675, 60);
    ASSERT_NE(escalera, nullptr);
    EXPECT_TRUE(escalera->flags & POLIGONO_ESCALERA);
    EXPECT_NEAR(escalera->GetAlturaEn(1805, 1675), 50.0f, 0.01f);
    EXPECT_NE(planta->BuscaTramoVecino(escalera), nullptr) << "the stairs lead up to the upper floor";

    // Walls around it: the ground outside has wall feet, the door does not.
    g.MarcaTramosPared(false, false);
    g.NumeraCadenasPared();
    PoligonoMapa* puerta = g.GetPoligonoBajoPunto(1835, 1765, 0);
    ASSERT_NE(puerta, nullptr);
    PoligonoMapa* fuera = g.GetPoligonoBajoPunto(1835, 1800, 0);
    ASSERT_NE(fuera, nullptr);
    int pies = 0;
    for (uint16_t j = 0; j < fuera->numTramos; ++j) {
        const TramoPoligono& t = fuera->tramos[j];
        if (t.vecino == puerta) {
            EXPECT_FALSE(t.flags & TRAMO_SOLIDA);
        }
        if (t.flags & TRAMO_SOLIDA) {
            ++pies;
            EXPECT_NE(t.cadena, SIN_CADENA);
        }
    }
    EXPECT_EQ(pies, 2) << "the south wall on both sides of the door";

    GeometriaEscenario& interior = *lista->GetGeometria(2);
    EXPECT_EQ(interior.numPoligonosSuperiores, 1u);
    EXPECT_NE(interior.GetPoligonoBajoPunto(10 + 130, 10 + 70, 100), nullptr);

    // The partition under the upper floor's west edge, and the doorway in it between the rooms.
    PoligonoMapa* tabique = nullptr;
    for (uint32_t i = 0; i < g.numPoligonos; ++i)
        if (g.poligonos[i].ContienePunto(1853, 1700)) tabique = &g.poligonos[i];
    ASSERT_NE(tabique, nullptr);
    EXPECT_FALSE(tabique->IsTransitable());
    EXPECT_TRUE(tabique->flags & POLIGONO_OCLUSOR);
    PoligonoMapa* paso = g.GetPoligonoBajoPunto(1853, 1730, 0);
    ASSERT_NE(paso, nullptr);
    EXPECT_EQ(paso->flags & (POLIGONO_TRANSITABLE | POLIGONO_PUERTA_INTERIOR),
              POLIGONO_TRANSITABLE | POLIGONO_PUERTA_INTERIOR);
    EXPECT_TRUE(paso->IsVecino(abierto));
    EXPECT_TRUE(paso->IsVecino(bajo));
}

// Every terrain kind lies where demo/README.md says.
TEST_F(SectoresDemo, CadaTipoDeTerreno)
{
    struct Caso {
        const char* donde;
        float x, y;
        uint8_t terreno;
    } casos[] = {
        {"grass", 600, 200, TERRENO_TIERRA},
        {"the snow in the north-east corner", 3000, 200, TERRENO_NIEVE},
        {"the river", 800, demo::CentroRioDemo(800), TERRENO_AGUA},
        {"the ford", 620, demo::CentroRioDemo(620), TERRENO_ORILLA},
        {"the pond", 2450, 1300, TERRENO_SUBMARINO},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.donde);
        const PoligonoMapa* p = Exterior().GetPoligonoEnPunto(k.x, k.y);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->tipoTerreno, k.terreno);
        EXPECT_TRUE(p->IsTransitable());
    }
}

// A wader steps off shallow water into deep water level: every edge between the two lies at the
// water's surface, or neither the dive from it nor the swimmer's step could cross it.
TEST_F(SectoresDemo, ElAguaSomeraYLaHondaSeJuntanANivel)
{
    GeometriaEscenario& g = Exterior();
    int32_t juntas = 0;
    for (uint32_t i = 0; i < g.GetNumPoligonosTotal(); ++i) {
        const PoligonoMapa* p = g.GetPoligonoPorIndice(int32_t(i));
        if (p->tipoTerreno != TERRENO_ORILLA) continue;
        for (uint16_t j = 0; j < p->numTramos; ++j) {
            const TramoPoligono& t = p->tramos[j];
            if (t.vecino == nullptr || !IsTerrenoAgua(t.vecino->tipoTerreno)) continue;
            ++juntas;
            SCOPED_TRACE(testing::Message() << "edge from (" << t.origen->x << ", " << t.origen->y << ")");
            EXPECT_EQ(t.zOrigen, t.vecino->GetAlturaEn(t.origen->x, t.origen->y));
            EXPECT_EQ(t.zDestino, t.vecino->GetAlturaEn(t.destino->x, t.destino->y));
        }
    }
    EXPECT_GE(juntas, 2) << "the ford meets the river on both sides";
}

TEST_F(SectoresDemo, LaMesetaElAndenYLaValla)
{
    GeometriaEscenario& g = Exterior();
    PoligonoMapa* meseta = g.GetPoligonoBajoPunto(2310, 200, 80);
    ASSERT_NE(meseta, nullptr);
    EXPECT_EQ(meseta->GetAlturaEn(2310, 200), 80.0f);
    int escalas = 0, ganchos = 0, escalables = 0;
    for (uint16_t j = 0; j < meseta->numTramos; ++j) {
        escalas += (meseta->tramos[j].flags & TRAMO_ESCALA_DESPLEGABLE) != 0;
        ganchos += (meseta->tramos[j].flags & TRAMO_GANCHO_COLGABLE) != 0;
        escalables += (meseta->tramos[j].flags & TRAMO_ESCALABLE) != 0;
    }
    EXPECT_EQ(escalas, 3) << "not on the north side";
    EXPECT_EQ(ganchos, 3) << "not on the east side";
    EXPECT_EQ(escalables, 1) << "the south side, where the ladder stands";

    PoligonoMapa* anden = g.GetPoligonoBajoPunto(325, 650, 40);
    ASSERT_NE(anden, nullptr);
    int encaramables = 0;
    for (uint16_t j = 0; j < anden->numTramos; ++j) encaramables += (anden->tramos[j].flags & TRAMO_ENCARAMABLE) != 0;
    EXPECT_EQ(encaramables, 3) << "every side but the west one";

    PoligonoMapa* alambrada = g.GetPoligonoEnPunto(2300, 1582);
    ASSERT_NE(alambrada, nullptr);
    EXPECT_EQ(alambrada->flags & (POLIGONO_SECTOR_VALLA | POLIGONO_ALAMBRADA),
              POLIGONO_SECTOR_VALLA | POLIGONO_ALAMBRADA);
    EXPECT_FALSE(alambrada->IsTransitable());
    PoligonoMapa* madera = g.GetPoligonoEnPunto(2700, 1582);
    ASSERT_NE(madera, nullptr);
    EXPECT_TRUE(madera->flags & POLIGONO_VALLA_OCLUSORA);
    // The wire runs from the road; the gap under it is walked crouching only.
    PoligonoMapa* oeste = g.GetPoligonoEnPunto(1600, 1582);
    ASSERT_NE(oeste, nullptr);
    EXPECT_TRUE(oeste->flags & POLIGONO_ALAMBRADA);
    PoligonoMapa* hueco = g.GetPoligonoEnPunto(2515, 1582);
    ASSERT_NE(hueco, nullptr);
    EXPECT_EQ(hueco->flags & (POLIGONO_TRANSITABLE | POLIGONO_SOLOAGACHADO | POLIGONO_SECTOR_VALLA),
              POLIGONO_TRANSITABLE | POLIGONO_SOLOAGACHADO);
    EXPECT_FLOAT_EQ(hueco->maxX - hueco->minX, 30.0f);
}

TEST_F(SectoresDemo, LasEntidadesDeLaMisionEstanSobreSueloTransitable)
{
    std::ifstream entrada(std::string(BRDL_DIR_DEMO) + "DATA/MISIONES/DEMO/BICHOS.DAT", std::ios::binary);
    const std::string texto{std::istreambuf_iterator<char>(entrada), {}};
    FicheroDatosTexto fichero;
    ASSERT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0);
    const NodoDatos* bichos = fichero.GetRaiz()->GetHijo("BICHOS");
    ASSERT_NE(bichos, nullptr);
    ASSERT_GT(bichos->GetNumHijos(), 0);
    for (int32_t i = 0; i < bichos->GetNumHijos(); ++i) {
        const NodoDatos* pos = bichos->GetHijoIndice(i)->GetHijo("POS");
        ASSERT_NE(pos, nullptr) << i;
        char escena[33] = {};
        pos->GetCadena("ESC", escena, sizeof escena, "");
        float xyz[3] = {};
        pos->GetVector3("XYZ", xyz, 0, 0, 0);
        GeometriaEscenario* g = lista->BuscaPorNombre(escena);
        ASSERT_NE(g, nullptr) << escena;
        PoligonoMapa* suelo = g->GetPoligonoBajoPunto(xyz[0], xyz[1], xyz[2]);
        ASSERT_NE(suelo, nullptr) << "entity " << i << " at " << xyz[0] << ", " << xyz[1];
        EXPECT_TRUE(suelo->IsTransitable()) << "entity " << i;
    }
}

}  // namespace
