// The dog and the sounds that call or distract: on the demo commando and the demo dog "BRUNDO", the
// pipe calls the dog once per use (at its mark, at once without marks, or when cut short), the dog
// runs back to whoever called it, barks for "TICKS_LADRANDO" ticks, the trumpet is taken out, played,
// extended and put away, a carrier takes the dog and puts it down (also when he dies), and the dog
// tells mines whether it stands within 100 units. Saves keep the noise by reference and restart its
// sound on load.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AguaPrueba.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Comun/Propio.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/ListasMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "Juego/Mundo/SonidoFisicoCallado.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/AULadrarDistraer.h"
#include "Juego/Personajes/AULlevarBrundo.h"
#include "Juego/Personajes/AUSilbato.h"
#include "Juego/Personajes/AUTocarFlauta.h"
#include "Juego/Personajes/AUVolverDueno.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"
#include "data/ParGlobal.h"
#include "sound/GestorSndFis.h"

namespace {

// The sounds played: "code handle" for the positional ones, "Para handle" for each stop.
class SonidosAnotados : public SonidoFisicoCallado {
public:
    uint32_t ReproduceEnPosicion(GestorSndFis*, uint32_t c, const Vector3D&, int32_t, float, int32_t,
                                 const char*) override
    {
        oidos.push_back(Texto(c));
        return ++ultimo;
    }
    int32_t ReproduceEnPunto(GestorSndFis*, uint32_t c, const Vector3D&, int32_t, float, int32_t) override
    {
        oidos.push_back(Texto(c) + " " + std::to_string(ultimo + 1));
        return int32_t(++ultimo);
    }
    void Para(GestorSndFis*, int32_t m) override { oidos.push_back("Para " + std::to_string(m)); }
    int32_t Cuenta(const std::string& que) const
    {
        int32_t n = 0;
        for (const std::string& o : oidos) n += o == que ? 1 : 0;
        return n;
    }
    std::vector<std::string> oidos;
    uint32_t ultimo = 0;
};

// The events a bicho of the test receives.
class Anotado : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override { eventos.push_back(codigo); }
    std::vector<int32_t> eventos;
};

class PerroDemo : public prueba::AguaDemo {
protected:
    void SetUp() override
    {
        prueba::AguaDemo::SetUp();
        if (HasFatalFailure()) return;
        Mundo& m = escena.GetMundo();
        perro = m.BuscaBicho("BRUNDO");
        ASSERT_NE(perro, nullptr);
        comporPerro = dynamic_cast<ComporUsuario*>(perro->GetCompor());
        ASSERT_NE(comporPerro, nullptr);
        espia = m.BuscaBicho("ESPIA");
        ASSERT_NE(espia, nullptr);
        if (!m.Gestores().GetGestorSndFis()) PonPropio(m.Gestores().GetGestorSndFis(), new GestorSndFis);
        caraAntes = GetCaraSonidoFisico();
        PonCaraSonidoFisico(&sonidos);
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
        if (comando->GetObjetosPortados() == nullptr) {
            auto* p = new ObjetosPortados;
            p->Inicializa(comando);
            comando->SetObjetosPortados(p);
        }
        silbato.SetTipoCompor(TPB_SILBATO, &datosSilbato);
        DaSilbato(true);
    }
    void TearDown() override
    {
        DaSilbato(false);
        PonCaraSonidoFisico(caraAntes);
        if (parametrosPuestos) g_ParGlobal = parametrosAntes;
        prueba::AguaDemo::TearDown();
    }
    void DaSilbato(bool dar)
    {
        ObjetosPortados* p = comando->GetObjetosPortados();
        if (p == nullptr) return;
        if (dar && p->BuscaEntrada(&silbato) == nullptr) p->Anade(&silbato);
        if (!dar && p->BuscaEntrada(&silbato) != nullptr) p->QuitaSinRestaurar(&silbato);
    }
    // The global parameters of the test: only the two durations.
    void PonDuraciones(int32_t ladrando, int32_t tocando)
    {
        const std::string texto = "[ .DATOS_POR_NOMBRE ( ( TICKS_LADRANDO INT " + std::to_string(ladrando) +
                                  " ) ( TICKS_TOCANDO_TARBEK INT " + std::to_string(tocando) + " ) ) ]";
        ASSERT_EQ(datosParametros.LeeTexto(texto.c_str(), nullptr), 0);
        parametros.Libera();
        parametros.LeeDe(*datosParametros.GetRaiz());
        if (!parametrosPuestos) parametrosAntes = g_ParGlobal;
        parametrosPuestos = true;
        g_ParGlobal = &parametros;
    }
    template <class A>
    A* AccionDe(ComporUsuario* c, int32_t id)
    {
        return dynamic_cast<A*>(c->BuscaAccion(id));
    }
    void Ticks(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) escena.Tick();
    }

    Bicho* perro = nullptr;
    ComporUsuario* comporPerro = nullptr;
    Bicho* espia = nullptr;
    SonidosAnotados sonidos;
    CaraSonidoFisico* caraAntes = nullptr;
    Bicho silbato;
    int32_t datosSilbato[8] = {};
    FicheroDatosTexto datosParametros;
    ParGlobal parametros;
    ParGlobal* parametrosAntes = nullptr;
    bool parametrosPuestos = false;
};

// ---- The pipe ------------------------------------------------------------------------------------

// The dog is called once per use: blown standing, at the "SILBA" mark (some ticks after the order);
// blown crouched (an animation without marks), at the order itself; cut short by another order before
// the mark, when it ends. Every way the dog hears the commando, and the in-action flag is cleared at
// the end.
TEST_F(PerroDemo, ThePipeCallsTheDogOnceWithOrWithoutMarks)
{
    struct Caso {
        const char* que;
        int32_t fisico;
        bool cortado;
        bool llamadoAlOrdenar;
    } const casos[] = {
        {"standing: at the mark", FST_ANDANDO, false, false},
        {"crouched: no marks, at once", FST_AGACHADO, false, true},
        {"cut short before the mark", FST_ANDANDO, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        comando->SetEstadoFisico(c.fisico);
        sonidos.oidos.clear();
        AUSilbato* silbar = AccionDe<AUSilbato>(compor, AUSilbato::ID);
        ASSERT_NE(silbar, nullptr);
        Ordena(OrdenDe(V_USA_SILBATO));
        ASSERT_TRUE(silbar->IsActiva());
        EXPECT_EQ(silbar->GetPerro(), perro);
        EXPECT_EQ(silbar->GetResultado(), RESULTADO_ACEPTADA);
        EXPECT_EQ(sonidos.Cuenta("SILB"), c.llamadoAlOrdenar ? 1 : 0);
        if (c.cortado) {
            silbar->Finaliza(FIN_ORDEN);
            EXPECT_EQ(sonidos.Cuenta("SILB"), 1);
        }
        for (int32_t i = 0; i < 40 && silbar->IsActiva(); ++i) escena.Tick();
        EXPECT_FALSE(silbar->IsActiva());
        Ticks(3);
        EXPECT_EQ(sonidos.Cuenta("SILB"), 1);
        EXPECT_EQ(comporPerro->GetDuenoPersonaje(), comando);
        if (c.fisico != FST_AGACHADO) {
            EXPECT_EQ(comando->GetEstadoByte1(), 0);
        }
        comando->SetEstadoFisico(FST_ANDANDO);
    }
}

// Without a pipe, or without a dog in the world, the order is refused with voice 3 and nothing
// sounds; the capability bit follows the pipe.
TEST_F(PerroDemo, ThePipeIsRefusedWithoutPipeOrDog)
{
    AUSilbato* silbar = AccionDe<AUSilbato>(compor, AUSilbato::ID);
    ASSERT_NE(silbar, nullptr);
    ParametrosPersonaje p;
    silbar->EntregaResultado(&p);
    EXPECT_TRUE(p.IsCapacidad(AUSilbato::CAPACIDAD_SILBATO));

    DaSilbato(false);
    Ordena(OrdenDe(V_USA_SILBATO));
    EXPECT_FALSE(silbar->IsActiva());
    EXPECT_EQ(silbar->GetResultado(), RESULTADO_RECHAZADA);
    ParametrosPersonaje sin;
    silbar->EntregaResultado(&sin);
    EXPECT_FALSE(sin.IsCapacidad(AUSilbato::CAPACIDAD_SILBATO));

    DaSilbato(true);
    perro->SetNombre("OTRO_PERRO");
    voces.voces.clear();
    Ordena(OrdenDe(V_USA_SILBATO));
    perro->SetNombre("BRUNDO");
    EXPECT_FALSE(silbar->IsActiva());
    EXPECT_EQ(silbar->GetResultado(), RESULTADO_RECHAZADA);
    EXPECT_EQ(sonidos.Cuenta("SILB"), 0);
}

// ---- The dog's return ------------------------------------------------------------------------------

// A call while the dog runs to its master restarts the run toward the new caller, who becomes its
// master; an order 318 without a master, or one standing on no floor, ends the run at once.
TEST_F(PerroDemo, TheDogRunsToWhoeverCalledLast)
{
    AUVolverDueno* volver = AccionDe<AUVolverDueno>(comporPerro, AUVolverDueno::ID);
    ASSERT_NE(volver, nullptr);
    perro->RecibeEvento(AUVolverDueno::MENSAJE_LLAMADA, comando);
    EXPECT_EQ(volver->GetEstado(), AUVolverDueno::VOLVER_CORRIENDO)
        << comporPerro->GetEstadoMovimiento() << " " << (comporPerro->GetAccionActual() == volver) << " "
        << comporPerro->GetDuenoPersonaje();
    ParametrosPersonaje p;
    volver->EntregaResultado(&p);
    EXPECT_EQ(p.amo, comando);
    perro->RecibeEvento(AUVolverDueno::MENSAJE_LLAMADA, espia);
    EXPECT_EQ(volver->GetEstado(), AUVolverDueno::VOLVER_CORRIENDO);
    volver->EntregaResultado(&p);
    EXPECT_EQ(p.amo, espia);

    Orden sinAmo = OrdenBicho(V_VUELVE_CON_DUENO, nullptr);
    EXPECT_TRUE(volver->ProcesaOrden(&sinAmo));
    EXPECT_EQ(volver->GetEstado(), AUVolverDueno::VOLVER_INACTIVO);
    Bicho flotante;
    Orden sinSuelo = OrdenBicho(V_VUELVE_CON_DUENO, &flotante);
    EXPECT_TRUE(volver->ProcesaOrden(&sinSuelo));
    EXPECT_EQ(volver->GetEstado(), AUVolverDueno::VOLVER_INACTIVO);
}

// ---- The bark ------------------------------------------------------------------------------------

// The bark is held "TICKS_LADRANDO" steps after the order and ends on the next; with 0 it ends on
// the first step. A bark while barking ends the first noise (its sound stopped) before the second
// begins, and counts again from the full duration.
TEST_F(PerroDemo, TheBarkLastsItsTicksAndABarkWhileBarkingStartsAgain)
{
    struct Caso {
        int32_t ticks;
        int32_t pasosHastaElFin;
    } const casos[] = {{0, 1}, {3, 4}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ticks);
        PonDuraciones(c.ticks, 5);
        AULadrarDistraer ladrar;
        ASSERT_EQ(ladrar.Configura(nullptr), 0);
        ASSERT_EQ(ladrar.Engancha(perro, comporPerro), 0);
        EXPECT_EQ(ladrar.GetTicks(), c.ticks);
        sonidos.oidos.clear();
        sonidos.ultimo = 0;
        Orden orden = OrdenDe(V_LADRA_DISTRAE);
        EXPECT_FALSE(ladrar.ProcesaOrden(&orden));
        ASSERT_TRUE(ladrar.IsActiva());
        ASSERT_NE(ladrar.GetRuido(), nullptr);
        EXPECT_EQ(sonidos.oidos, (std::vector<std::string>{"BRUN 1"}));
        int32_t pasos = 0;
        while (ladrar.IsActiva() && pasos < 20) {
            ladrar.Paso();
            ++pasos;
        }
        EXPECT_EQ(pasos, c.pasosHastaElFin);
        EXPECT_EQ(ladrar.GetRuido(), nullptr);
        EXPECT_EQ(sonidos.oidos.back(), "Para 1");
        ParametrosPersonaje p;
        EXPECT_EQ(ladrar.EntregaResultado(&p), 0);
        EXPECT_TRUE(p.IsCapacidad(AULadrarDistraer::CAPACIDAD_LADRAR));
    }

    PonDuraciones(3, 5);
    AULadrarDistraer ladrar;
    ASSERT_EQ(ladrar.Configura(nullptr), 0);
    ASSERT_EQ(ladrar.Engancha(perro, comporPerro), 0);
    sonidos.oidos.clear();
    sonidos.ultimo = 0;
    Orden orden = OrdenDe(V_LADRA_DISTRAE);
    ladrar.ProcesaOrden(&orden);
    ladrar.Paso();
    ladrar.Paso();
    EXPECT_EQ(ladrar.GetCuentaAtras(), 1);
    ladrar.ProcesaOrden(&orden);
    EXPECT_EQ(sonidos.oidos, (std::vector<std::string>{"BRUN 1", "Para 1", "BRUN 2"}));
    EXPECT_EQ(ladrar.GetCuentaAtras(), 3);
    Orden alto = OrdenDe(V_DEJA_DE_IR);
    EXPECT_FALSE(ladrar.ProcesaOrden(&alto));
    EXPECT_FALSE(ladrar.IsActiva());
    EXPECT_EQ(sonidos.oidos.back(), "Para 2");
}

// A save of a barking dog keeps the noise by its place in the world's noise list, never the sound's
// handle; the loaded bark holds the same noise and plays its sound again. A state out of range is
// refused and leaves the action unconfigured.
TEST_F(PerroDemo, ABarkSavedKeepsItsNoiseAndRestartsItsSound)
{
    PonDuraciones(10, 5);
    GanchoGrabaMundo gancho(escena.GetMundo());
    GanchoGrabaMundo::Instalado puesto(gancho);
    AULadrarDistraer ladrar;
    ASSERT_EQ(ladrar.Configura(nullptr), 0);
    ASSERT_EQ(ladrar.Engancha(perro, comporPerro), 0);
    Orden orden = OrdenDe(V_LADRA_DISTRAE);
    ladrar.ProcesaOrden(&orden);
    // The world takes the new noise among its active ones.
    escena.Tick();
    ladrar.Paso();
    Ruido* ruido = ladrar.GetRuido();
    ASSERT_NE(ruido, nullptr);
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return ladrar.Serializa(d, f); });

    sonidos.oidos.clear();
    sonidos.ultimo = 0;
    AULadrarDistraer cargado;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(cargado.GetEstado(), AULadrarDistraer::LADRANDO);
    EXPECT_EQ(cargado.GetCuentaAtras(), 9);
    EXPECT_EQ(cargado.GetRuido(), ruido);
    EXPECT_EQ(sonidos.oidos, (std::vector<std::string>{"BRUN 1"}));
    EXPECT_EQ(cargado.GetSonido(), 1);

    // The same block with the state word (after the noise's index and the two counts) set to 7.
    std::vector<uint8_t> malo = bytes;
    malo[malo.size() - 16] = 7;
    AULadrarDistraer rechazado;
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return rechazado.Serializa(d, f); }, malo), 1);
    EXPECT_FALSE(rechazado.IsConfigurada());
    ladrar.Finaliza(FIN_PROPIO);
}

// ---- The trumpet ---------------------------------------------------------------------------------

// Taken out, played for "TICKS_TOCANDO_TARBEK" steps with its noise, put away. Another order to play
// while playing extends the play by the full time; one while taking it out or putting it away takes
// it out again. An order to do something else while playing puts it away first (the noise ends at
// once, the action stays until the trumpet is away); death ends it at once.
TEST_F(PerroDemo, TheTrumpetIsExtendedPutAwayOrTakenOutAgain)
{
    PonDuraciones(0, 4);
    AUTocarFlauta tocar;
    ASSERT_EQ(tocar.Configura(nullptr), 0);
    ASSERT_EQ(tocar.Engancha(comando, compor), 0);
    Orden toca = OrdenDe(V_TOCAR_FLAUTA);
    auto hastaTocar = [&] {
        for (int32_t i = 0; i < 40 && tocar.GetEstado() == AUTocarFlauta::TROMPETILLA_SACANDO; ++i) {
            escena.Tick();
            tocar.Paso();
        }
    };

    EXPECT_FALSE(tocar.ProcesaOrden(&toca));
    EXPECT_EQ(tocar.GetEstado(), AUTocarFlauta::TROMPETILLA_SACANDO);
    // Taking it out again while taking it out.
    EXPECT_FALSE(tocar.ProcesaOrden(&toca));
    EXPECT_EQ(tocar.GetEstado(), AUTocarFlauta::TROMPETILLA_SACANDO);
    hastaTocar();
    ASSERT_EQ(tocar.GetEstado(), AUTocarFlauta::TROMPETILLA_TOCANDO);
    ASSERT_NE(tocar.GetRuido(), nullptr);
    EXPECT_EQ(tocar.GetCuentaAtras(), 4);
    tocar.Paso();
    tocar.Paso();
    EXPECT_EQ(tocar.GetCuentaAtras(), 2);
    tocar.ProcesaOrden(&toca);
    EXPECT_EQ(tocar.GetCuentaAtras(), 4);
    for (int32_t i = 0; i < 5; ++i) tocar.Paso();
    EXPECT_EQ(tocar.GetEstado(), AUTocarFlauta::TROMPETILLA_GUARDANDO);
    // Taking it out again while putting it away.
    tocar.ProcesaOrden(&toca);
    EXPECT_EQ(tocar.GetEstado(), AUTocarFlauta::TROMPETILLA_SACANDO);
    hastaTocar();
    ASSERT_EQ(tocar.GetEstado(), AUTocarFlauta::TROMPETILLA_TOCANDO);

    // Another order while playing: the noise ends now, the trumpet goes away, then the action ends.
    const std::string sonido = std::to_string(tocar.GetSonido());
    tocar.Finaliza(FIN_ORDEN);
    EXPECT_EQ(tocar.GetRuido(), nullptr);
    EXPECT_EQ(sonidos.oidos.back(), "Para " + sonido);
    EXPECT_EQ(tocar.GetEstado(), AUTocarFlauta::TROMPETILLA_GUARDANDO);
    EXPECT_TRUE(tocar.IsActiva());
    for (int32_t i = 0; i < 40 && tocar.IsActiva(); ++i) {
        escena.Tick();
        tocar.Paso();
    }
    EXPECT_FALSE(tocar.IsActiva());

    // Death while playing: over at once.
    tocar.ProcesaOrden(&toca);
    hastaTocar();
    ASSERT_EQ(tocar.GetEstado(), AUTocarFlauta::TROMPETILLA_TOCANDO);
    tocar.Finaliza(FIN_MUERTE);
    EXPECT_FALSE(tocar.IsActiva());
    EXPECT_EQ(tocar.GetRuido(), nullptr);
    // Three plays, whatever else the world sounded meanwhile (the soldiers about him make their own).
    const auto trompetillas = std::count_if(sonidos.oidos.begin(), sonidos.oidos.end(),
                                            [](const std::string& o) { return o.rfind("TRBK ", 0) == 0; });
    EXPECT_EQ(trompetillas, 3) << ::testing::PrintToString(sonidos.oidos);
    ParametrosPersonaje p;
    tocar.EntregaResultado(&p);
    EXPECT_TRUE(p.IsCapacidad(AUTocarFlauta::CAPACIDAD_TROMPETILLA));
}

// ---- Carrying the dog ----------------------------------------------------------------------------

class LlevarPerro : public PerroDemo {
protected:
    void SetUp() override
    {
        PerroDemo::SetUp();
        if (HasFatalFailure()) return;
        llevar = AccionDe<AULlevarBrundo>(compor, AULlevarBrundo::ID);
        ASSERT_NE(llevar, nullptr);
        perro->PonEstado(PALABRA_ENTIDAD, AULlevarBrundo::ENTIDAD_PERRO_COGIBLE);
    }
    void TearDown() override
    {
        if (perro != nullptr && comando->GetObjetosPortados() != nullptr &&
            comando->GetObjetosPortados()->BuscaEntrada(perro) != nullptr)
            comando->GetObjetosPortados()->Quita(perro, comando->GetPosicion(), comando->GetPoligono(), exterior);
        PerroDemo::TearDown();
    }
    // The commando walks to the dog and takes it.
    void Coge()
    {
        Orden orden = OrdenBicho(V_COGE_A_BRUNDO, perro);
        ASSERT_TRUE(llevar->ProcesaOrden(&orden));
        ASSERT_EQ(llevar->GetEstado(), AULlevarBrundo::LLEVAR_ANDANDO);
        TerminaMarcha(true);
        llevar->Paso();
        ASSERT_TRUE(llevar->IsLlevando());
        EXPECT_EQ(perro->GetPortador(), comando);
        EXPECT_EQ(comporPerro->GetDuenoPersonaje(), comando);
        llevar->Paso();
        EXPECT_FALSE(llevar->IsActiva());
    }
    AULlevarBrundo* llevar = nullptr;
};

// Taken on arrival (the next step ends the action), the dog stays carried when the action ends
// for any reason but death, and order 335 puts it down beside the commando; order 335 with no dog
// carried changes nothing. The capability bits follow.
TEST_F(LlevarPerro, TheDogIsTakenAndPutDownByOrder)
{
    Orden suelta = OrdenDe(V_SUELTA_A_BRUNDO);
    EXPECT_TRUE(llevar->ProcesaOrden(&suelta));
    EXPECT_EQ(llevar->GetEstado(), AULlevarBrundo::LLEVAR_INACTIVO);
    ParametrosPersonaje antes;
    llevar->EntregaResultado(&antes);
    EXPECT_TRUE(antes.IsCapacidad(AULlevarBrundo::CAPACIDAD_PUEDE_COGER_PERRO));
    EXPECT_FALSE(antes.IsCapacidad(AULlevarBrundo::CAPACIDAD_LLEVA_PERRO));

    Coge();
    llevar->Finaliza(FIN_ORDEN);
    EXPECT_TRUE(llevar->IsLlevando());
    ParametrosPersonaje llevando;
    llevar->EntregaResultado(&llevando);
    EXPECT_TRUE(llevando.IsCapacidad(AULlevarBrundo::CAPACIDAD_LLEVA_PERRO));
    EXPECT_FALSE(llevando.IsCapacidad(AULlevarBrundo::CAPACIDAD_PUEDE_COGER_PERRO));

    EXPECT_TRUE(llevar->ProcesaOrden(&suelta));
    EXPECT_FALSE(llevar->IsLlevando());
    EXPECT_EQ(perro->GetPortador(), nullptr);
    EXPECT_EQ(llevar->GetPerro(), nullptr);
    EXPECT_EQ(perro->GetEscenario(), exterior);
}

// A dog that another character carries, or one without the carriable bit, cannot be taken: the
// action ends at once. A carrier that dies puts the dog down next to himself.
TEST_F(LlevarPerro, ADyingCarrierPutsTheDogDownAndACarriedDogCannotBeTaken)
{
    struct Caso {
        const char* que;
        bool cogible;
        Bicho* portador;
    } const casos[] = {{"carried by the spy", true, espia}, {"not carriable", false, nullptr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        if (!c.cogible) perro->QuitaEstado(PALABRA_ENTIDAD, AULlevarBrundo::ENTIDAD_PERRO_COGIBLE);
        perro->SetPortador(c.portador);
        Orden orden = OrdenBicho(V_COGE_A_BRUNDO, perro);
        EXPECT_TRUE(llevar->ProcesaOrden(&orden));
        EXPECT_EQ(llevar->GetEstado(), AULlevarBrundo::LLEVAR_INACTIVO);
        perro->SetPortador(nullptr);
        perro->PonEstado(PALABRA_ENTIDAD, AULlevarBrundo::ENTIDAD_PERRO_COGIBLE);
    }

    Coge();
    llevar->Finaliza(FIN_MUERTE);
    EXPECT_FALSE(llevar->IsLlevando());
    EXPECT_EQ(perro->GetPortador(), nullptr);
    const Vector3D& d = perro->GetPosicion();
    const Vector3D& c = comando->GetPosicion();
    EXPECT_LT((d.x - c.x) * (d.x - c.x) + (d.y - c.y) * (d.y - c.y), 100.0f * 100.0f);
}

// The dog stays carried once its action has ended; when the carrier then dies, his behaviour
// sets it down beside him, except on the floor of deep water.
TEST_F(LlevarPerro, ACarrierThatDiesAfterTheActionEndedSetsTheDogDown)
{
    for (bool submarino : {true, false}) {
        SCOPED_TRACE(submarino ? "under water" : "on land");
        Coge();
        llevar->Finaliza(FIN_ORDEN);
        ASSERT_TRUE(llevar->IsLlevando());
        PoligonoMapa* suelo = comando->GetPoligono();
        const uint8_t terreno = suelo->tipoTerreno;
        if (submarino) suelo->tipoTerreno = TERRENO_SUBMARINO;
        compor->SueltaPerroLlevado();
        suelo->tipoTerreno = terreno;
        EXPECT_EQ(llevar->IsLlevando(), submarino);
        EXPECT_EQ(perro->GetPortador() == nullptr, !submarino);
        if (submarino) {
            Orden suelta = OrdenDe(V_SUELTA_A_BRUNDO);
            llevar->ProcesaOrden(&suelta);
        }
    }
}

// ---- Mines near the dog --------------------------------------------------------------------------

// Every tick the dog tells each mine of the world whether it stands within 100 units in its scene.
TEST_F(PerroDemo, TheDogTellsAMineAt99UnitsItIsNearAndAt101ItIsNot)
{
    struct Caso {
        float distancia;
        int32_t evento;
    } const casos[] = {{99.0f, 245}, {101.0f, 246}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.distancia);
        Bicho mina;
        int32_t datos[8] = {};
        mina.SetTipoCompor(39, &datos);
        auto* anotado = new Anotado;
        mina.PonCompor(anotado);
        const Vector3D& p = perro->GetPosicion();
        mina.SetEscenario(perro->GetEscenario());
        mina.SetPosicion({p.x + c.distancia, p.y, p.z}, perro->GetPoligono(), 0);
        CLista<Bicho*>& bichos = escena.GetMundo().Listas().GetBichos().GetElementos();
        ASSERT_TRUE(bichos.Anade(&mina));
        comporPerro->PasoPerro();
        bichos.QuitaNodo(bichos.BuscaValor(&mina));
        ASSERT_FALSE(anotado->eventos.empty());
        EXPECT_EQ(anotado->eventos.back(), c.evento);
    }
}

}  // namespace
