// The door registry, the index of ladder accesses and the registry of placed ladders.
#include <gtest/gtest.h>

#include "../Geometria/EscenaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/DatosTramosAcceso.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mundo/RegistrosMundo.h"
#include "MundoGrabaCargaBichos.h"
#include "comun/GrabaEnMemoria.h"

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
    otra.SetPoligono(e.a);
    puerta.SetPoligono(e.a);
    EXPECT_TRUE(r.Anade(&puerta));
    EXPECT_EQ(e.a->puerta, &puerta);
    EXPECT_FALSE(r.Anade(&otra));  // the polygon has its door
    EXPECT_FALSE(r.Anade(&sinSuelo));
    EXPECT_EQ(r.puertas.GetCuenta(), 1);
    // While the list is walked nothing is added.
    otra.SetPoligono(e.b);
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

// ---- Saved blocks ---------------------------------------------------------------------------

TEST(RegistrosMundoGraba, IdaYVueltaDeLosTresRegistros)
{
    DosCajas e;
    ASSERT_TRUE(e.a);
    Bicho puerta, acceso1, acceso2, escala;
    puerta.SetNombre("PUERTA");
    acceso1.SetNombre("ACCESO1");
    acceso2.SetNombre("ACCESO2");
    escala.SetNombre("ESCALA");
    puerta.SetPoligono(e.b);
    MundoGrabaCargaBichos hook({&puerta, &acceso1, &acceso2, &escala}, e.lista->GetGeometria(0));

    RegistroPuertas puertas;
    puertas.Inicializa();
    ASSERT_TRUE(puertas.Anade(&puerta));
    IndiceAccesosEscala indice;
    indice.Inicializa();
    ASSERT_EQ(indice.Anade(e.a, &acceso1), 1);
    ASSERT_EQ(indice.Anade(e.a, &acceso2), 1);
    ASSERT_EQ(indice.Anade(e.b, &acceso2), 1);
    ASSERT_EQ(indice.Quita(e.b, &acceso2), 1);  // an entry left empty is saved too
    RegistroEscalas escalas;
    escalas.Inicializa();
    escalas.escalas.Anade(&escala);

    const auto bytesPuertas = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return puertas.GrabaCarga(d, f); });
    const auto bytesIndice = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return indice.GrabaCarga(d, f); });
    const auto bytesEscalas = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return escalas.GrabaCarga(d, f); });
    // Loaded byte, count, then the name "PUERTA" as a counted text with its terminator.
    EXPECT_EQ(bytesPuertas.size(), 1u + 4u + 4u + 7u);

    e.b->puerta = nullptr;  // as the map is after a saved game's geometry is read again
    RegistroPuertas puertas2;
    IndiceAccesosEscala indice2;
    RegistroEscalas escalas2;
    bool todo = false;
    EXPECT_EQ(
        CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return puertas2.GrabaCarga(d, f); }, bytesPuertas, &todo),
        0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(puertas2.cargado, 1);
    EXPECT_EQ(Contenido(puertas2.puertas), std::vector<Bicho*>{&puerta});
    EXPECT_EQ(e.b->puerta, &puerta);  // linked again to its polygon
    EXPECT_EQ(
        CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return indice2.GrabaCarga(d, f); }, bytesIndice, &todo), 0);
    EXPECT_TRUE(todo);
    ASSERT_NE(indice2.Busca(e.a), nullptr);
    EXPECT_EQ(Contenido(*indice2.Busca(e.a)), (std::vector<Bicho*>{&acceso1, &acceso2}));
    ASSERT_NE(indice2.Busca(e.b), nullptr);
    EXPECT_EQ(indice2.Busca(e.b)->GetCuenta(), 0);
    EXPECT_EQ(
        CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return escalas2.GrabaCarga(d, f); }, bytesEscalas, &todo),
        0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(Contenido(escalas2.escalas), std::vector<Bicho*>{&escala});

    // A registry that was never set up saves its loaded byte alone.
    RegistroPuertas vacio;
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return vacio.GrabaCarga(d, f); }),
              std::vector<uint8_t>{0});
}

TEST(RegistrosMundoGraba, BloquesDanadosSeRechazanSinNada)
{
    DosCajas e;
    ASSERT_TRUE(e.a);
    Bicho acceso;
    acceso.SetNombre("ACCESO");
    MundoGrabaCargaBichos hook({&acceso}, e.lista->GetGeometria(0));
    IndiceAccesosEscala indice;
    indice.Inicializa();
    ASSERT_EQ(indice.Anade(e.a, &acceso), 1);
    const auto bueno = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return indice.GrabaCarga(d, f); });
    // loaded 1, count 1, polygon (index 0, scene 0), count 1, the name.
    ASSERT_EQ(bueno.size(), 1u + 4u + 8u + 4u + 4u + 7u);
    auto poligonoAjeno = bueno;
    poligonoAjeno[9] = 5;  // a scene the map does not hold
    auto cuentaEnorme = bueno;
    cuentaEnorme[4] = 0x7f;  // 2^31 - 255 entries
    auto cuentaNegativa = bueno;
    cuentaNegativa[16] = 0xff;
    struct Caso {
        const char* nombre;
        std::vector<uint8_t> bytes;
    } casos[] = {
        {"cut in the name", std::vector<uint8_t>(bueno.begin(), bueno.end() - 3)},
        {"cut after the loaded byte", {1}},
        {"entry on a polygon the map lacks", poligonoAjeno},
        {"more entries than bytes", cuentaEnorme},
        {"negative bicho count", cuentaNegativa},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        IndiceAccesosEscala cargado;
        cargado.Inicializa();
        ASSERT_EQ(cargado.Anade(e.b, &acceso), 1);  // what was there before is gone too
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.GrabaCarga(d, f); }, k.bytes), 1);
        EXPECT_EQ(cargado.cargado, 0);
        EXPECT_EQ(cargado.entradas.GetCuenta(), 0);
    }
    // A door block cut short: nothing listed, not loaded.
    Bicho puerta;
    puerta.SetNombre("PUERTA");
    puerta.SetPoligono(e.a);
    RegistroPuertas puertas;
    puertas.Inicializa();
    ASSERT_TRUE(puertas.Anade(&puerta));
    auto bytes = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return puertas.GrabaCarga(d, f); });
    bytes.pop_back();
    RegistroPuertas cargadas;
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargadas.GrabaCarga(d, f); }, bytes), 1);
    EXPECT_EQ(cargadas.cargado, 0);
    EXPECT_EQ(cargadas.puertas.GetCuenta(), 0);
}

}  // namespace
