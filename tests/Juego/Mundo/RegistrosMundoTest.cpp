// The door registry, the index of ladder accesses and the registry of placed ladders.
#include <gtest/gtest.h>

#include "../Geometria/EscenaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/DatosTramosAcceso.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mundo/RegistrosMundo.h"

namespace {

using prueba::Caja;

// Two boxes side by side (0..40 and 40..100), loaded as a scene.
struct DosCajas {
    DosCajas()
    {
        demo::MallaSector malla;
        Caja(malla, 0, 0, 40, 40, 0.0f);
        Caja(malla, 40, 0, 100, 40, 0.0f);
        lista = prueba::CargaEscena(malla.Termina("DOS", {"Z"}));
        if (!lista) return;
        a = &prueba::Poligono(*lista->GetGeometria(0), 0);
        b = &prueba::Poligono(*lista->GetGeometria(0), 1);
    }
    std::unique_ptr<ListaGeometriasEscenario> lista;
    PoligonoMapa* a = nullptr;
    PoligonoMapa* b = nullptr;
};

std::vector<Bicho*> Contenido(CLista<Bicho*>& l)
{
    std::vector<Bicho*> v;
    for (NodoAnillo* n = l.GetPrimero(); n != l.GetCabeza(); n = n->siguiente) v.push_back(CLista<Bicho*>::Valor(n));
    return v;
}

std::vector<Bicho*> g_Avisados;
void Avisa(Bicho* b) { g_Avisados.push_back(b); }

TEST(RegistroPuertasPrueba, UnaPuertaPorPoligonoYReenlaceTrasCarga)
{
    DosCajas e;
    ASSERT_TRUE(e.a);
    RegistroPuertas r;
    r.Inicializa();
    Bicho puerta, otra, sinSuelo;
    puerta.poligono = otra.poligono = e.a;
    EXPECT_TRUE(r.Anade(&puerta));
    EXPECT_EQ(e.a->puerta, &puerta);
    EXPECT_FALSE(r.Anade(&otra));  // the polygon has its door
    EXPECT_FALSE(r.Anade(&sinSuelo));
    EXPECT_EQ(r.puertas.GetCuenta(), 1);
    // While the list is walked nothing is added.
    otra.poligono = e.b;
    {
        CIteradorLista<Bicho*> it;
        it.Inicia(&r.puertas, true);
        EXPECT_FALSE(r.Anade(&otra));
        EXPECT_EQ(e.b->puerta, nullptr);
    }
    // A saved game's load rewrites the polygons' doors.
    e.a->puerta = nullptr;
    r.ReenlazaTrasCarga();
    EXPECT_EQ(e.a->puerta, &puerta);
    // Removal: only the registered door, the planners told.
    g_Avisados.clear();
    PonAvisoPlanificadoresBichoQuitado(Avisa);
    EXPECT_FALSE(r.Quita(&otra));
    EXPECT_TRUE(r.Quita(&puerta));
    EXPECT_FALSE(r.Quita(&puerta));
    PonAvisoPlanificadoresBichoQuitado(nullptr);
    EXPECT_EQ(e.a->puerta, nullptr);
    EXPECT_EQ(r.puertas.GetCuenta(), 0);
    EXPECT_EQ(g_Avisados, std::vector<Bicho*>{&puerta});
}

TEST(IndiceAccesosEscalaPrueba, EntradasPorIndiceYEscenarioNombresDistintos)
{
    DosCajas e, copia;
    ASSERT_TRUE(e.a && copia.a);
    IndiceAccesosEscala indice;
    Bicho uno, mismoNombre, dos;
    uno.SetNombre("ACCESO");
    mismoNombre.SetNombre("ACCESO");
    dos.SetNombre("ACCESO2");
    EXPECT_EQ(indice.Anade(e.a, &uno), 0);  // not loaded yet
    indice.Inicializa();
    EXPECT_EQ(indice.Anade(e.a, &uno), 1);
    EXPECT_EQ(indice.Anade(e.a, &mismoNombre), 0);
    EXPECT_EQ(indice.Anade(e.a, &dos), 1);
    EXPECT_EQ(indice.Anade(nullptr, &dos), 0);
    // Another polygon object with the same index and scenario finds the same list.
    ASSERT_NE(indice.Busca(copia.a), nullptr);
    EXPECT_EQ(indice.Busca(copia.a), indice.Busca(e.a));
    EXPECT_EQ(Contenido(*indice.Busca(e.a)), (std::vector<Bicho*>{&uno, &dos}));
    EXPECT_EQ(indice.Busca(e.b), nullptr);
    // Removed by name; the last one leaves an empty list, not a null answer.
    EXPECT_EQ(indice.Quita(e.a, &mismoNombre), 1);
    EXPECT_EQ(indice.Quita(e.a, &mismoNombre), 0);
    EXPECT_EQ(indice.Quita(e.a, &dos), 1);
    ASSERT_NE(indice.Busca(e.a), nullptr);
    EXPECT_EQ(indice.Busca(e.a)->GetCuenta(), 0);
    indice.VaciaParaCarga();
    EXPECT_EQ(indice.Busca(e.a), nullptr);
    EXPECT_EQ(indice.entradas.GetCuenta(), 0);
}

TEST(RegistroEscalasPrueba, MarcasDeLosDosTramos)
{
    DosCajas e;
    ASSERT_TRUE(e.a);
    TramoPoligono& abajo = prueba::Tramo(*e.a, 40, 0, 40, 40);
    TramoPoligono& arriba = *abajo.gemelo;
    TramoPoligono& lejos = prueba::Tramo(*e.b, 100, 0, 100, 40);
    RegistroEscalas r;
    r.Inicializa();
    Bicho escala, otra;
    DatosTramosAcceso datos, datosOtra;
    datos.tramos[0] = &abajo;
    datos.tramos[1] = &arriba;
    datosOtra.tramos[0] = &arriba;  // its first edge is the other's top
    datosOtra.tramos[1] = &lejos;
    escala.SetTipoCompor(TIPO_ESCALA_PORTATIL, &datos);
    otra.SetTipoCompor(TIPO_ESCALA_PORTATIL, &datosOtra);

    EXPECT_TRUE(r.Anade(&escala));
    EXPECT_EQ(abajo.escala, &escala);
    EXPECT_EQ(arriba.escala, &escala);
    // A ladder one of whose edges carries another: refused without marking the other edge.
    EXPECT_FALSE(r.Anade(&otra));
    EXPECT_FALSE(lejos.flags & TRAMO_ESCALA);
    EXPECT_EQ(r.escalas.GetCuenta(), 1);
    // Removal clears both marks; a ladder not registered changes nothing.
    EXPECT_FALSE(r.Quita(&otra));
    EXPECT_EQ(arriba.escala, &escala);
    EXPECT_TRUE(r.Quita(&escala));
    EXPECT_FALSE((abajo.flags | arriba.flags) & TRAMO_ESCALA);
    EXPECT_EQ(r.escalas.GetCuenta(), 0);
    EXPECT_TRUE(r.Anade(&otra));
    EXPECT_EQ(lejos.escala, &otra);
}

}  // namespace
