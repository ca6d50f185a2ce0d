// The footprint actions: when a bicho leaves prints (ground, entity bits, movement states,
// speed), logical footprint bichos every 60 units with their behaviour's record, a footprint
// bicho its behaviour refuses freed, graphic marks every 20 units on alternating sides with the
// world's shade, the registry rows, and both records saved and read back.
#include "EngineGrafico/Escena/GEMarcas.h"
#include "Juego/Bichos/AccionesPisadas.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Bichos/ServiciosGrabaBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Registros/Registros.h"
#include "comun/GrabaEnMemoria.h"
#include "Juego/Comun/GrabaCargaMundo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// The motor's state and speed, the world's token names, behaviours, entered bichos and marks.
class ServiciosPrueba : public ServiciosPisadas {
public:
    int32_t GetEstadoMovimiento(const Bicho*) override { return estado; }
    float GetVelocidadMotor(const Bicho*) override { return velocidad; }
    uint32_t GetFlags2(const Bicho*) override { return flags2; }
    int32_t GeneraNombre(char* nombre, const char* prefijo) override
    {
        std::snprintf(nombre, 32, "%s%05d", prefijo, siguiente++);
        return 0;
    }
    Compor* CreaComporPisada(const DatosComporPisada& d) override
    {
        registros.push_back(d);
        return rechaza ? nullptr : new Compor;
    }
    int32_t AnadeAlMundo(Bicho* b) override
    {
        if (mundoLleno) return 1;
        mundo.emplace_back(b);
        return 0;
    }
    int32_t GetEscenarioDePoligono(const PoligonoMapa*) override { return 0; }
    GEMarcas* GetMarcas(int32_t escenario) override { return escenario == 0 ? &marcas : nullptr; }
    int32_t GetEstiloHuellas() override { return estilo; }

    int32_t estado = 1;
    float velocidad = 3.0f;
    uint32_t flags2 = 0;
    int32_t siguiente = 0;
    bool rechaza = false;
    bool mundoLleno = false;
    int32_t estilo = 0;
    std::vector<DatosComporPisada> registros;
    std::vector<std::unique_ptr<Bicho>> mundo;
    GEMarcas marcas;
};

class PisadasPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        PonServiciosPisadas(&servicios);
        ASSERT_EQ(servicios.marcas.Inicia(), 0);
        suelo.flags = POLIGONO_DEJAN_HUELLAS;
        ASSERT_EQ(bicho.Crea("Andarin", "ALIADO", "", nullptr), 0);
        bicho.SetPoligono(&suelo);
        bicho.SetEscenario(0);
        bicho.SetAngulo(0x40000000u);  // 90 degrees
    }
    void TearDown() override
    {
        servicios.marcas.Libera();
        PonServiciosPisadas(nullptr);
    }
    // Moves the bicho by (dx, dy) in `pasos` equal steps, one tick of the action each.
    template <class A>
    void Anda(A& accion, float dx, float dy, int32_t pasos)
    {
        for (int32_t i = 0; i < pasos; ++i) {
            bicho.PonPosicion(
                {bicho.GetPosicion().x + dx / float(pasos), bicho.GetPosicion().y, bicho.GetPosicion().z});
            bicho.PonPosicion(
                {bicho.GetPosicion().x, bicho.GetPosicion().y + dy / float(pasos), bicho.GetPosicion().z});
            accion.Actualiza();
        }
    }
    template <class A>
    void Prepara(A& accion)
    {
        ASSERT_EQ(accion.Inicializa(nullptr), 0);
        EXPECT_EQ(accion.SetDueno(&bicho), 0);
        EXPECT_EQ(accion.SetDueno(&bicho), 0);  // always 0, even with an owner set
        accion.Reinicia();
    }

    ServiciosPrueba servicios;
    PoligonoMapa suelo;
    Bicho bicho;
};

TEST_F(PisadasPrueba, WhenABichoLeavesPrints)
{
    struct Caso {
        const char* nombre;
        void (*prepara)(Bicho&, PoligonoMapa&, ServiciosPrueba&);
        bool deja;
    };
    const Caso casos[] = {
        {"walking on snow", [](Bicho&, PoligonoMapa&, ServiciosPrueba&) {}, true},
        {"ground that takes no prints", [](Bicho&, PoligonoMapa& p, ServiciosPrueba&) { p.flags = 0; }, false},
        {"no floor", [](Bicho& b, PoligonoMapa&, ServiciosPrueba&) { b.SetPoligono(nullptr); }, false},
        {"entity bit 0x2000", [](Bicho& b, PoligonoMapa&, ServiciosPrueba&) { b.PonEstado(PALABRA_ENTIDAD, 0x2000); },
         false},
        {"entity bit 0x20", [](Bicho& b, PoligonoMapa&, ServiciosPrueba&) { b.PonEstado(PALABRA_ENTIDAD, 0x20); },
         false},
        {"running (state 12)", [](Bicho&, PoligonoMapa&, ServiciosPrueba& s) { s.estado = 12; }, true},
        {"state 24", [](Bicho&, PoligonoMapa&, ServiciosPrueba& s) { s.estado = 24; }, true},
        {"state 27", [](Bicho&, PoligonoMapa&, ServiciosPrueba& s) { s.estado = 27; }, true},
        {"state 43", [](Bicho&, PoligonoMapa&, ServiciosPrueba& s) { s.estado = 43; }, true},
        {"swimming or climbing (state 2)", [](Bicho&, PoligonoMapa&, ServiciosPrueba& s) { s.estado = 2; }, false},
        {"no motor", [](Bicho&, PoligonoMapa&, ServiciosPrueba& s) { s.estado = -1; }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Bicho b;
        ASSERT_EQ(b.Crea("Prueba", "ALIADO", "", nullptr), 0);
        PoligonoMapa p;
        p.flags = POLIGONO_DEJAN_HUELLAS;
        b.SetPoligono(&p);
        servicios.estado = 1;
        c.prepara(b, p, servicios);
        EXPECT_EQ(DejaPisadas(&b), c.deja);
    }
    EXPECT_FALSE(DejaPisadas(nullptr));
}

TEST_F(PisadasPrueba, LogicalFootprintsEverySixtyUnits)
{
    Ac_DejarPisadasLogicas accion;
    Prepara(accion);
    Anda(accion, 59, 0, 59);
    EXPECT_TRUE(servicios.mundo.empty());
    Anda(accion, 1, 0, 1);
    ASSERT_EQ(servicios.mundo.size(), 1u);
    Anda(accion, 0, 119, 119);
    EXPECT_EQ(servicios.mundo.size(), 2u);
    EXPECT_EQ(accion.GetNumPisadas(), 2);

    const Bicho& pisada = *servicios.mundo[0];
    EXPECT_STREQ(pisada.GetNombre(), "PISADA00000");
    EXPECT_STREQ(servicios.mundo[1]->GetNombre(), "PISADA00001");
    EXPECT_FLOAT_EQ(pisada.GetPosicion().x, 60.0f);
    EXPECT_EQ(pisada.GetPoligono(), &suelo);
    EXPECT_EQ(pisada.GetAngulo(), bicho.GetAngulo());
    EXPECT_TRUE(pisada.IsEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO));
    ASSERT_NE(pisada.GetCompor(), nullptr);
    ASSERT_EQ(servicios.registros.size(), 2u);
    EXPECT_EQ(servicios.registros[0].dueno, &bicho);
    EXPECT_FLOAT_EQ(servicios.registros[0].anguloGrados, 90.0f);
    EXPECT_EQ(servicios.registros[0].duracion, 150);
    EXPECT_EQ(servicios.registros[0].numero, 0);
    EXPECT_EQ(servicios.registros[1].numero, 1);
    // The second footprint was left 60 units up the y run; the last 59 left none.
    EXPECT_FLOAT_EQ(accion.GetUltimaPos().y, 60.0f);
}

TEST_F(PisadasPrueba, NoLogicalFootprintsStandingStillOrHeldBack)
{
    struct Caso {
        const char* nombre;
        float velocidad;
        uint32_t flags2;
    };
    const Caso casos[] = {{"the motor does not move", 0.0f, 0}, {"second-word bit 0x20", 3.0f, 0x20}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        servicios.velocidad = c.velocidad;
        servicios.flags2 = c.flags2;
        Ac_DejarPisadasLogicas accion;
        Prepara(accion);
        Anda(accion, 200, 0, 20);
        EXPECT_TRUE(servicios.mundo.empty());
        EXPECT_EQ(accion.GetNumPisadas(), 0);
    }
}

TEST_F(PisadasPrueba, AFootprintItsBehaviourRefusesIsFreed)
{
    servicios.rechaza = true;
    Ac_DejarPisadasLogicas accion;
    Prepara(accion);
    Anda(accion, 130, 0, 13);
    // Two footprints were tried and counted; neither was entered, and neither outlives the
    // attempt (the leak checker of the test build would report it).
    EXPECT_EQ(servicios.registros.size(), 2u);
    EXPECT_EQ(accion.GetNumPisadas(), 2);
    EXPECT_TRUE(servicios.mundo.empty());
    // One the world does not take goes as well.
    servicios.rechaza = false;
    servicios.mundoLleno = true;
    EXPECT_EQ(accion.DejaPisada(), nullptr);
    EXPECT_TRUE(servicios.mundo.empty());
}

TEST_F(PisadasPrueba, GraphicFootprintsEveryTwentyUnitsOnAlternatingSides)
{
    Ac_DejarPisadasGraficas accion;
    Prepara(accion);
    // 45 units straight along x, in steps of 5.
    Anda(accion, 45, 0, 9);
    ASSERT_EQ(servicios.marcas.GetNumHuellas(), 2);
    EXPECT_EQ(accion.GetNumPisadas(), 2);
    EXPECT_NEAR(accion.GetRecorrido(), 5.0f, 1e-4f);
    const GEMarcaHuella* a = servicios.marcas.GetHuella(0);
    const GEMarcaHuella* b = servicios.marcas.GetHuella(1);
    // The first (even) to the right of the path, the second to the left: 12 units apart.
    EXPECT_FLOAT_EQ(a->posicion[1], -6.0f);
    EXPECT_FLOAT_EQ(b->posicion[1], 6.0f);
    EXPECT_NEAR(a->posicion[0], 25.0f, 1e-4f);
    EXPECT_NEAR(b->posicion[0], 45.0f, 1e-4f);
    EXPECT_EQ(a->rumbo, int32_t(bicho.GetAngulo()));
    EXPECT_EQ(a->sombra, 0);
    EXPECT_FLOAT_EQ(accion.GetPaso().x, 5.0f);
}

TEST_F(PisadasPrueba, GraphicFootprintShadeFollowsTheWorldStyle)
{
    struct Caso {
        int32_t estilo;
        int32_t sombra;
    };
    const Caso casos[] = {{0, 0}, {1, 0}, {2, 2}, {3, 4}, {4, 6}, {5, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.estilo);
        servicios.marcas.Libera();
        ASSERT_EQ(servicios.marcas.Inicia(), 0);
        servicios.estilo = c.estilo;
        Ac_DejarPisadasGraficas accion;
        Prepara(accion);
        Anda(accion, 21, 0, 1);
        ASSERT_EQ(servicios.marcas.GetNumHuellas(), 1);
        EXPECT_EQ(servicios.marcas.GetHuella(0)->sombra, c.sombra);
    }
}

TEST_F(PisadasPrueba, NoGraphicFootprintsWhileStandingOrOffTheGround)
{
    Ac_DejarPisadasGraficas accion;
    Prepara(accion);
    servicios.velocidad = 0.0f;
    Anda(accion, 100, 0, 10);
    EXPECT_EQ(servicios.marcas.GetNumHuellas(), 0);
    // The last position still follows the bicho, so nothing is counted when it walks again.
    servicios.velocidad = 3.0f;
    Anda(accion, 0, 0, 1);
    EXPECT_FLOAT_EQ(accion.GetRecorrido(), 0.0f);
    servicios.estado = 2;
    Anda(accion, 100, 0, 10);
    EXPECT_EQ(servicios.marcas.GetNumHuellas(), 0);
}

TEST(RegistroAcciones, MakesAndNamesTheThreeClasses)
{
    for (uint32_t i = 0; i < RegistroAccion::GetNumClases(); ++i) {
        const char* nombre = RegistroAccion::GetNombrePorIndice(i);
        Accion* a = RegistroAccion::CreaPorNombre(nombre);
        ASSERT_NE(a, nullptr) << nombre;
        EXPECT_FALSE(a->IsInicializada());
        EXPECT_STREQ(RegistroAccion::GetNombreDeObjeto(a), nombre);
        delete a;
    }
    EXPECT_EQ(RegistroAccion::CreaPorNombre("ac_dejarpisadaslogicas"), nullptr);
}

TEST(AccionBase, OwnerAndInitialisation)
{
    Accion a;
    Bicho uno, otro;
    EXPECT_EQ(a.Inicializa(nullptr), 0);
    EXPECT_TRUE(a.IsInicializada());
    EXPECT_EQ(a.SetDueno(&uno), 0);
    EXPECT_EQ(a.SetDueno(&otro), 1);
    EXPECT_EQ(a.GetDueno(), &uno);
    a.QuitaDueno();
    EXPECT_EQ(a.SetDueno(&otro), 0);
    EXPECT_EQ(a.Inicializa(nullptr), 0);
    EXPECT_EQ(a.GetDueno(), nullptr);
    a.Libera();
    EXPECT_FALSE(a.IsInicializada());
}

// ---- Records ----

// Names bichos for the saved references: the owner and any other are found by name.
class MundoNombres : public MundoGrabaCarga {
public:
    const char* NombreBicho(const Bicho* b) override { return b != nullptr ? b->GetNombre() : ""; }
    Bicho* BuscaBicho(const char* nombre) override
    {
        for (Bicho* b : bichos)
            if (std::string(b->GetNombre()) == nombre) return b;
        return nullptr;
    }
    std::vector<Bicho*> bichos;

#define SIN_NOMBRE(T, Nombre, Busca)                                                                                   \
    const char* Nombre(const T*) override { return nullptr; }                                                          \
    T* Busca(const char*) override { return nullptr; }
    SIN_NOMBRE(Ente, NombreEnte, BuscaEnte)
    SIN_NOMBRE(Area, NombreArea, BuscaArea)
    SIN_NOMBRE(PosicionNombrada, NombrePosicion, BuscaPosicion)
    SIN_NOMBRE(Luz, NombreLuz, BuscaLuz)
    SIN_NOMBRE(Ruta, NombreRuta, BuscaRuta)
    SIN_NOMBRE(Cable, NombreCable, BuscaCable)
    SIN_NOMBRE(ScriptEvento, NombreScriptEvento, BuscaScriptEvento)
    SIN_NOMBRE(ParedGolpeableDatos, NombreParedGolpeable, BuscaParedGolpeable)
#undef SIN_NOMBRE
#define SIN_CLAVE(T, Clave, Busca)                                                                                     \
    int32_t Clave(const T*) override { return -1; }                                                                    \
    T* Busca(int32_t) override { return nullptr; }
    SIN_CLAVE(ObjetoEfecto, ClaveObjetoEfecto, BuscaObjetoEfecto)
    SIN_CLAVE(Ruido, GetIndiceRuido, GetRuidoPorIndice)
    SIN_CLAVE(DescripcionFachada, ClaveDescripcionFachada, BuscaDescripcionFachada)
    SIN_CLAVE(PathTool, GetIndicePathTool, GetPathTool)
    SIN_CLAVE(CableDinamico, ClaveCableDinamico, BuscaCableDinamico)
    SIN_CLAVE(GrafoRailes, GetIndiceGrafo, GetGrafoPorIndice)
#undef SIN_CLAVE
    Bicho* BichoDeEnte(const Ente*) override { return nullptr; }
    Ente* GetEnteDeBicho(const Bicho*) override { return nullptr; }
    Ente* EnteAdjuntoDeBicho(Bicho*) override { return nullptr; }
    Bicho* BichoDeDummy(const Dummy*) override { return nullptr; }
    Dummy* GetDummyDeBicho(const Bicho*) override { return nullptr; }
    bool IndicesPoligono(const PoligonoMapa*, int32_t&, int32_t&) override { return false; }
    PoligonoMapa* BuscaPoligono(int32_t, int32_t) override { return nullptr; }
    PoligonoMapa* DuenoTramo(const TramoPoligono*, int32_t&) override { return nullptr; }
    TramoPoligono* GetTramo(PoligonoMapa*, int32_t) override { return nullptr; }
    bool HayBancoGrafos() override { return false; }
    GrafoRailes* GetGrafoPorClave(int32_t) override { return nullptr; }
    int32_t ClaveGrafo(const GrafoRailes*) override { return -1; }
    int32_t ClaveNodo(const NodoGrafoRailes*, GrafoRailes*&) override { return -1; }
    NodoGrafoRailes* BuscaNodo(GrafoRailes*, int32_t) override { return nullptr; }
    int32_t ClaveArista(const AristaGrafoRailes*, GrafoRailes*&) override { return -1; }
    AristaGrafoRailes* BuscaArista(GrafoRailes*, int32_t) override { return nullptr; }
    Bicho* CreaBicho() override { return nullptr; }
    Ente* CreaEntePorNombre(const char*) override { return nullptr; }
    Referenciable* ReferenciableDeBicho(Bicho*) override { return nullptr; }
    Bicho* BichoDeReferenciable(Referenciable*) override { return nullptr; }
    Referenciable* ReferenciableDeEnte(Ente*) override { return nullptr; }
    Ente* EnteDeReferenciable(Referenciable*) override { return nullptr; }
};

class RegistrosPisadas : public PisadasPrueba {
protected:
    void SetUp() override
    {
        PisadasPrueba::SetUp();
        mundo.bichos.push_back(&bicho);
        anterior = GetMundoGrabaCarga();
        PonMundoGrabaCarga(&mundo);
    }
    void TearDown() override
    {
        PonMundoGrabaCarga(anterior);
        PisadasPrueba::TearDown();
    }
    template <class A>
    static std::vector<uint8_t> Graba(A& a)
    {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a.Serializa(d, f); });
    }
    template <class A>
    static int32_t Carga(A& a, const std::vector<uint8_t>& bytes, bool* todo = nullptr)
    {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a.Serializa(d, f); }, bytes, todo);
    }

    MundoNombres mundo;
    MundoGrabaCarga* anterior = nullptr;
};

TEST_F(RegistrosPisadas, BothRecordsSavedAndReadBack)
{
    Ac_DejarPisadasLogicas logica;
    Prepara(logica);
    Anda(logica, 70, 0, 7);
    Ac_DejarPisadasGraficas grafica;
    Prepara(grafica);
    Anda(grafica, 33, 4, 3);

    const std::vector<uint8_t> bl = Graba(logica);
    const std::vector<uint8_t> bg = Graba(grafica);
    // The configured byte, the owner's name, then 16 and 36 bytes.
    Accion accionBase;
    accionBase.Inicializa(nullptr);
    accionBase.SetDueno(&bicho);
    const size_t base = Graba(accionBase).size();
    EXPECT_EQ(bl.size(), base + 16);
    EXPECT_EQ(bg.size(), base + 36);

    Ac_DejarPisadasLogicas l2;
    bool todo = false;
    ASSERT_EQ(Carga(l2, bl, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_TRUE(l2.IsInicializada());
    EXPECT_EQ(l2.GetDueno(), &bicho);
    EXPECT_EQ(l2.GetNumPisadas(), logica.GetNumPisadas());
    EXPECT_FLOAT_EQ(l2.GetUltimaPos().x, logica.GetUltimaPos().x);
    EXPECT_EQ(Graba(l2), bl);

    Ac_DejarPisadasGraficas g2;
    ASSERT_EQ(Carga(g2, bg, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(g2.GetNumPisadas(), grafica.GetNumPisadas());
    EXPECT_FLOAT_EQ(g2.GetRecorrido(), grafica.GetRecorrido());
    EXPECT_EQ(Graba(g2), bg);

    // An action never initialised saves one byte.
    Ac_DejarPisadasGraficas nueva;
    EXPECT_EQ(Graba(nueva).size(), 1u);
}

TEST_F(RegistrosPisadas, UnknownOwnersAndShortRecordsAreRefused)
{
    Ac_DejarPisadasGraficas grafica;
    Prepara(grafica);
    const std::vector<uint8_t> bytes = Graba(grafica);
    for (size_t n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        Ac_DejarPisadasGraficas leida;
        EXPECT_EQ(Carga(leida, std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n))), 1);
        EXPECT_FALSE(leida.IsInicializada());
    }
    mundo.bichos.clear();
    Ac_DejarPisadasGraficas sinDueno;
    EXPECT_EQ(Carga(sinDueno, bytes), 1);
    EXPECT_FALSE(sinDueno.IsInicializada());
    EXPECT_EQ(sinDueno.GetDueno(), nullptr);
}

// A bicho saves its actions by class name and reads them back through the action registry.
TEST_F(RegistrosPisadas, ABichoKeepsItsActionsByClassName)
{
    Accion* a = RegistroAccion::CreaPorNombre("Ac_DejarPisadasGraficas");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->Inicializa(nullptr), 0);
    a->SetDueno(&bicho);
    a->Reinicia();
    a->Actualiza();
    EXPECT_STREQ(GetServiciosGrabaBicho().GetNombreClase(PARTE_ACCION, a), "Ac_DejarPisadasGraficas");
    const std::vector<uint8_t> bytes = GrabaEnMemoria(
        [&](int32_t d, FlujoGrabaCarga* f) { return GetServiciosGrabaBicho().Graba(PARTE_ACCION, d, f, a, &bicho); });
    Accion* b = RegistroAccion::CreaPorNombre("Ac_DejarPisadasGraficas");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(CargaDeMemoria(
                  [&](int32_t d, FlujoGrabaCarga* f) {
                      return GetServiciosGrabaBicho().Graba(PARTE_ACCION, d, f, b, &bicho);
                  },
                  bytes),
              0);
    EXPECT_EQ(b->GetDueno(), &bicho);
    for (Accion* accion : {a, b}) {
        accion->Libera();
        delete accion;
    }
    EXPECT_EQ(RegistroAccion::CreaPorNombre("NoEsUnaAccion"), nullptr);
}

}  // namespace
