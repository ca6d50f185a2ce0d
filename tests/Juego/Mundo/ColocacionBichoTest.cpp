// Placing a bicho: which polygons suit it, the nearest edge, the projection with margin, the
// point near a given one it may use, and landing from water.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "../Geometria/EscenaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Mapa/PruebasVolumenes.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Bichos/ColocacionBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "Juego/Navegacion/ResultadoRuta.h"
#include "base/GeometriaEscenarioInterfaz.h"
#include "comun/JuegoInstalado.h"

namespace {

using prueba::Caja;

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

class ColocacionBichoPrueba : public ::testing::Test {
protected:
    void SetUp() override { PonLeeMovilidadBicho(LeeMovilidadPrueba); }
    // The game's parts, for the polygon walks over the scene.
    prueba::JuegoInstalado juego;
    void TearDown() override
    {
        PonLeeMovilidadBicho(nullptr);
        Movilidades().clear();
    }
    Bicho* Con(int32_t tipo, uint32_t flagsMotor = 0)
    {
        bichos.emplace_back(std::make_unique<Bicho>());
        MovilidadBicho m;
        m.tieneMotor = true;
        m.codigoTipo = tipo;
        m.flagsMotor = flagsMotor;
        Movilidades()[bichos.back().get()] = m;
        return bichos.back().get();
    }
    std::vector<std::unique_ptr<Bicho>> bichos;
};

TEST_F(ColocacionBichoPrueba, AceptacionPorBanderasYTerreno)
{
    prueba::PoligonoSuelto s({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    PoligonoMapa& p = s.p;
    Bicho* normal = Con(1);
    Bicho* canijo = Con(11, 0x20);
    Bicho* canijoSinMotor = Con(11);
    Bicho* barca = Con(5);
    Bicho* submarino = Con(6);
    struct Caso {
        const char* nombre;
        uint32_t flags;
        uint8_t terreno;
        Bicho* bicho;
        int32_t modo;
        uint32_t capacidades;
        bool valido;
    } casos[] = {
        {"not walkable", 0, TERRENO_TIERRA, normal, 0, 0, false},
        {"off the map", POLIGONO_TRANSITABLE | POLIGONO_FUERA_MAPA, TERRENO_TIERRA, normal, 0, 0, false},
        {"wire fence: anyone", POLIGONO_TRANSITABLE | POLIGONO_ALAMBRADA, TERRENO_TIERRA, normal, 0, 0, false},
        {"wire fence: type 11 whose motor allows", POLIGONO_TRANSITABLE | POLIGONO_ALAMBRADA, 0, canijo, 0, 0, true},
        {"wire fence: type 11 without it", POLIGONO_TRANSITABLE | POLIGONO_ALAMBRADA, 0, canijoSinMotor, 0, 0, false},
        {"crouch only", POLIGONO_TRANSITABLE | POLIGONO_SOLOAGACHADO, 0, normal, 0, 0, false},
        {"crouch only with the capability", POLIGONO_TRANSITABLE | POLIGONO_SOLOAGACHADO, 0, normal, 0, 0x100, true},
        {"crouch only, type 11", POLIGONO_TRANSITABLE | POLIGONO_SOLOAGACHADO, 0, canijoSinMotor, 0, 0, true},
        {"boat on land", POLIGONO_TRANSITABLE, TERRENO_TIERRA, barca, 0, 0, false},
        {"boat on land, any-terrain mode", POLIGONO_TRANSITABLE, TERRENO_TIERRA, barca, 4, 0, true},
        {"boat on shore", POLIGONO_TRANSITABLE, TERRENO_ORILLA, barca, 0, 0, true},
        {"submarine on shore", POLIGONO_TRANSITABLE, TERRENO_ORILLA, submarino, 0, 0, false},
        {"submarine under water", POLIGONO_TRANSITABLE, TERRENO_SUBMARINO, submarino, 0, 0, true},
        {"anyone on water", POLIGONO_TRANSITABLE, TERRENO_AGUA, normal, 0, 0, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        p.flags = k.flags;
        p.tipoTerreno = k.terreno;
        EXPECT_EQ(IsPoligonoValidoParaBicho(&p, k.bicho, k.modo, k.capacidades), k.valido);
    }
    EXPECT_FALSE(IsPoligonoValidoParaBicho(nullptr, normal, 0, 0));
}

TEST_F(ColocacionBichoPrueba, ProyeccionConMargenYTramoMasCercano)
{
    Punto2D p;
    EXPECT_TRUE(ProyectaPuntoEnTramoConMargen({4, 5}, {0, 0}, {10, 0}, &p));
    EXPECT_EQ(p, (Punto2D{4, 0}));
    EXPECT_FALSE(ProyectaPuntoEnTramoConMargen({-3, 5}, {0, 0}, {10, 0}, &p));
    EXPECT_EQ(p, (Punto2D{2, 0}));  // 2 inside the start, not the start itself
    EXPECT_FALSE(ProyectaPuntoEnTramoConMargen({13, 5}, {0, 0}, {10, 0}, &p));
    EXPECT_EQ(p, (Punto2D{8, 0}));
    EXPECT_TRUE(ProyectaPuntoEnTramoConMargen({0, 5}, {0, 0}, {10, 0}, &p));
    EXPECT_EQ(p, (Punto2D{0, 0}));

    // A centre square with neighbours east and north at the same distance from its centre.
    demo::MallaSector malla;
    Caja(malla, 0, 0, 10, 10, 0, 0);
    Caja(malla, 10, 0, 20, 10, 0);
    Caja(malla, 0, 10, 10, 20, 0);
    auto lista = prueba::CargaEscena(malla.Termina("CRUZ", {"Z"}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    PoligonoMapa* vecino = nullptr;
    Punto2D e0, e1;
    ASSERT_TRUE(
        BuscaTramoMasCercanoFiltro({5, 5}, &prueba::Poligono(g, 0), IsPoligonoTransitableLibre, &vecino, &e0, &e1));
    EXPECT_EQ(vecino, &prueba::Poligono(g, 1));  // the first of equally near edges in the ring
    vecino = nullptr;
    ASSERT_TRUE(
        BuscaTramoMasCercanoFiltro({5, 8}, &prueba::Poligono(g, 0), IsPoligonoTransitableLibre, &vecino, &e0, &e1));
    EXPECT_EQ(vecino, &prueba::Poligono(g, 2));
    EXPECT_EQ(e0, (Punto2D{10, 10}));
    EXPECT_EQ(e1, (Punto2D{0, 10}));
}

// A behaviour's free point next to a given one (a warned soldier's point to run to) is the world's
// valid position for the bicho: the point itself on a floor he may stand on, else the one found
// across the nearest edge; nothing where none is found.
TEST_F(ColocacionBichoPrueba, ElPuntoLibreDeUnComportamientoEsLaPosicionValidaDelMundo)
{
    demo::MallaSector malla;
    Caja(malla, 0, 0, 40, 40, 0);
    Caja(malla, 40, 0, 100, 40, 0, POLIGONO_TRANSITABLE | POLIGONO_SOLOAGACHADO);
    auto lista = prueba::CargaEscena(malla.Termina("ORILLA", {"Z"}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    PoligonoMapa* libre = &prueba::Poligono(g, 0);
    PoligonoMapa* agachado = &prueba::Poligono(g, 1);
    Bicho* soldado = Con(1);
    PosicionObjetivo salida;
    ASSERT_TRUE(PuntoLibreJuntoA({{20, 20, 0}, libre}, soldado, salida));
    EXPECT_EQ(salida.poligono, libre);
    EXPECT_EQ(salida.posicion, (Vector3D{20, 20, 0}));
    ASSERT_TRUE(PuntoLibreJuntoA({{50, 20, 0}, agachado}, soldado, salida));
    EXPECT_EQ(salida.poligono, libre);
    EXPECT_NEAR(salida.posicion.x, 28.0f, 1e-4f);
    // With the capability of the crouch-only floors it may stay where it is.
    ASSERT_TRUE(PuntoLibreJuntoAFlags({{50, 20, 0}, agachado}, soldado, 0, int32_t(0x100), salida));
    EXPECT_EQ(salida.poligono, agachado);
    // A boat never crosses to the nearest edge: no point.
    EXPECT_FALSE(PuntoLibreJuntoA({{50, 20, 0}, agachado}, Con(5), salida));
}

TEST_F(ColocacionBichoPrueba, PosicionValidaCruzandoAlVecino)
{
    // A (0..40) water, B (40..100) land: a type-6 bicho asked for a point on land is put into
    // the water, and a walker asked for a point in a polygon nobody walks on is put 12 across.
    demo::MallaSector malla;
    Caja(malla, 0, 0, 40, 40, -3).terreno = TERRENO_AGUA;
    Caja(malla, 40, 0, 100, 40, 0, POLIGONO_TRANSITABLE | POLIGONO_SOLOAGACHADO);
    auto lista = prueba::CargaEscena(malla.Termina("ORILLA", {"Z"}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    PoligonoMapa* agua = &prueba::Poligono(g, 0);
    PoligonoMapa* tierra = &prueba::Poligono(g, 1);
    PoligonoMapa* salidaP = nullptr;
    Vector3D salida;
    Bicho* normal = Con(1);
    // Valid where it is: the same point.
    ASSERT_TRUE(BuscaPosicionValidaBicho({20, 20, -3}, agua, normal, &salidaP, &salida, 0, 0));
    EXPECT_EQ(salidaP, agua);
    EXPECT_EQ(salida, (Vector3D{20, 20, -3}));
    // Crouch-only land refused: 12 across the edge into the water, at the water's height.
    ASSERT_TRUE(BuscaPosicionValidaBicho({50, 20, 0}, tierra, normal, &salidaP, &salida, 0, 0));
    EXPECT_EQ(salidaP, agua);
    EXPECT_NEAR(salida.x, 28.0f, 1e-4f);
    EXPECT_FLOAT_EQ(salida.z, -3.0f);
    // A projection beyond the edge's end starts from 2 inside that end.
    ASSERT_TRUE(BuscaPosicionValidaBicho({50, 60, 0}, tierra, normal, &salidaP, &salida, 0, 0));
    EXPECT_NEAR(salida.y, 38.0f, 1e-4f);
    // A boat never takes the nearest edge: no result here.
    EXPECT_FALSE(BuscaPosicionValidaBicho({50, 20, 0}, tierra, Con(5), &salidaP, &salida, 0, 0));
    EXPECT_EQ(salidaP, nullptr);
    // Walkable free floor: the crouch-only land is walkable.
    ASSERT_TRUE(BuscaPuntoTransitable({50, 20, 0}, tierra, &salidaP, &salida));
    EXPECT_EQ(salidaP, tierra);
}

TEST_F(ColocacionBichoPrueba, DesembarcoAUnaOrilla)
{
    // Water 0..200, shore 200..300.
    demo::MallaSector malla;
    Caja(malla, 0, 0, 200, 100, -5).terreno = TERRENO_AGUA;
    Caja(malla, 200, 0, 300, 100, 0).terreno = TERRENO_ORILLA;
    auto lista = prueba::CargaEscena(malla.Termina("PLAYA", {"Z"}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    PoligonoMapa* agua = &prueba::Poligono(g, 0);
    PoligonoMapa* orilla = &prueba::Poligono(g, 1);
    struct Caso {
        float x;
        float llegadaX;
    } casos[] = {{190, 241.01f}, {140, 201.01f}};  // 10 away: 40 inland; 60 away: just across
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.x);
        PoligonoMapa* salidaP = nullptr;
        Vector3D salida;
        uint32_t angulo = 7;
        ASSERT_TRUE(BuscaPuntoDesembarco({k.x, 50, -5}, agua, &salidaP, &salida, &angulo));
        EXPECT_EQ(salidaP, orilla);
        EXPECT_NEAR(salida.x, k.llegadaX, 1e-3f);
        EXPECT_NEAR(salida.y, 50.0f, 1e-3f);
        EXPECT_EQ(angulo, 0x80000000u);  // facing back to the water point
    }
    PoligonoMapa* salidaP = nullptr;
    Vector3D salida;
    EXPECT_FALSE(BuscaPuntoDesembarco({250, 50, 0}, orilla, &salidaP, &salida, nullptr));  // not from water
    EXPECT_EQ(salidaP, nullptr);
}

TEST_F(ColocacionBichoPrueba, BarcaEnLaLineaHaciaSiMisma)
{
    // Land 0..40, shore 40..60, water 60..100: a boat asked for a point on land takes the line
    // towards itself; the answer is where that line ends, 0.2 past its last crossing.
    demo::MallaSector malla;
    Caja(malla, 0, 0, 40, 40, 0);
    Caja(malla, 40, 0, 60, 40, 0).terreno = TERRENO_ORILLA;
    Caja(malla, 60, 0, 100, 40, -5).terreno = TERRENO_AGUA;
    auto lista = prueba::CargaEscena(malla.Termina("RIBERA", {"Z"}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    PoligonoMapa* tierra = &prueba::Poligono(g, 0);
    PoligonoMapa* agua = &prueba::Poligono(g, 2);
    Bicho* barca = Con(5);
    barca->PonPosicion({80, 20, -5});
    barca->SetPoligono(agua);
    PoligonoMapa* salidaP = nullptr;
    Vector3D salida;
    ASSERT_TRUE(BuscaPosicionValidaBicho({20, 20, 0}, tierra, barca, &salidaP, &salida, 0, 0));
    EXPECT_EQ(salidaP, agua);
    EXPECT_NEAR(salida.x, 60.2f, 1e-3f);
    EXPECT_NEAR(salida.y, 20.0f, 1e-3f);
    EXPECT_FLOAT_EQ(salida.z, -5.0f);
    // Only the polygon where the line ends counts: a boat on the shore may stand there.
    barca->PonPosicion({50, 20, 0});
    barca->SetPoligono(&prueba::Poligono(g, 1));
    EXPECT_EQ(BuscaPuntoValidoEnLinea({20, 20, 0}, barca->GetPosicion(), tierra, barca, &salida, &salidaP),
              &prueba::Poligono(g, 1));
    EXPECT_NEAR(salida.x, 40.2f, 1e-3f);
    // A line that never leaves the polygon, or a boat in another scene: no point.
    EXPECT_EQ(BuscaPuntoValidoEnLinea({20, 20, 0}, {30, 20, 0}, tierra, barca, &salida, &salidaP), nullptr);
    EXPECT_EQ(salidaP, nullptr);
    PoligonoMapa otraEscena;
    barca->SetPoligono(&otraEscena);
    EXPECT_FALSE(BuscaPosicionValidaBicho({20, 20, 0}, tierra, barca, &salidaP, &salida, 0, 0));
    barca->SetPoligono(nullptr);
}

TEST_F(ColocacionBichoPrueba, PuntoDentroDeUnSolidoSaleDeSuVolumen)
{
    demo::MallaSector malla;
    Caja(malla, 0, 0, 100, 100, 0);
    auto lista = prueba::CargaEscena(malla.Termina("PATIO", {"Z"}));
    ASSERT_TRUE(lista);
    PoligonoMapa* patio = &prueba::Poligono(*lista->GetGeometria(0), 0);
    patio->flags |= POLIGONO_HAY_BICHOS_ESQUIVAR;
    // A crate 20 wide standing at (50, 50).
    Bicho caja;
    caja.PonPosicion({50, 50, 0});
    caja.SetPoligono(patio);
    caja.SetEscenario(GetEscenarioDePoligono(patio));
    Poligono volumen;
    const Punto2D esquinas[] = {{-10, -10}, {-10, 10}, {10, 10}, {10, -10}};
    ASSERT_EQ(volumen.SetPoligono(30, 4, esquinas), 0);
    caja.SetVolumenColision(&volumen);
    ASSERT_TRUE(patio->ocupantes.Inicializa(1, 1));
    const int32_t i = patio->ocupantes.Anade(1);
    ASSERT_GE(i, 0);
    patio->ocupantes[i] = std::make_unique<ReferenciaSolido>();
    patio->ocupantes[i]->SetBicho(&caja);

    Bicho* normal = Con(1);
    PoligonoMapa* salidaP = nullptr;
    Vector3D salida;
    ASSERT_TRUE(BuscaPosicionValidaBicho({55, 50, 0}, patio, normal, &salidaP, &salida, 0, 0));
    EXPECT_EQ(salidaP, patio);
    EXPECT_GT(salida.x, 60.0f);  // out through the nearest side, east
    EXPECT_NEAR(salida.y, 50.0f, 1e-3f);
    EXPECT_FALSE(IsPuntoEnVolumen(salida, volumen, caja.GetPosicion(), 0));
    // A point clear of the crate stays where it is.
    ASSERT_TRUE(BuscaPosicionValidaBicho({20, 50, 0}, patio, normal, &salidaP, &salida, 0, 0));
    EXPECT_EQ(salida, (Vector3D{20, 50, 0}));
    caja.SueltaVolumenColision();
}

// A planner that answers with the steps it is given.
class RutaConPasos : public InterfazMovimiento {
public:
    bool IsPasajero(Bicho*) override { return false; }
    int GetPosicionBajada(Bicho*, Vector3D&, PoligonoMapa*&) override { return 1; }
    void ReiniciaResultado(ResultadoRuta* r) override { r->Vacia(); }
    int CompruebaMovimiento(Bicho*, PoligonoMapa*, const Vector3D&, const Vector3D&, PoligonoMapa*, ResultadoRuta* r,
                            int32_t, int32_t, void*, int32_t, int32_t, float) override
    {
        if (r->Reserva(int32_t(pasos.size())) != 0) return 1;
        for (size_t i = 0; i < pasos.size(); ++i) r->GetPasos()[i] = pasos[i];
        return 0;
    }
    std::vector<LocalizacionMapa> pasos;
};

LocalizacionMapa Paso(int32_t tipo, PoligonoMapa* p)
{
    LocalizacionMapa paso;
    paso.tipo = tipo;
    paso.poligono = p;
    return paso;
}

TEST_F(ColocacionBichoPrueba, EmbarqueSegunLosPasosDeLaRuta)
{
    // Land 0..40, a low wall 40..45 nobody walks on, water 45..100: the walk stops at the wall,
    // the route goes round it into the water.
    demo::MallaSector malla;
    Caja(malla, 0, 0, 40, 40, 0);
    Caja(malla, 40, 0, 45, 40, 0, 0);
    Caja(malla, 45, 0, 100, 40, -5).terreno = TERRENO_AGUA;
    auto lista = prueba::CargaEscena(malla.Termina("DIQUE", {"Z"}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    PoligonoMapa* tierra = &prueba::Poligono(g, 0);
    PoligonoMapa* muro = &prueba::Poligono(g, 1);
    PoligonoMapa* agua = &prueba::Poligono(g, 2);
    Bicho* bicho = Con(1);
    bicho->PonPosicion({10, 20, 0});
    bicho->SetPoligono(tierra);
    const Vector3D destino{70, 20, -5};
    RutaConPasos ruta;
    g_InterfazMovimiento = &ruta;
    PoligonoMapa* salidaP = nullptr;
    Vector3D salida;
    uint32_t angulo = 1;
    // Through the wall polygon into the water: the wall's edge on the water, 1 inside it.
    ruta.pasos = {Paso(0, tierra), Paso(0, muro), Paso(0, agua)};
    ASSERT_TRUE(BuscaPuntoEmbarque(bicho, destino, agua, &salidaP, &salida, &angulo));
    EXPECT_EQ(salidaP, muro);
    EXPECT_NEAR(salida.x, 44.0f, 1e-3f);
    EXPECT_NEAR(salida.y, 20.0f, 1e-3f);
    EXPECT_EQ(angulo, 0u);  // facing east, the water
    // After a crossing step, the land polygon's crossing record that lands in the water.
    const int32_t k = muro->auxiliares.Anade(1);
    ASSERT_GE(k, 0);
    muro->auxiliares[k].inicio = {42, 10, 0};
    muro->auxiliares[k].llegada = {52, 20, -5};
    muro->auxiliares[k].poligonoLlegada = agua;
    ruta.pasos = {Paso(0, tierra), Paso(7, muro), Paso(0, agua)};
    ASSERT_TRUE(BuscaPuntoEmbarque(bicho, destino, agua, &salidaP, &salida, &angulo));
    EXPECT_EQ(salidaP, muro);
    EXPECT_EQ(salida, (Vector3D{42, 10, 0}));
    EXPECT_NEAR(double(angulo), double(0x20000000u), 1.0);  // 45 degrees, along the crossing
    // A crossing record landing elsewhere ends the search with no point.
    muro->auxiliares[k].poligonoLlegada = tierra;
    EXPECT_FALSE(BuscaPuntoEmbarque(bicho, destino, agua, &salidaP, &salida, &angulo));
    // No step into the water, or a step whose polygon the scene lacks: no point.
    ruta.pasos = {Paso(0, tierra), Paso(0, muro)};
    EXPECT_FALSE(BuscaPuntoEmbarque(bicho, destino, agua, &salidaP, &salida, &angulo));
    LocalizacionMapa roto = Paso(0, agua);
    roto.poligono = nullptr;
    ruta.pasos = {roto};
    EXPECT_FALSE(BuscaPuntoEmbarque(bicho, destino, agua, &salidaP, &salida, &angulo));
    EXPECT_EQ(salidaP, nullptr);
    g_InterfazMovimiento = nullptr;
}

TEST_F(ColocacionBichoPrueba, EntradaAlAguaMasCercana)
{
    // Land 0..40, shore 40..60, water 60..100: from land the entry is just across the shore's
    // edge on the water, found a ring away; from water, the point itself.
    demo::MallaSector malla;
    Caja(malla, 0, 0, 40, 40, 0);
    Caja(malla, 40, 0, 60, 40, 0).terreno = TERRENO_ORILLA;
    Caja(malla, 60, 0, 100, 40, -5).terreno = TERRENO_AGUA;
    auto lista = prueba::CargaEscena(malla.Termina("ENTRADA", {"Z"}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    PoligonoMapa* salidaP = nullptr;
    Vector3D salida;
    uint32_t angulo = 1;
    ASSERT_TRUE(BuscaEntradaAgua({20, 30, 0}, &prueba::Poligono(g, 0), &salidaP, &salida, &angulo));
    EXPECT_EQ(salidaP, &prueba::Poligono(g, 2));
    EXPECT_NEAR(salida.x, 61.01f, 1e-3f);
    EXPECT_NEAR(salida.y, 30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(salida.z, -5.0f);
    EXPECT_EQ(angulo, 0u);
    ASSERT_TRUE(BuscaEntradaAgua({80, 10, -5}, &prueba::Poligono(g, 2), &salidaP, &salida, &angulo));
    EXPECT_EQ(salidaP, &prueba::Poligono(g, 2));
    EXPECT_EQ(salida, (Vector3D{80, 10, -5}));
    // No water in reach: no point.
    prueba::Poligono(g, 2).tipoTerreno = TERRENO_TIERRA;
    EXPECT_FALSE(BuscaEntradaAgua({20, 30, 0}, &prueba::Poligono(g, 0), &salidaP, &salida, &angulo));
    EXPECT_EQ(salidaP, nullptr);
}

}  // namespace
