// Placing a bicho: which polygons suit it, the nearest edge, the projection with margin, the
// point near a given one it may use, and landing from water.
#include <gtest/gtest.h>

#include <map>

#include "../Geometria/EscenaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mundo/CapacidadesMovimiento.h"
#include "Juego/Mundo/ColocacionBicho.h"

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

}  // namespace
