// Putting on suits, freeing a crowd, examining and exchanging inventories, and manning a static
// weapon, on the demo commando with a motor of the test's own (AguaPrueba.h): walks, turns and
// posture changes are ended by hand. Targets are bichos of the test that record the events they
// are sent; what the interface and the network answer comes from recording faces.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AguaPrueba.h"
#include "Juego/Animadores/AnimadorHumano.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/GestorPasajeros.h"
#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "Juego/Bichos/Objetos/ObjetoPrueba.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/SeleccionPersonajes.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/AUExaminar.h"
#include "Juego/Personajes/AULiberarChusma.h"
#include "Juego/Personajes/AUPonerseTraje.h"
#include "Juego/Personajes/AUUsarArmaEstatica.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "comun/GrabaEnMemoria.h"
#include "data/GrabaCarga.h"

namespace {

class Anotado : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override { eventos.push_back(codigo); }
    std::vector<int32_t> eventos;
};

// A target of the test: a bicho with a recording behaviour, near the commando.
struct Blanco {
    Bicho bicho;
    Anotado* anotado = nullptr;  // owned by the bicho
    int32_t datos[16] = {};
    explicit Blanco(int32_t tipo = 0)
    {
        bicho.PonCompor(anotado = new Anotado);
        bicho.SetTipoCompor(tipo, &datos);
    }
    Bicho* Ptr() { return &bicho; }
    Bicho* operator->() { return &bicho; }
};

struct Traje {
    Bicho bicho;
    DatosTraje datos;
    Traje(int32_t tipo, int32_t rango, uint8_t japones = 0, int32_t palabra7 = 0)
    {
        datos.tipoTraje = tipo;
        datos.rango = rango;
        datos.esJapones = japones;
        datos.aspecto = palabra7;
        bicho.SetTipoCompor(OBJ_TRAJE, &datos);
    }
    ~Traje() { bicho.SetTipoCompor(0, nullptr); }
    Bicho* Ptr() { return &bicho; }
    Bicho* operator->() { return &bicho; }
};

// The interface's and the network's answers, recorded.
class Interfaz : public ServiciosPersonajes {
public:
    void AbreVentanaInventario(Bicho* p, Bicho* o) override { Anota("inventario", p, o); }
    void AbrePeticionInventario(int32_t j, Bicho* p, Bicho* o) override
    {
        Anota("peticion", p, o);
        jugadores.push_back(j);
    }
    void AbreRespuestaInventario(int32_t j, Bicho* p, Bicho* o) override
    {
        Anota("respuesta", p, o);
        jugadores.push_back(j);
    }
    void CierraPeticionInventario() override { llamadas.push_back("cierra peticion"); }
    void CierraRespuestaInventario() override { llamadas.push_back("cierra respuesta"); }
    bool IsPantallaInventarioRed() override { return pantallaRed; }
    void CierraInventarioRed() override { llamadas.push_back("cierra pantalla"); }
    int32_t PideVistaInterruptor(Bicho*, Bicho*) override { return vistaInterruptor; }
    void QuitaPeticionVista(int32_t id) override { quitadas.push_back(id); }
    void Anota(const char* que, Bicho*, Bicho*) { llamadas.emplace_back(que); }

    std::vector<std::string> llamadas;
    std::vector<int32_t> jugadores;
    std::vector<int32_t> quitadas;
    bool pantallaRed = false;
    int32_t vistaInterruptor = 7;
};

// A game whose characters are owned by players: this side plays the allied side's characters.
class Duenos : public ServiciosConsultasBicho {
public:
    bool IsDuenosPersonajes() override { return activo; }
    int32_t GetBandoDuenos() override { return 0; }
    bool activo = true;
};

// The owner player of each roster name: the commando's owner is player 1, everyone else's 2.
class JugadoresPorNombre : public DuenosPersonajesSeleccion {
public:
    int32_t GetJugadorDeComando(const char* nombre) const override
    {
        return nombre != nullptr && std::strcmp(nombre, "COMANDO") == 0 ? 1 : 2;
    }
    void SetJugadorDeComando(const char*, int32_t) override {}
    int32_t GetLadoLocal() const override { return 0; }
    bool IsTodosPersonajes() const override { return false; }
};

class AUTrajesExaminar : public prueba::AguaDemo {
protected:
    void SetUp() override
    {
        prueba::AguaDemo::SetUp();
        if (HasFatalFailure()) return;
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
        for (AccionUsuario* a : std::vector<AccionUsuario*>{&traje, &chusma, &examinar, &arma}) {
            ASSERT_EQ(a->Configura(nullptr), 0);
            ASSERT_EQ(a->Engancha(comando, compor), 0);
        }
        portadosAntes = comando->SueltaObjetosPortados();
        auto* p = new ObjetosPortados;
        ASSERT_EQ(p->Inicializa(comando), 0);
        comando->SetObjetosPortados(p);
        PonServiciosPersonajes(&interfaz);
    }
    void TearDown() override
    {
        for (AccionUsuario* a : std::vector<AccionUsuario*>{&traje, &chusma, &examinar, &arma}) a->Aborta();
        if (compor != nullptr && compor->trajePuesto != nullptr) compor->QuitaTraje();
        if (ObjetosPortados* p = comando->SueltaObjetosPortados()) {
            p->Vacia();
            delete p;
        }
        if (portadosAntes != nullptr) comando->SetObjetosPortados(portadosAntes);
        PonServiciosPersonajes(nullptr);
        PonServiciosConsultasBicho(nullptr);
        PonDuenosPersonajesSeleccion(nullptr);
        prueba::AguaDemo::TearDown();
    }
    void Lleva(Traje& t) { comando->GetObjetosPortados()->Anade(t.Ptr()); }
    // The test's suits go out of use before they are destroyed.
    void SueltaTrajes()
    {
        if (compor->trajePuesto != nullptr) compor->QuitaTraje();
        comando->GetObjetosPortados()->Vacia();
    }
    void Delante(Bicho* b, float distancia = 20.0f)
    {
        const Vector3D& c = comando->GetPosicion();
        b->SetEscenario(comando->GetEscenario());
        b->SetPosicion({c.x + distancia, c.y, c.z}, comando->GetPoligono(), 0);
    }
    void PonLogico(int32_t estado) { comando->GetEstadoLogico()->SetEstado(estado, nullptr); }
    int32_t Logico() { return comando->GetEstadoLogico()->GetEstado(); }

    Interfaz interfaz;
    ObjetosPortados* portadosAntes = nullptr;
    AUPonerseTraje traje;
    AULiberarChusma chusma;
    AUExaminar examinar;
    AUUsarArmaEstatica arma;
};

// ---- Suits --------------------------------------------------------------------------------------

TEST_F(AUTrajesExaminar, ASuitOrderFindsItsTypeAndRankAmongTheCarriedItems)
{
    struct Caso {
        const char* que;
        int32_t orden;
        int32_t tipoLlevado;
        int32_t rangoLlevado;
        bool puesto;
        int32_t voz;
    } const casos[] = {
        {"a soldier's disguise with only an officer's uniform: refused", V_USA_DISFRAZ_SOLDADO, TRAJE_TIPO_UNIFORME, 3,
         false, VOZ_RECHAZO},
        {"an officer's disguise with an officer's uniform", V_USA_DISFRAZ_OFICIAL, TRAJE_TIPO_UNIFORME, 3, true,
         VOZ_EMPEZAR},
        {"a corporal's disguise with a soldier's uniform: refused", V_USA_DISFRAZ_CABO, TRAJE_TIPO_UNIFORME, 1, false,
         VOZ_RECHAZO},
        {"the patrol's disguise takes a soldier's uniform", V_USA_DISFRAZ_PATRULLERO, TRAJE_TIPO_UNIFORME, 1, true,
         VOZ_EMPEZAR},
        {"a diving suit", V_PONTE_TRAJE_BUZO, TRAJE_BUZO, 0, true, VOZ_EMPEZAR},
        {"the dress when only a snow suit is carried: refused", V_PONTE_VESTIDOMIRELDA, TRAJE_NIEVE, 0, false,
         VOZ_RECHAZO},
    };
    for (const Caso& c : casos) {
        Traje t(c.tipoLlevado, c.rangoLlevado);
        Lleva(t);
        voces.voces.clear();
        Orden o = OrdenDe(c.orden);
        traje.Comienza(&o);
        EXPECT_EQ(compor->trajePuesto == t.Ptr(), c.puesto) << c.que;
        EXPECT_EQ(voces.voces, std::vector<int32_t>{c.voz}) << c.que;
        EXPECT_EQ(traje.GetResultado(), c.puesto ? RESULTADO_ACEPTADA : RESULTADO_RECHAZADA) << c.que;
        EXPECT_FALSE(traje.IsActiva()) << c.que;
        SueltaTrajes();
    }
}

// A suit shows its hand graphic when the wearer's animation set has it and a stand-in otherwise,
// hides the weapon when it says so, and taking it off clears both; under a cold suit the
// wearer's normal graphic, the one the cold suit gave, comes back.
TEST_F(AUTrajesExaminar, ASuitShowsItsGraphicOrAStandInAndMayHideTheWeapon)
{
    auto* animador = dynamic_cast<AnimadorHumano*>(comando->GetAnimador());
    ASSERT_NE(animador, nullptr);
    ASSERT_TRUE(comando->TieneAnimacion(ANIM_ANDAR));
    ASSERT_FALSE(comando->TieneAnimacion(ANIM_JAULA_MENEANDOSE));
    ASSERT_TRUE(comando->TieneAnimacion(ANIM_QUIETO_GIRO_90_IZQ)) << "the first stand-in";
    struct Caso {
        const char* que;
        int32_t grafico;
        uint8_t ocultaArma;
        int32_t mostrado;
    } const casos[] = {
        {"a graphic the set has", ANIM_ANDAR, 1, ANIM_ANDAR},
        {"a graphic the set lacks: the stand-in it has", ANIM_JAULA_MENEANDOSE, 0, ANIM_QUIETO_GIRO_90_IZQ},
        {"no graphic", 0, 1, -1},
    };
    for (const Caso& c : casos) {
        Traje t(TRAJE_TIPO_UNIFORME, 1);
        t.datos.grafico = c.grafico;
        t.datos.ocultaArma = c.ocultaArma;
        compor->PonTraje(t.Ptr());
        EXPECT_EQ(animador->GetAnimLibrePedida(), c.mostrado) << c.que;
        EXPECT_EQ((compor->GetFlags() & FL_ARMA_OCULTA) != 0, c.ocultaArma != 0) << c.que;
        compor->PonTraje(nullptr);
        EXPECT_EQ(animador->GetAnimLibrePedida(), -1) << c.que;
        EXPECT_EQ(compor->GetFlags() & FL_ARMA_OCULTA, 0u) << c.que;
    }
    // The weapon a suit did not hide stays hidden when that suit comes off.
    compor->flags |= FL_ARMA_OCULTA;
    Traje sinOcultar(TRAJE_TIPO_UNIFORME, 1);
    compor->PonTraje(sinOcultar.Ptr());
    compor->PonTraje(nullptr);
    EXPECT_NE(compor->GetFlags() & FL_ARMA_OCULTA, 0u);
    compor->flags &= ~FL_ARMA_OCULTA;

    Traje frio(TRAJE_NIEVE_ALIADO, 0);
    frio.datos.graficoRestaura = ANIM_ANDAR;
    compor->PonTraje(frio.Ptr());
    Traje uniforme(TRAJE_TIPO_UNIFORME, 1);
    uniforme.datos.grafico = ANIM_JAULA_MENEANDOSE;
    compor->PonTraje(uniforme.Ptr());
    EXPECT_EQ(animador->GetAnimLibrePedida(), ANIM_QUIETO_GIRO_90_IZQ);
    compor->PonTraje(nullptr);
    EXPECT_EQ(animador->GetAnimLibrePedida(), ANIM_ANDAR) << "the cold suit's graphic again";
    compor->flags &= ~FL_TRAJE_FRIO_COMPLETO;
}

TEST_F(AUTrajesExaminar, OrdersThisActionLeavesAloneAndTakingOffWithNothingWorn)
{
    for (int32_t tipo : {267, 268, 269, 270, 272}) {
        Orden o = OrdenDe(tipo);
        EXPECT_FALSE(traje.ProcesaOrden(&o)) << tipo;
    }
    voces.voces.clear();
    Orden quita = OrdenDe(V_QUITAR_TRAJE);
    EXPECT_TRUE(traje.ProcesaOrden(&quita));
    EXPECT_TRUE(voces.voces.empty()) << "nothing worn: no voice";
    Traje t(TRAJE_BUZO, 0);
    compor->PonTraje(t.Ptr());
    EXPECT_TRUE(traje.ProcesaOrden(&quita));
    EXPECT_EQ(compor->trajePuesto, nullptr);
    EXPECT_EQ(voces.voces, std::vector<int32_t>{VOZ_HECHO});
    SueltaTrajes();
}

TEST_F(AUTrajesExaminar, CrouchedTheCharacterStandsUpFirstAndWearsTheSuitWithoutTheAcceptVoice)
{
    Traje t(TRAJE_TIPO_UNIFORME, 1);
    Lleva(t);
    PonLogico(EL_AGACHADO);
    voces.voces.clear();
    Orden o = OrdenDe(V_USA_DISFRAZ_SOLDADO);
    traje.Comienza(&o);
    ASSERT_EQ(traje.GetEstado(), AUPonerseTraje::TRAJE_LEVANTANDOSE);
    EXPECT_EQ(compor->trajePuesto, nullptr);
    traje.Paso();
    EXPECT_EQ(compor->trajePuesto, nullptr) << "still standing up";
    TerminaMarcha(true);
    traje.Paso();
    EXPECT_EQ(compor->trajePuesto, t.Ptr());
    EXPECT_FALSE(traje.IsActiva());
    EXPECT_TRUE(voces.voces.empty());
    SueltaTrajes();
}

TEST_F(AUTrajesExaminar, ANewOrderWhileStandingUpForASuitStandsAtOnceAndWearsIt)
{
    Traje t(TRAJE_BUZO, 0);
    Lleva(t);
    PonLogico(EL_AGACHADO);
    Orden o = OrdenDe(V_PONTE_TRAJE_BUZO);
    traje.Comienza(&o);
    ASSERT_TRUE(traje.IsActiva());
    traje.Finaliza(FIN_ORDEN);
    EXPECT_EQ(compor->trajePuesto, t.Ptr());
    EXPECT_EQ(Logico(), EL_NORMAL);
    EXPECT_EQ(traje.GetTraje(), nullptr);
    SueltaTrajes();
}

TEST_F(AUTrajesExaminar, TheCarriedSuitsShowAsCapabilities)
{
    Traje nieve(TRAJE_NIEVE, 0), buzo(TRAJE_BUZO, 0), vestido(TRAJE_VESTIDO_MIRELDA, 0, 0, 7),
        otroVestido(TRAJE_VESTIDO_MIRELDA, 0, 0, 2), oficial(TRAJE_TIPO_UNIFORME, 3),
        japones(TRAJE_TIPO_UNIFORME, 1, 1), japonesCabo(TRAJE_TIPO_UNIFORME, 2, 1);
    for (Traje* t : {&nieve, &buzo, &vestido, &otroVestido, &oficial, &japones, &japonesCabo}) Lleva(*t);
    compor->PonTraje(oficial.Ptr());
    ParametrosPersonaje p;
    traje.EntregaResultado(&p);
    for (int32_t bit : {47, 32, 40, 39, 18, 63}) EXPECT_TRUE(p.IsCapacidad(bit)) << bit;
    for (int32_t bit : {15, 17, 49, 59}) EXPECT_FALSE(p.IsCapacidad(bit)) << bit;
    EXPECT_EQ(p.tipoTraje, TRAJE_TIPO_UNIFORME);
    EXPECT_EQ(p.rangoTraje, 3);
    SueltaTrajes();
}

// ---- The crowd ----------------------------------------------------------------------------------

TEST_F(AUTrajesExaminar, FreeingACrowdWalksTurnsTellsItAndPlaysTheAnimation)
{
    Blanco presos;
    Delante(presos.Ptr());
    Orden o = OrdenBicho(V_LIBERACHUSMA, presos.Ptr());
    chusma.Comienza(&o);
    EXPECT_FALSE(chusma.IsActiva()) << "a crowd without its bit cannot be freed";
    EXPECT_EQ(chusma.GetResultado(), RESULTADO_RECHAZADA);

    presos->PonEstado(PALABRA_ENTIDAD, AULiberarChusma::ESTADO_LIBERABLE);
    chusma.Comienza(&o);
    ASSERT_EQ(chusma.GetEstado(), AULiberarChusma::LIBERAR_ANDANDO);
    TerminaMarcha(true);
    chusma.Paso();
    ASSERT_EQ(chusma.GetEstado(), AULiberarChusma::LIBERAR_ENCARANDO);
    TerminaMarcha(true);
    chusma.Paso();
    ASSERT_EQ(chusma.GetEstado(), AULiberarChusma::LIBERANDO);
    EXPECT_EQ(presos.anotado->eventos, std::vector<int32_t>{AULiberarChusma::EVENTO_LIBERADA});
    // A second order for the same crowd changes nothing.
    chusma.ProcesaOrden(&o);
    EXPECT_EQ(chusma.GetEstado(), AULiberarChusma::LIBERANDO);
    EXPECT_EQ(presos.anotado->eventos.size(), 1u);
    ParametrosPersonaje p;
    chusma.EntregaResultado(&p);
    EXPECT_TRUE(p.IsCapacidad(AULiberarChusma::CAPACIDAD_LIBERAR));
}

TEST_F(AUTrajesExaminar, ACrowdThatCanNoLongerBeFreedEndsTheActionWithoutTellingIt)
{
    Blanco presos;
    Delante(presos.Ptr());
    presos->PonEstado(PALABRA_ENTIDAD, AULiberarChusma::ESTADO_LIBERABLE);
    Orden o = OrdenBicho(V_LIBERACHUSMA, presos.Ptr());
    chusma.Comienza(&o);
    TerminaMarcha(true);
    chusma.Paso();
    presos->QuitaEstado(PALABRA_ENTIDAD, AULiberarChusma::ESTADO_LIBERABLE);
    voces.voces.clear();
    TerminaMarcha(true);
    chusma.Paso();
    EXPECT_FALSE(chusma.IsActiva());
    EXPECT_TRUE(presos.anotado->eventos.empty());
    EXPECT_TRUE(voces.voces.empty());
}

// ---- Examining ----------------------------------------------------------------------------------

TEST_F(AUTrajesExaminar, ExaminingAnExaminedCharacterIsRefused)
{
    Blanco otro;
    Delante(otro.Ptr());
    otro->PonEstado(PALABRA_CONTROL, 0x10);
    otro->PonEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO);
    Orden o = OrdenBicho(V_EXAMINA_BICHO, otro.Ptr());
    examinar.Comienza(&o);
    EXPECT_FALSE(examinar.IsActiva());
    EXPECT_EQ(examinar.GetResultado(), RESULTADO_RECHAZADA);
    // Once free it can be examined, and outside an ownership game the exchange opens on arrival.
    otro->QuitaEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO);
    examinar.Comienza(&o);
    ASSERT_EQ(examinar.GetEstado(), AUExaminar::EXAMINAR_ANDANDO);
    TerminaMarcha(true);
    examinar.Paso();
    EXPECT_EQ(examinar.GetEstado(), AUExaminar::EXAMINAR_INTERCAMBIO);
    EXPECT_EQ(interfaz.llamadas, std::vector<std::string>{"inventario"});
    EXPECT_TRUE(comando->IsEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO));
    EXPECT_TRUE(otro->IsEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO));
    // While the exchange is open a second look is refused too, since both carry the mark.
    examinar.Comienza(&o);
    EXPECT_FALSE(examinar.IsActiva());
    EXPECT_FALSE(otro->IsEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO)) << "ending cleared both marks";
}

TEST_F(AUTrajesExaminar, StoppingToExamineDimsAContainerButNotASoldierNorASquadMember)
{
    struct Caso {
        const char* que;
        int32_t tipo;
        bool tenue;
    } const casos[] = {
        {"a container", 20, true},
        {"an enemy soldier", AUExaminar::TIPO_SOLDADO, false},
        {"a soldier a patrol made", AUExaminar::TIPO_SOLDADO_PATRULLA, false},
    };
    for (const Caso& c : casos) {
        Blanco otro(c.tipo);
        Delante(otro.Ptr());
        otro->PonEstado(PALABRA_CONTROL, 0x20);
        Orden o = OrdenBicho(V_EXAMINA_BICHO, otro.Ptr());
        examinar.Comienza(&o);
        TerminaMarcha(true);
        examinar.Paso();
        Orden deja = OrdenDe(V_DEJA_DE_EXAMINAR);
        examinar.ProcesaOrden(&deja);
        EXPECT_EQ(otro->IsEstado(PALABRA_ZONA, ZONA_RESALTE_TENUE), c.tenue) << c.que;
        EXPECT_FALSE(otro->IsEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO)) << c.que;
        EXPECT_FALSE(comando->IsEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO)) << c.que;
        EXPECT_FALSE(examinar.IsActiva()) << c.que;
    }
}

// Another player's squad member: the asking side shows the request pop-up, the owner's side the
// answer pop-up, and the exchange opens only on "V_ABRE_INVENTARIO" (the owner's Yes).
TEST_F(AUTrajesExaminar, TheOwnershipPopUpsAskTheOwnerBeforeTheExchangeOpens)
{
    Duenos duenos;
    PonServiciosConsultasBicho(&duenos);
    JugadoresPorNombre jugadores;
    PonDuenosPersonajesSeleccion(&jugadores);
    Bicho* espia = escena.GetMundo().BuscaBicho("ESPIA");
    ASSERT_NE(espia, nullptr);
    Delante(espia);
    espia->PonEstado(PALABRA_CONTROL, 0x10);
    struct Caso {
        const char* que;
        int32_t bandoComando;
        int32_t bandoEspia;
        std::vector<std::string> alLlegar;
        bool peticion;
        bool respuesta;
    } const casos[] = {
        {"asking another player's squad member: the request pop-up, no exchange yet", 0, 3, {"peticion"}, true, false},
        {"this side owns the target: the answer pop-up", 3, 0, {"respuesta"}, false, true},
        {"one's own squad member: the exchange at once", 0, 0, {"inventario"}, false, false},
        {"neither is ours: nothing opens on this side", 3, 3, {}, false, false},
    };
    for (const Caso& c : casos) {
        interfaz.llamadas.clear();
        interfaz.jugadores.clear();
        comando->SetBando(c.bandoComando);
        espia->SetBando(c.bandoEspia);
        Orden o = OrdenBicho(V_EXAMINA_BICHO, espia);
        examinar.Comienza(&o);
        TerminaMarcha(true);
        examinar.Paso();
        ASSERT_EQ(examinar.GetEstado(), AUExaminar::EXAMINAR_INTERCAMBIO) << c.que;
        EXPECT_EQ(interfaz.llamadas, c.alLlegar) << c.que;
        EXPECT_EQ(examinar.IsVentanaPeticion(), c.peticion) << c.que;
        EXPECT_EQ(examinar.IsVentanaRespuesta(), c.respuesta) << c.que;
        if (c.peticion) EXPECT_EQ(interfaz.jugadores, std::vector<int32_t>{2}) << "asks the target's owner";
        if (c.respuesta) EXPECT_EQ(interfaz.jugadores, std::vector<int32_t>{1}) << "names the asking player";
        // Both owners' characters carry the selection mark meanwhile.
        EXPECT_EQ(comando->GetMarcaSeleccion(), 1) << c.que;
        EXPECT_EQ(espia->GetMarcaSeleccion(), 1) << c.que;
        if (c.peticion || c.respuesta) {
            // A Yes from anyone but the target's owner opens nothing and leaves the pop-up open.
            interfaz.llamadas.clear();
            Orden si = OrdenBicho(V_ABRE_INVENTARIO, espia);
            si.jugador = 1;
            examinar.ProcesaOrden(&si);
            EXPECT_TRUE(interfaz.llamadas.empty()) << c.que;
            // The owner's Yes: the exchange opens and this side's pop-up closes.
            EXPECT_EQ(examinar.IsVentanaPeticion(), c.peticion) << c.que;
            interfaz.llamadas.clear();
            si.jugador = 2;
            examinar.ProcesaOrden(&si);
            EXPECT_EQ(interfaz.llamadas,
                      (std::vector<std::string>{"inventario", c.peticion ? "cierra peticion" : "cierra respuesta"}))
                << c.que;
            EXPECT_FALSE(examinar.IsVentanaPeticion());
            EXPECT_FALSE(examinar.IsVentanaRespuesta());
            EXPECT_TRUE(examinar.IsActiva()) << "the action keeps running";
        }
        examinar.Finaliza(FIN_ORDEN);
        EXPECT_EQ(comando->GetMarcaSeleccion(), 0) << c.que;
        EXPECT_EQ(espia->GetMarcaSeleccion(), 0) << c.que;
        EXPECT_FALSE(espia->IsEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO)) << c.que;
    }
    comando->SetBando(0);
    espia->SetBando(0);
}

TEST_F(AUTrajesExaminar, ASwitchViewIsPostedOnArrivalAndRemovedAtTheEnd)
{
    Blanco interruptor;
    Delante(interruptor.Ptr());
    interruptor->PonEstado(PALABRA_CONTROL, 0x20);
    Orden o = OrdenBicho(V_EXAMINA_INTERRUPTOR, interruptor.Ptr());
    examinar.Comienza(&o);
    TerminaMarcha(true);
    examinar.Paso();
    EXPECT_EQ(examinar.GetEstado(), AUExaminar::EXAMINAR_VISTA_INTERRUPTOR);
    EXPECT_EQ(examinar.GetIdPeticionVista(), 7);
    EXPECT_TRUE(interfaz.llamadas.empty()) << "no exchange for a switch";
    examinar.Finaliza(FIN_ORDEN);
    EXPECT_EQ(interfaz.quitadas, std::vector<int32_t>{7});
}

// ---- Static weapons -----------------------------------------------------------------------------

// A gun is walked to by its gunner's seat; a bicho without a cabin has none, so the walk is
// refused and the order with it.
TEST_F(AUTrajesExaminar, AStaticWeaponWithoutASeatToWalkToRefusesTheOrder)
{
    Blanco canion;
    Delante(canion.Ptr());
    voces.voces.clear();
    Orden o = OrdenBicho(V_USA_ARMA_ESTATICA, canion.Ptr());
    arma.Comienza(&o);
    EXPECT_FALSE(arma.IsActiva());
    EXPECT_EQ(arma.GetResultado(), RESULTADO_RECHAZADA);
    EXPECT_EQ(voces.voces, std::vector<int32_t>{VOZ_RECHAZO});
    EXPECT_EQ(arma.GetArma(), nullptr);
    ParametrosPersonaje p;
    arma.EntregaResultado(&p);
    EXPECT_NE(p.accionesPosibles3 & AUUsarArmaEstatica::PUEDE_USAR_ARMA_3, 0u);
    EXPECT_NE(p.accionesPosibles4 & AUUsarArmaEstatica::PUEDE_USAR_ARMA_4, 0u);
}

TEST_F(AUTrajesExaminar, FiringOrdersWithoutAWeaponAreRefused)
{
    Blanco blanco;
    Delante(blanco.Ptr(), 200.0f);
    Orden aBicho = OrdenBicho(V_ARMA_ESTATICA_DISPARA_BICHO, blanco.Ptr());
    EXPECT_TRUE(arma.ProcesaOrden(&aBicho));
    EXPECT_EQ(arma.GetResultado(), RESULTADO_RECHAZADA);
    EXPECT_TRUE(blanco.anotado->eventos.empty());
    Orden aPunto = OrdenPunto(V_ARMA_ESTATICA_DISPARA_POSICION, exterior, 1600.0f, 900.0f);
    EXPECT_TRUE(arma.ProcesaOrden(&aPunto));
    EXPECT_EQ(arma.GetResultado(), RESULTADO_RECHAZADA);
    EXPECT_FALSE(arma.IsDisparando());
    EXPECT_FALSE(arma.PuedeDispararA({1600.0f, 900.0f, 0.0f}));
    // Message 196 is handed on to the base whatever it clears.
    EXPECT_FALSE(arma.ProcesaMensaje(AUUsarArmaEstatica::EVENTO_FIN_SEGUIMIENTO, nullptr));
}

// The gunner's seat of a gun: boarding and leaving answered as the test says. Gun cabins are not
// built; the game reaches them through this same face, whose own answer refuses.
class AsientoArtillero : public ServiciosPasajeros {
public:
    bool SubeA(PasajeroBicho*, Bicho* v, int32_t flag) override
    {
        subidas.push_back(v);
        flags.push_back(flag);
        return admite;
    }
    bool CambiaAsiento(PasajeroBicho*, int32_t plaza, int32_t flag) override
    {
        plazas.push_back(plaza);
        flags.push_back(flag);
        return true;
    }
    bool admite = true;
    std::vector<Bicho*> subidas;
    std::vector<int32_t> plazas;
    std::vector<int32_t> flags;
};

// The world's names, and the test's gun among them.
class GanchoConArma : public GanchoGrabaMundo {
public:
    GanchoConArma(Mundo& m, Bicho* arma) : GanchoGrabaMundo(m), arma(arma) {}
    const char* NombreBicho(const Bicho* b) override
    {
        return b == arma ? "ArmaPrueba" : GanchoGrabaMundo::NombreBicho(b);
    }
    Bicho* BuscaBicho(const char* nombre) override
    {
        return std::strcmp(nombre, "ArmaPrueba") == 0 ? arma : GanchoGrabaMundo::BuscaBicho(nombre);
    }
    Bicho* arma;
};

// A gunner comes back from a save walking to the gun, standing up by it or aboard, and goes on from
// there: on arrival it boards through the seat's face (a crouched gunner stands up first), a
// refused seat or a destroyed gun ends the action, and aboard "V_DEJA_DE_IR" ceases fire while the
// gun fires and otherwise leaves the seat, crouched or standing as the gunner is.
TEST_F(AUTrajesExaminar, AGunnerFromASaveBoardsFiresAndLeavesThroughTheSeat)
{
    enum Paso { LLEGA, LLEGA_AGACHADO, DESTRUIDA, DEJA_DE_IR, DEJA_DE_IR_AGACHADO };
    using A = AUUsarArmaEstatica;
    constexpr int32_t quieto = A::ARMA_QUIETO, anda = A::ARMA_ANDANDO, aBordo = A::ARMA_A_BORDO,
                      arriba = A::ARMA_LEVANTANDOSE, alto = A::EVENTO_ALTO_EL_FUEGO, dePie = A::PLAZA_DE_PIE,
                      abajo = A::PLAZA_AGACHADO;
    struct Caso {
        const char* que;
        int32_t estado;
        uint8_t disparando;
        Paso paso;
        bool admite;
        int32_t estadoTras;
        std::vector<int32_t> eventos;
        std::vector<int32_t> plazas;
        int32_t subidas;
    } const casos[] = {
        {"walking, arrives and boards", anda, 0, LLEGA, true, aBordo, {}, {}, 1},
        {"walking, arrives and the seat refuses", anda, 0, LLEGA, false, quieto, {}, {}, 1},
        {"walking, arrives crouched and stands up first", anda, 0, LLEGA_AGACHADO, true, arriba, {}, {}, 0},
        {"standing up, up and boards", arriba, 0, LLEGA, true, aBordo, {}, {}, 1},
        {"walking to a destroyed gun", anda, 0, DESTRUIDA, true, quieto, {}, {}, 0},
        {"standing up by a destroyed gun", arriba, 0, DESTRUIDA, true, quieto, {}, {}, 0},
        {"aboard and firing: cease fire, still aboard", aBordo, 1, DEJA_DE_IR, true, aBordo, {alto}, {}, 0},
        {"aboard, not firing: leaves the seat standing", aBordo, 0, DEJA_DE_IR, true, quieto, {}, {dePie}, 0},
        {"aboard crouched: leaves the seat crouched", aBordo, 0, DEJA_DE_IR_AGACHADO, true, quieto, {}, {abajo}, 0},
    };
    AsientoArtillero asiento;
    ServiciosPasajeros* pasajerosAntes = &GetServiciosPasajeros();
    PonServiciosPasajeros(&asiento);
    comando->SetPasajero(reinterpret_cast<PasajeroBicho*>(&asiento));
    for (const Caso& c : casos) {
        asiento.subidas.clear();
        asiento.plazas.clear();
        asiento.flags.clear();
        asiento.admite = c.admite;
        Blanco canion;
        Delante(canion.Ptr());
        GanchoConArma gancho(escena.GetMundo(), canion.Ptr());
        GanchoGrabaMundo::Instalado puesto(gancho);
        const bool enCuclillas = c.paso == LLEGA_AGACHADO || c.paso == DEJA_DE_IR_AGACHADO;
        Pon(exterior, 1470.0f, 900.0f, enCuclillas ? FST_AGACHADO : FST_ANDANDO);
        if (enCuclillas)
            comando->PonEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO);
        else
            comando->QuitaEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO);
        Bicho* arma = canion.Ptr();
        int32_t estado = c.estado;
        uint8_t disparando = c.disparando;
        AUUsarArmaEstatica vacia;
        ASSERT_EQ(vacia.Configura(nullptr), 0);
        ASSERT_EQ(vacia.Engancha(comando, compor), 0);
        const std::vector<uint8_t> bytes = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) {
            return vacia.AccionUsuario::Serializa(d, f) || GrabaCargaValor(d, &estado, f) ||
                           GrabaCargaBicho(d, &arma, f) || GrabaCargaValor(d, &disparando, f)
                       ? 1
                       : 0;
        });
        AUUsarArmaEstatica artillero;
        ASSERT_EQ(
            CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return artillero.SerializaYReengancha(d, f, compor); },
                           bytes),
            0)
            << c.que;
        ASSERT_EQ(artillero.GetArma(), arma) << c.que;
        EXPECT_EQ(artillero.IsCancelable(), c.disparando == 0) << c.que;
        switch (c.paso) {
        case LLEGA:
        case LLEGA_AGACHADO:
            TerminaMarcha(true);
            artillero.Paso();
            break;
        case DESTRUIDA:
            canion->PonEstado(PALABRA_ENTIDAD, AUUsarArmaEstatica::ESTADO_DESTRUIDA);
            TerminaMarcha(true);
            artillero.Paso();
            break;
        case DEJA_DE_IR:
        case DEJA_DE_IR_AGACHADO: {
            Orden alto = OrdenDe(V_DEJA_DE_IR);
            EXPECT_TRUE(artillero.ProcesaOrden(&alto)) << c.que;
            break;
        }
        }
        EXPECT_EQ(artillero.GetEstado(), c.estadoTras) << c.que;
        EXPECT_EQ(canion.anotado->eventos, c.eventos) << c.que;
        EXPECT_EQ(asiento.plazas, c.plazas) << c.que;
        EXPECT_EQ(static_cast<int32_t>(asiento.subidas.size()), c.subidas) << c.que;
        if (c.subidas > 0) EXPECT_EQ(asiento.subidas[0], arma) << c.que;
        // Aboard, the gunner is told the gun stopped following its target: cancellable again.
        if (artillero.GetEstado() == AUUsarArmaEstatica::ARMA_A_BORDO && artillero.IsDisparando()) {
            artillero.ProcesaMensaje(AUUsarArmaEstatica::EVENTO_FIN_SEGUIMIENTO, nullptr);
            EXPECT_TRUE(artillero.IsCancelable()) << c.que;
        }
        artillero.Aborta();
        vacia.Aborta();
    }
    comando->QuitaEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO);
    comando->SetPasajero(nullptr);
    PonServiciosPasajeros(pasajerosAntes);
}

}  // namespace
