#include "Juego/Bichos/Objetos/Mochila.h"

#include <gtest/gtest.h>

#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "MundoObjetosFalso.h"
#include "comun/GrabaEnMemoria.h"
#include "data/GrabaCarga.h"

namespace {

// An item of a given footprint.
struct Pieza {
    Bicho bicho;
    explicit Pieza(int32_t ancho, int32_t alto) { bicho.SetDimCuadricula(new DimCuadricula{ancho, alto, 0}); }
    ~Pieza() { bicho.SetDimCuadricula(nullptr); }
    Bicho* operator&() { return &bicho; }
};

struct Hueco {
    bool hay;
    int32_t columna, fila;
};

Hueco Busca(Mochila& m, Bicho* objeto)
{
    Hueco h{false, -1, -1};
    uint8_t girado = 7;
    h.hay = m.BuscaHueco(objeto, &h.columna, &h.fila, &girado);
    EXPECT_EQ(girado, 7);  // never written
    return h;
}

TEST(MochilaHuecos, EjemplosDeColocacion)
{
    Bicho dueno;
    Mochila m;
    ASSERT_EQ(m.Inicializa(&dueno, 4, 3, 0), 0);
    Pieza grande(2, 2), ancha(2, 1), larga(3, 1);
    ASSERT_EQ(m.PonEnCelda(&grande, 0, 0, 0), 0);
    Hueco h = Busca(m, &ancha);
    EXPECT_TRUE(h.hay);
    EXPECT_EQ(h.columna, 2);
    EXPECT_EQ(h.fila, 0);
    h = Busca(m, &larga);
    EXPECT_TRUE(h.hay);
    EXPECT_EQ(h.columna, 0);
    EXPECT_EQ(h.fila, 2);
    // PonEnHueco records that place.
    ASSERT_EQ(m.PonEnHueco(&larga, 0), 0);
    ASSERT_NE(m.BuscaCelda(&larga), nullptr);
    EXPECT_EQ(m.BuscaCelda(&larga)->fila, 2);
    EXPECT_EQ(m.GetCeldaEn(2, 2)->objeto, &larga);
    EXPECT_EQ(m.GetCeldaEn(3, 2), nullptr);
}

TEST(MochilaHuecos, PiezaQueSoloCabriaGirada)
{
    Bicho dueno;
    Mochila m;
    m.Inicializa(&dueno, 4, 2, 0);
    Pieza alta(1, 3);
    EXPECT_FALSE(Busca(m, &alta).hay);
    EXPECT_EQ(m.PonEnHueco(&alta, 0), 1);
    EXPECT_TRUE(m.GetCeldas().IsVacia());
    // Forced, it goes to the corner without looking.
    EXPECT_EQ(m.PonEnHueco(&alta, 1), 0);
    EXPECT_EQ(m.BuscaCelda(&alta)->columna, 0);
}

TEST(MochilaHuecos, OcupanteUnicoOVarios)
{
    Bicho dueno;
    Mochila m;
    m.Inicializa(&dueno, 4, 4, 0);
    Pieza a(1, 2), b(1, 2), nueva(2, 2);
    m.PonEnCelda(&a, 0, 0, 0);
    m.PonEnCelda(&b, 1, 0, 0);
    CeldaMochila* ocupante = nullptr;
    // Half over b: fits with b as the occupant; with b excluded the place is free.
    EXPECT_TRUE(m.CompruebaHueco(&nueva, 1, 1, 0, &ocupante, nullptr));
    ASSERT_NE(ocupante, nullptr);
    EXPECT_EQ(ocupante->objeto, &b);
    EXPECT_TRUE(m.CompruebaHueco(&nueva, 1, 1, 0, &ocupante, &b));
    EXPECT_EQ(ocupante, nullptr);
    // Over a and b: no, and no occupant.
    EXPECT_FALSE(m.CompruebaHueco(&nueva, 0, 0, 0, &ocupante, nullptr));
    EXPECT_EQ(ocupante, nullptr);
    EXPECT_TRUE(m.CompruebaHueco(&nueva, 2, 2, 0, &ocupante, nullptr));
    EXPECT_EQ(ocupante, nullptr);
    // Out of the grid, either way.
    EXPECT_FALSE(m.CompruebaHueco(&nueva, 3, 0, 0, &ocupante, nullptr));
    EXPECT_FALSE(m.CompruebaHueco(&nueva, -1, 0, 0, &ocupante, nullptr));
}

TEST(MochilaHuecos, CeldasPropiasYLevantadasCuentanLibres)
{
    Bicho dueno;
    Mochila m;
    m.Inicializa(&dueno, 2, 1, 0);
    Pieza a(1, 1), b(1, 1);
    m.PonEnCelda(&a, 0, 0, 0);
    m.PonEnCelda(&b, 1, 0, 0);
    Hueco h = Busca(m, &b);  // b's own cell counts as free
    EXPECT_TRUE(h.hay);
    EXPECT_EQ(h.columna, 1);
    Pieza c(1, 1);
    EXPECT_FALSE(Busca(m, &c).hay);
    m.BuscaCelda(&a)->levantado = 1;
    EXPECT_EQ(m.GetCeldaEn(0, 0), nullptr);
    EXPECT_EQ(m.BuscaCelda(&a), nullptr);
    h = Busca(m, &c);
    EXPECT_TRUE(h.hay);
    EXPECT_EQ(h.columna, 0);
    // Moving and removing find lifted records too; moving keeps the lifted byte.
    m.MueveCelda(&a, 1, 0, 1);
    CeldaMochila* celda = CLista<CeldaMochila*>::Valor(m.GetCeldas().GetPrimero());
    EXPECT_EQ(celda->columna, 1);
    EXPECT_EQ(celda->girado, 1);
    EXPECT_EQ(celda->levantado, 1);
    m.Quita(&a);
    EXPECT_EQ(m.GetCeldas().GetCuenta(), 1);
    m.Quita(&c);  // not there: nothing
    EXPECT_EQ(m.GetCeldas().GetCuenta(), 1);
}

std::vector<uint8_t> GrabaMochila(Mochila& m)
{
    return GrabaEnMemoria([&](int32_t direccion, FlujoGrabaCarga* flujo) { return m.Graba(direccion, flujo); });
}

int32_t CargaMochila(Mochila& m, const std::vector<uint8_t>& bytes)
{
    return CargaDeMemoria([&](int32_t direccion, FlujoGrabaCarga* flujo) { return m.Graba(direccion, flujo); }, bytes);
}

TEST(MochilaGraba, GuardaYCargaCadaCeldaYRechazaRegistrosCortados)
{
    MundoObjetosFalso mundo;
    Bicho dueno;
    Pieza a(2, 1), b(1, 1);
    mundo.Nombra(&dueno, "Comando");
    mundo.Nombra(&a, "13AMRA1300000");
    mundo.Nombra(&b, "Botiquin");
    Mochila m;
    m.Inicializa(&dueno, 5, 4, 2);
    m.PonEnCelda(&a, 1, 2, 1);
    m.PonEnCelda(&b, 3, 0, 0);
    m.BuscaCelda(&b)->levantado = 1;
    const std::vector<uint8_t> bytes = GrabaMochila(m);

    Mochila cargada;
    ASSERT_EQ(CargaMochila(cargada, bytes), 0);
    EXPECT_EQ(cargada.GetColumnas(), 5);
    EXPECT_EQ(cargada.GetFilas(), 4);
    EXPECT_EQ(cargada.GetGrafico(), 2);
    EXPECT_EQ(cargada.GetDueno(), &dueno);
    ASSERT_EQ(cargada.GetCeldas().GetCuenta(), 2);
    const CeldaMochila* ca = cargada.BuscaCelda(&a);
    ASSERT_NE(ca, nullptr);
    EXPECT_EQ(ca->columna, 1);
    EXPECT_EQ(ca->fila, 2);
    EXPECT_EQ(ca->girado, 1);
    EXPECT_NE(cargada.BuscaCelda(&b), nullptr);  // loaded records are never lifted
    EXPECT_EQ(GrabaMochila(cargada), bytes);

    // Every cut of the record fails, leaving an empty grid that is not configured.
    for (size_t corte = 1; corte < bytes.size(); ++corte) {
        Mochila rota;
        EXPECT_NE(CargaMochila(rota, std::vector<uint8_t>(bytes.begin(), bytes.begin() + corte)), 0) << corte;
        EXPECT_FALSE(rota.IsConfigurado());
        EXPECT_TRUE(rota.GetCeldas().IsVacia());
    }
    // A negative count is refused: an empty grid's record ends with its count.
    Mochila vacia;
    vacia.Inicializa(&dueno, 1, 1, 0);
    std::vector<uint8_t> negativo = GrabaMochila(vacia);
    negativo.back() = 0x80;
    Mochila mala;
    EXPECT_NE(CargaMochila(mala, negativo), 0);
    EXPECT_FALSE(mala.IsConfigurado());
}

TEST(MochilaGraba, SinConfigurarSoloGuardaElByte)
{
    Mochila m;
    EXPECT_EQ(GrabaMochila(m), std::vector<uint8_t>{0});
}

}  // namespace
