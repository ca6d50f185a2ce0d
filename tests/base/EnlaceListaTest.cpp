#include "base/EnlaceLista.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/CArrayDin.h"

namespace {

struct Entidad : Referenciable {
    int id = 0;
};

TEST(EnlaceLista, LeeNuloCuandoSuObjetivoSeDestruye)
{
    Enlace<Entidad> a, b;
    {
        Entidad e;
        a.Enlaza(&e);
        b.Enlaza(&e);
        EXPECT_EQ(a.Get(), &e);
        EXPECT_EQ(b.Get(), &e);
    }
    EXPECT_EQ(a.Get(), nullptr);
    EXPECT_EQ(b.Get(), nullptr);
    EXPECT_FALSE(a);
}

TEST(EnlaceLista, UnEnlaceDestruidoAntesQueSuObjetivoSaleDelAnillo)
{
    auto e = std::make_unique<Entidad>();
    Enlace<Entidad> queda(e.get());
    {
        Enlace<Entidad> temporal(e.get());
    }
    e.reset();  // ASan would see the dead link touched otherwise
    EXPECT_EQ(queda.Get(), nullptr);
}

TEST(EnlaceLista, DesenlazarYReenlazar)
{
    Entidad x, y;
    Enlace<Entidad> r(&x);
    r.Enlaza(&y);  // leaves x's ring first
    x.DesenlazaReferencias();
    EXPECT_EQ(r.Get(), &y);
    r.Desenlaza();
    EXPECT_EQ(r.Get(), nullptr);
    r.Desenlaza();  // harmless when empty
    r.Enlaza(nullptr);
    EXPECT_FALSE(r.IsEnlazado());
}

TEST(EnlaceLista, CopiaYAsignacionSiguenAlObjetivo)
{
    auto x = std::make_unique<Entidad>();
    auto y = std::make_unique<Entidad>();
    Enlace<Entidad> original(x.get());
    Enlace<Entidad> copia(original);
    EXPECT_EQ(copia.Get(), x.get());
    Enlace<Entidad> otro(y.get());
    copia = otro;
    EXPECT_EQ(copia.Get(), y.get());
    y.reset();
    EXPECT_EQ(copia.Get(), nullptr);
    EXPECT_EQ(otro.Get(), nullptr);
    EXPECT_EQ(original.Get(), x.get());
}

TEST(EnlaceLista, ConValorCopiaElValorSiempre)
{
    Entidad x;
    EnlaceListaConValor a, b;
    a.Enlaza(&x);
    a.valor = 7;
    b = a;
    EXPECT_EQ(b.GetObjetivo(), &x);
    EXPECT_EQ(b.valor, 7);
    a.valor = 9;
    b = a;  // same target: only the value changes
    EXPECT_EQ(b.valor, 9);
    EnlaceListaConValor vacio;
    vacio.valor = 3;
    b = vacio;
    EXPECT_EQ(b.GetObjetivo(), nullptr);
    EXPECT_EQ(b.valor, 3);
}

TEST(EnlaceLista, CopiarUnaEntidadNoCopiaSusReferencias)
{
    Entidad x;
    Enlace<Entidad> r(&x);
    {
        Entidad copia(x);
    }
    EXPECT_EQ(r.Get(), &x);
}

TEST(CArrayDin, AnadeReservaYCrece)
{
    CArrayDin<int32_t> v;
    EXPECT_STREQ(v.GetPropietario(), "CArrayDin sin USER");
    ASSERT_TRUE(v.Inicializa(2, 3));
    EXPECT_EQ(v.Anade(0), -1);
    EXPECT_EQ(v.Anade(1), 0);
    v[0] = 11;
    EXPECT_EQ(v.Anade(1), 1);
    EXPECT_EQ(v.GetCapacidad(), 2);
    EXPECT_EQ(v.Anade(1), 2);  // grows by the step
    EXPECT_EQ(v.GetCapacidad(), 5);
    EXPECT_EQ(v.Anade(10), 3);  // more than the step: exactly what was asked
    EXPECT_EQ(v.GetCapacidad(), 13);
    EXPECT_EQ(v.GetCuenta(), 13);
    EXPECT_EQ(v[0], 11);
    EXPECT_EQ(v.Get(13), nullptr);
    EXPECT_EQ(v.Get(-1), nullptr);
}

TEST(CArrayDin, PasoCeroEsUnoYCapacidadNegativaFalla)
{
    CArrayDin<int32_t> v("prueba");
    EXPECT_STREQ(v.GetPropietario(), "prueba");
    EXPECT_FALSE(v.Inicializa(-1, 0));
    EXPECT_FALSE(v.IsInicializado());
    ASSERT_TRUE(v.Inicializa(0, 0));
    EXPECT_EQ(v.GetPaso(), 1);
    EXPECT_EQ(v.Anade(1), 0);
    EXPECT_EQ(v.GetCapacidad(), 1);
    EXPECT_EQ(v.Anade(INT32_MAX), -1);  // would overflow the count: unchanged
    EXPECT_EQ(v.GetCuenta(), 1);
}

TEST(CArrayDin, RegistrosConArraysDentroSobrevivenAlCrecer)
{
    struct Registro {
        int32_t id = 0;
        CArrayDin<int32_t> hijos;
    };
    CArrayDin<Registro> v;
    ASSERT_TRUE(v.Inicializa(1, 1));
    const int32_t i = v.Anade(1);
    EXPECT_FALSE(v[i].hijos.IsInicializado());
    EXPECT_STREQ(v[i].hijos.GetPropietario(), "CArrayDin sin USER");
    v[i].hijos.Inicializa(4, 4);
    v[i].hijos[v[i].hijos.Anade(1)] = 42;
    for (int k = 0; k < 5; ++k) v.Anade(1);  // several moves of the records
    EXPECT_EQ(v[0].hijos[0], 42);
}

}  // namespace
