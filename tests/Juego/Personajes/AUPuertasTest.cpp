// The door actions on the demo commando with a motor of the test's own (AguaPrueba.h): picking a
// lock, opening a padlock with a key, opening and closing an interior door, knocking at and
// charging a door. The two sides of the hinged door are the game's own doors, which also keep the
// events they hear; the box and the sector door are bichos of the test whose behaviour records the
// events sent to them, and the sector door publishes its leaf through a face of the test. Walks and turns are ended by hand, and the
// animation player is stepped by hand, so that each rule is seen on the tick it applies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AguaPrueba.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ComporPuerta.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/AUAbrirPuertaConLlave.h"
#include "Juego/Personajes/AUAbrirPuertaInterior.h"
#include "Juego/Personajes/AUDerribarPuerta.h"
#include "Juego/Personajes/AUForzarCerradura.h"
#include "Juego/Personajes/AUMirarPorTransfer.h"
#include "Juego/Personajes/AUUsarTransfer.h"
#include "data/FicheroDatos.h"
#include "data/GrabaCarga.h"
#include "comun/GrabaEnMemoria.h"

namespace {

using Eventos = std::vector<int32_t>;

// A door's (or box's) behaviour: the events it is sent, and whether each came with the commando.
class Receptor : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* p) override
    {
        eventos.push_back(codigo);
        conComando.push_back(p != nullptr && p == comando);
    }
    Eventos eventos;
    std::vector<bool> conComando;
    void* comando = nullptr;
};

// A door of the game that also keeps the events it hears, and whether each came with the commando.
class PuertaOyente : public ComporPuerta {
public:
    void RecibeEvento(int32_t codigo, void* p) override
    {
        eventos.push_back(codigo);
        conComando.push_back(p != nullptr && p == comando);
        ComporPuerta::RecibeEvento(codigo, p);
    }
    Eventos eventos;
    std::vector<bool> conComando;
    void* comando = nullptr;
};

// The leaf of the test's sector door, published as the sector doors' behaviour would; every other
// question goes to the game's own face.
class HojaPrueba : public ServiciosInteraccion {
public:
    bool IsParteLlena(const char* dueno) const override { return antes->IsParteLlena(dueno); }
    bool GetDatosPersonaje(const Bicho* b, DatosPersonajeInteraccion& d) override
    {
        return antes->GetDatosPersonaje(b, d);
    }
    int32_t GetProtegidos(Bicho* const*& lista) override { return antes->GetProtegidos(lista); }
    const DatosVentana* GetDatosVentana(const Bicho* v) override { return antes->GetDatosVentana(v); }
    const DatosPuertaSector* GetDatosPuertaSector(const Bicho* b) override
    {
        return b == puerta && publicada ? &datos : antes->GetDatosPuertaSector(b);
    }
    bool GetAccesosPuertaSector(const Bicho* b, Vector3D& a, Vector3D& d) override
    {
        if (b != puerta || !publicada) return antes->GetAccesosPuertaSector(b, a, d);
        a = delante;
        d = detras;
        return true;
    }
    bool GetAperturaPuertaSector(const Bicho* b, bool& a) override
    {
        if (b != puerta || !publicada) return antes->GetAperturaPuertaSector(b, a);
        a = abierta;
        return true;
    }
    ServiciosInteraccion* antes = nullptr;
    const Bicho* puerta = nullptr;
    bool publicada = true;
    DatosPuertaSector datos;
    bool abierta = false;
    Vector3D delante;
    Vector3D detras;
};

class AccionesPuerta : public prueba::AguaDemo {
protected:
    void SetUp() override
    {
        prueba::AguaDemo::SetUp();
        if (HasFatalFailure()) return;
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
        comando->GetEstadoLogico()->SetEstado(EL_NORMAL, nullptr);
        c = comando->GetPosicion();
        ColocaPuerta(puerta, recPuerta, c.x + 40.0f, c.y);
        ColocaPuerta(otroLado, recOtro, c.x + 40.0f, c.y + 30.0f);
        Coloca(caja, recCaja, c.x, c.y + 40.0f);
        Coloca(sector, recSector, c.x + 60.0f, c.y - 40.0f);
        puerta.SetAngulo(0x40000000u);
        recPuerta->RecibeEvento(ComporPuerta::EVENTO_ENLAZA, &otroLado);
        recOtro->RecibeEvento(ComporPuerta::EVENTO_ENLAZA, &puerta);
        DatosPuerta& datosPuerta = Datos();
        datosPuerta.escenarioSalida = fondo;
        datosPuerta.poligonoSalida = fondoEstanque;
        datosPuerta.posicionSalida = {2450.0f, 1300.0f, 0.0f};
        // Its handling point: the front access point, on this side.
        datosPuerta.accesoDelante = {{c.x + 20.0f, c.y, c.z}, Suelo(exterior, c.x + 20.0f, c.y)};
        for (PuertaOyente* r : {recPuerta, recOtro}) r->eventos.clear(), r->conComando.clear();
        caja.SetTipoCompor(TPB_CAJA, &datosCaja);
        sector.SetTipoCompor(TPB_PUERTASECTOR, nullptr);
        // The leaf runs north-south through x + 60; its two access points lie 40 units each side.
        hoja.antes = &GetServiciosInteraccion();
        hoja.puerta = &sector;
        hoja.delante = {c.x + 20.0f, c.y - 40.0f, c.z};
        hoja.detras = {c.x + 100.0f, c.y - 40.0f, c.z};
        PonServiciosInteraccion(&hoja);
        ganzua.SetTipoCompor(TPB_GANZUA, nullptr);
        llave.SetTipoCompor(TPB_LLAVE, nullptr);
        for (AccionUsuario* a : Acciones()) {
            ASSERT_EQ(a->Configura(nullptr), 0);
            ASSERT_EQ(a->Engancha(comando, compor), 0);
        }
    }
    void TearDown() override
    {
        for (AccionUsuario* a : Acciones())
            if (a->IsActiva()) a->Finaliza(FIN_PROPIO);
        if (comando != nullptr) Suelta();
        if (hoja.antes != nullptr) PonServiciosInteraccion(hoja.antes);
        // The doors leave the world's lists and their scene's door list before they go.
        for (Bicho* b : {&puerta, &otroLado}) {
            QuitaBichoListasMundo(b, 0xFFFF);
            if (b->GetCompor() != nullptr) b->GetCompor()->QuitaDueno();
        }
        prueba::AguaDemo::TearDown();
    }
    std::vector<AccionUsuario*> Acciones() { return {&forzar, &llaveAccion, &interior, &derribar}; }
    void Coloca(Bicho& b, Receptor*& r, float x, float y)
    {
        PoligonoMapa* p = Suelo(exterior, x, y);
        ASSERT_NE(p, nullptr);
        b.SetEscenario(exterior);
        b.SetPosicion({x, y, p->GetAlturaEn(x, y)}, p, 0);
        b.PonCompor(r = new Receptor);
        r->comando = comando;
    }
    // A door of the game on that spot, bound to its bicho.
    void ColocaPuerta(Bicho& b, PuertaOyente*& r, float x, float y)
    {
        PoligonoMapa* p = Suelo(exterior, x, y);
        ASSERT_NE(p, nullptr);
        b.SetEscenario(exterior);
        b.SetPosicion({x, y, p->GetAlturaEn(x, y)}, p, 0);
        r = new PuertaOyente;
        r->comando = comando;
        ASSERT_EQ(r->InicializaDefecto(), 0);
        ASSERT_EQ(b.SetCompor(r), 0);
    }
    DatosPuerta& Datos() { return recPuerta->GetDatos(); }
    void Lleva(Bicho& o)
    {
        if (comando->GetObjetosPortados() == nullptr) {
            auto* p = new ObjetosPortados;
            p->Inicializa(comando);
            comando->SetObjetosPortados(p);
        }
        comando->GetObjetosPortados()->Anade(&o);
    }
    // Neither tool carried.
    void Suelta()
    {
        if (comando->GetObjetosPortados() == nullptr) return;
        for (Bicho* o : {&ganzua, &llave}) comando->GetObjetosPortados()->QuitaSinRestaurar(o);
    }
    void Anima() { compor->GetReproductor()->Actualiza(); }
    // The walk (or turn) in progress arrives, and the action takes its tick.
    void Llega(AccionUsuario& accion)
    {
        TerminaMarcha(true);
        accion.Paso();
    }
    // Ticks of the action with the animation stepped, until it ends (at most `maximo`).
    int32_t HastaElFin(AccionUsuario& accion, int32_t maximo = 200)
    {
        int32_t ticks = 0;
        while (accion.IsActiva() && ticks < maximo) {
            Anima();
            accion.Paso();
            ++ticks;
        }
        return ticks;
    }
    bool EnAccion() const { return comando->GetEstadoByte1() != 0; }

    Vector3D c;
    Bicho puerta, otroLado, caja, sector;
    PuertaOyente* recPuerta = nullptr;  // owned by their bichos
    PuertaOyente* recOtro = nullptr;
    Receptor* recCaja = nullptr;
    Receptor* recSector = nullptr;
    uint8_t datosCaja[4] = {};
    HojaPrueba hoja;
    Bicho ganzua, llave;
    AUForzarCerradura forzar;
    AUAbrirPuertaConLlave llaveAccion;
    AUAbrirPuertaInterior interior;
    AUDerribarPuerta derribar;
};

// ---- Picking a lock -----------------------------------------------------------------------------

// Which targets a lock-pick order takes: a padlock is not a lock to pick, a door must be locked
// with a key and forceable, a box must have its lock byte, a sector door must be blocked or held;
// and the character must carry a lock-pick or a key. An order it does not take leaves the action
// idle without a reply.
TEST_F(AccionesPuerta, ForcingTakesOnlyLocksItCanPick)
{
    struct Caso {
        const char* nombre;
        int32_t objetivo;  // 0 door, 1 box, 2 sector door, 3 a bicho of no lock kind
        uint8_t candada, cerradaConLlave, forzable, cajaBloqueada;
        uint8_t sectorBloqueada, sectorRetenida, sectorPublicada;
        bool conGanzua, conLlave;
        bool aceptada;
    };
    const Caso casos[] = {
        {"padlocked, not locked with a key", 0, 1, 0, 1, 0, 0, 0, 1, true, false, false},
        {"padlocked and locked with a key", 0, 1, 1, 1, 0, 0, 0, 1, true, false, true},
        {"locked with a key, not forceable", 0, 0, 1, 0, 0, 0, 0, 1, true, false, false},
        {"locked with a key and forceable", 0, 0, 1, 1, 0, 0, 0, 1, true, false, true},
        {"the same with a key only", 0, 0, 1, 1, 0, 0, 0, 1, false, true, true},
        {"the same with neither tool", 0, 0, 1, 1, 0, 0, 0, 1, false, false, false},
        {"a box without its lock byte", 1, 0, 0, 0, 0, 0, 0, 1, true, false, false},
        {"a box with it", 1, 0, 0, 0, 1, 0, 0, 1, true, false, true},
        {"a blocked sector door", 2, 0, 0, 0, 0, 1, 0, 1, true, false, true},
        {"a held sector door", 2, 0, 0, 0, 0, 0, 1, 1, true, false, true},
        {"a free sector door", 2, 0, 0, 0, 0, 0, 0, 1, true, false, false},
        {"a sector door that publishes no leaf", 2, 0, 0, 0, 0, 1, 0, 0, true, false, false},
        {"a bicho of another kind", 3, 0, 1, 1, 1, 1, 1, 1, true, false, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        Suelta();
        if (k.conGanzua) Lleva(ganzua);
        if (k.conLlave) Lleva(llave);
        Datos().candada = k.candada;
        Datos().cerradaConLlave = k.cerradaConLlave;
        Datos().forzable = k.forzable;
        datosCaja[0] = k.cajaBloqueada;
        hoja.datos.bloqueada = k.sectorBloqueada;
        hoja.datos.cerradaPorEvento = k.sectorRetenida;
        hoja.publicada = k.sectorPublicada != 0;
        Bicho* objetivos[] = {&puerta, &caja, &sector, &otroLado};
        if (k.objetivo == 3) otroLado.PonTipoCompor(TPB_ESCALA);
        voces.voces.clear();
        Orden o = OrdenBicho(k.objetivo == 1 ? V_FUERZA_CAJA : V_FUERZA_CERRADURA, objetivos[k.objetivo]);
        forzar.Comienza(&o);
        EXPECT_EQ(forzar.IsActiva(), k.aceptada);
        EXPECT_EQ(voces.voces, k.aceptada ? std::vector<int32_t>{VOZ_EMPEZAR} : std::vector<int32_t>{});
        if (k.aceptada) {
            EXPECT_EQ(forzar.GetEstado(), AUForzarCerradura::FORZAR_ANDANDO);
            EXPECT_EQ(forzar.GetVictima(), objetivos[k.objetivo]);
            EXPECT_TRUE(EnAccion());
        }
        forzar.Finaliza(FIN_PROPIO);
        otroLado.PonTipoCompor(TPB_PUERTA);
        for (const Eventos* e : {&recPuerta->eventos, &recCaja->eventos, &recSector->eventos}) EXPECT_EQ(*e, Eventos{});
    }
}

// The whole forcing of each kind of lock: walk, turn, "FORZAR"; the lock is told it was forced
// once, when the animation ends (131 to a door or a sector door, 132 to a box), and not before.
TEST_F(AccionesPuerta, AForcingEndsWithTheLocksEvent)
{
    struct Caso {
        const char* nombre;
        Bicho* objetivo;
        Eventos* eventos;  // what the lock hears
        int32_t evento;
    };
    const Caso casos[] = {
        {"a door", &puerta, &recPuerta->eventos, AUForzarCerradura::EVENTO_PUERTA_FORZADA},
        {"a box", &caja, &recCaja->eventos, AUForzarCerradura::EVENTO_CAJA_FORZADA},
        {"a sector door", &sector, &recSector->eventos, AUForzarCerradura::EVENTO_PUERTA_FORZADA},
    };
    Lleva(ganzua);
    Datos().cerradaConLlave = Datos().forzable = 1;
    datosCaja[0] = 1;
    hoja.datos.bloqueada = 1;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        Orden o = OrdenBicho(V_FUERZA_CERRADURA, k.objetivo);
        forzar.Comienza(&o);
        ASSERT_EQ(forzar.GetEstado(), AUForzarCerradura::FORZAR_ANDANDO);
        Llega(forzar);
        ASSERT_EQ(forzar.GetEstado(), AUForzarCerradura::FORZAR_ENCARANDO);
        Llega(forzar);
        ASSERT_EQ(forzar.GetEstado(), AUForzarCerradura::FORZAR_FORZANDO);
        EXPECT_EQ(compor->GetReproductor()->animacion, ANIM_FORZAR);
        EXPECT_EQ(*k.eventos, Eventos{});
        // Every tick while the animation plays sends nothing; the tick it has ended sends once.
        int32_t ticks = 0;
        while (forzar.IsActiva() && ticks < 200) {
            EXPECT_EQ(*k.eventos, Eventos{}) << ticks;
            Anima();
            forzar.Paso();
            ++ticks;
        }
        EXPECT_FALSE(forzar.IsActiva());
        EXPECT_EQ(*k.eventos, Eventos{k.evento});
        EXPECT_FALSE(EnAccion());
        k.eventos->clear();
        if (k.objetivo == &puerta) {
            // The door gives way: both sides are forced ajar and no longer locked.
            for (PuertaOyente* r : {recPuerta, recOtro}) {
                EXPECT_EQ(r->GetEstado(), ComporPuerta::FORZANDOSE);
                EXPECT_EQ(r->GetDatos().cerradaConLlave, 0);
                EXPECT_EQ(r->GetDatos().forzable, 0);
            }
        }
    }
}

// A forcing cut short: during the walk or the turn nothing happens to the lock; once the work has
// begun a door or a box is still opened, a sector door is not. A new order on another lock
// finishes the first the same way before taking the second.
TEST_F(AccionesPuerta, AnInterruptedForcingStillOpensDoorsAndBoxes)
{
    struct Caso {
        const char* nombre;
        Bicho* objetivo;
        Eventos* eventos;  // what the lock hears
        int32_t hasta;  // the state in which it is cut
        bool porOrden;  // cut by a new forcing order on the box, not by the behaviour
        Eventos esperados;
    };
    const Caso casos[] = {
        {"a door, during the walk", &puerta, &recPuerta->eventos, AUForzarCerradura::FORZAR_ANDANDO, false, {}},
        {"a door, during the turn", &puerta, &recPuerta->eventos, AUForzarCerradura::FORZAR_ENCARANDO, false, {}},
        {"a door, at work", &puerta, &recPuerta->eventos, AUForzarCerradura::FORZAR_FORZANDO, false, {131}},
        {"a box, at work", &caja, &recCaja->eventos, AUForzarCerradura::FORZAR_FORZANDO, false, {132}},
        {"a sector door, at work", &sector, &recSector->eventos, AUForzarCerradura::FORZAR_FORZANDO, false, {}},
        {"a door, at work, by a new order",
         &puerta,
         &recPuerta->eventos,
         AUForzarCerradura::FORZAR_FORZANDO,
         true,
         {131}},
        {"a sector door, at work, by a new order",
         &sector,
         &recSector->eventos,
         AUForzarCerradura::FORZAR_FORZANDO,
         true,
         {}},
    };
    Lleva(ganzua);
    Datos().cerradaConLlave = Datos().forzable = 1;
    datosCaja[0] = 1;
    hoja.datos.bloqueada = 1;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        // A door forced by an earlier case is locked again.
        Datos().cerradaConLlave = Datos().forzable = 1;
        Orden o = OrdenBicho(V_FUERZA_CERRADURA, k.objetivo);
        forzar.Comienza(&o);
        while (forzar.GetEstado() != k.hasta && forzar.IsActiva()) Llega(forzar);
        ASSERT_EQ(forzar.GetEstado(), k.hasta);
        if (k.hasta == AUForzarCerradura::FORZAR_FORZANDO) {
            Anima();
            ASSERT_EQ(compor->GetEstadoAnimacion(), REPRODUCTOR_EN_CURSO);
        }
        if (k.porOrden) {
            Orden otra = OrdenBicho(V_FUERZA_CAJA, &caja);
            forzar.Comienza(&otra);
            EXPECT_EQ(forzar.GetVictima(), &caja);
            EXPECT_EQ(forzar.GetEstado(), AUForzarCerradura::FORZAR_ANDANDO);
            EXPECT_EQ(recCaja->eventos, Eventos{});
        }
        forzar.Finaliza(FIN_ORDEN);
        EXPECT_EQ(*k.eventos, k.esperados);
        if (k.objetivo == &puerta) EXPECT_EQ(Datos().cerradaConLlave, k.esperados.empty() ? 1 : 0);
        EXPECT_EQ(recCaja->eventos, k.objetivo == &caja ? k.esperados : Eventos{});
        for (Eventos* e : {&recPuerta->eventos, &recCaja->eventos, &recSector->eventos}) e->clear();
    }
}

// A lock that stops being one while the character walks to it or works at it ends the action with
// nothing sent; a stop order brakes an upright walk and ends once the walk has stopped.
TEST_F(AccionesPuerta, ALockThatGoesEndsTheForcingQuietly)
{
    Lleva(ganzua);
    Datos().cerradaConLlave = Datos().forzable = 1;
    Orden o = OrdenBicho(V_FUERZA_CERRADURA, &puerta);
    forzar.Comienza(&o);
    Datos().cerradaConLlave = 0;
    Llega(forzar);
    EXPECT_FALSE(forzar.IsActiva());
    Datos().cerradaConLlave = 1;
    forzar.Comienza(&o);
    Llega(forzar);
    Llega(forzar);
    Anima();
    ASSERT_EQ(forzar.GetEstado(), AUForzarCerradura::FORZAR_FORZANDO);
    Datos().forzable = 0;
    forzar.Paso();
    EXPECT_FALSE(forzar.IsActiva());
    EXPECT_EQ(recPuerta->eventos, Eventos{});

    Datos().forzable = 1;
    forzar.Comienza(&o);
    Orden para = OrdenDe(V_DEJA_DE_IR);
    forzar.ProcesaOrden(&para);
    EXPECT_EQ(forzar.GetEstado(), AUForzarCerradura::FORZAR_FRENANDO);
    TerminaMarcha(true);
    forzar.Paso();
    EXPECT_FALSE(forzar.IsActiva());
    EXPECT_EQ(recPuerta->eventos, Eventos{});
}

// ---- The leaf of a sector door ------------------------------------------------------------------

// The two points of a walk to a leaf: 10 units out from the sill's middle on the character's own
// side, and that side's access point, or the character's own spot when it already stands nearer
// the leaf than that point.
TEST_F(AccionesPuerta, TheWalkToALeafStaysOnTheCharactersSide)
{
    struct Caso {
        const char* nombre;
        float x, y;  // the character, relative to the commando's start
        Vector3D cerca, acceso;  // relative too
    };
    // Sill middle at (60, -40); front access (20, -40), back access (100, -40).
    const Caso casos[] = {
        {"far on the front side", 0.0f, 0.0f, {50.0f, -40.0f, 0.0f}, {20.0f, -40.0f, 0.0f}},
        {"far on the back side", 130.0f, -40.0f, {70.0f, -40.0f, 0.0f}, {100.0f, -40.0f, 0.0f}},
        {"close on the front side", 35.0f, -40.0f, {50.0f, -40.0f, 0.0f}, {35.0f, -40.0f, 0.0f}},
    };
    const Vector3D inicio = c;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        Pon(exterior, inicio.x + k.x, inicio.y + k.y, FST_ANDANDO);
        PosMundo puntos[2];
        ASSERT_TRUE(AUAbrirPuertaInterior::PuntosAcceso(&sector, comando, puntos));
        EXPECT_FLOAT_EQ(puntos[0].x, inicio.x + k.cerca.x);
        EXPECT_FLOAT_EQ(puntos[0].y, inicio.y + k.cerca.y);
        EXPECT_NE(puntos[0].poligono, nullptr);
        EXPECT_FLOAT_EQ(puntos[1].x, inicio.x + k.acceso.x);
        EXPECT_FLOAT_EQ(puntos[1].y, inicio.y + k.acceso.y);
        EXPECT_NE(puntos[1].poligono, nullptr);
    }
    hoja.publicada = false;
    PosMundo puntos[2];
    EXPECT_FALSE(AUAbrirPuertaInterior::PuntosAcceso(&sector, comando, puntos));
}

// ---- A padlock opened with a key ----------------------------------------------------------------

// The key opens only a padlocked door; after the walk and the turn the door hears event 220 and
// the character is placed on the far side in the way the door's entry mode asks: diving or
// swimming only where the water there allows it, else in the state it is in. The action plays no
// animation of its own: the one the previous action left stopped does not keep the door locked
// (every case after the first starts so).
TEST_F(AccionesPuerta, TheKeyUnlocksAndPassesByTheEntryMode)
{
    struct Caso {
        const char* nombre;
        int32_t modo;
        bool aguaAcepta;
        int32_t colocado;
    };
    const Caso casos[] = {
        {"walking", AUUsarTransfer::PASO_ANDANDO, true, FST_ANDANDO},
        {"diving, accepted", AUUsarTransfer::PASO_BUCEANDO, true, FST_BUCEANDO},
        {"diving, refused", AUUsarTransfer::PASO_BUCEANDO, false, FST_ANDANDO},
        {"swimming, accepted", AUUsarTransfer::PASO_NADANDO, true, FST_NADANDO},
        {"swimming, refused", AUUsarTransfer::PASO_NADANDO, false, FST_ANDANDO},
    };
    Lleva(llave);
    Datos().candada = 1;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        Datos().modoAlEntrar = k.modo;
        motor.agua = motor.nado = k.aguaAcepta ? fondoEstanque : nullptr;
        motor.llamadas.clear();
        comando->SetEstadoFisico(FST_ANDANDO);
        compor->ParaAnimacion();
        ASSERT_EQ(compor->GetEstadoAnimacion(), REPRODUCTOR_PARADO);
        Orden o = OrdenBicho(V_ABRE_CON_LLAVE, &puerta);
        llaveAccion.Comienza(&o);
        ASSERT_EQ(llaveAccion.GetEstado(), AUAbrirPuertaConLlave::LLAVE_ANDANDO);
        Llega(llaveAccion);
        ASSERT_EQ(llaveAccion.GetEstado(), AUAbrirPuertaConLlave::LLAVE_ENCARANDO);
        Llega(llaveAccion);
        ASSERT_EQ(llaveAccion.GetEstado(), AUAbrirPuertaConLlave::LLAVE_ABRIENDO);
        EXPECT_EQ(recPuerta->eventos, Eventos{});
        HastaElFin(llaveAccion);
        EXPECT_EQ(recPuerta->eventos, Eventos{AUAbrirPuertaConLlave::EVENTO_QUITA_CANDADO});
        // The padlock is off both sides; the next case puts it back.
        EXPECT_EQ(Datos().candada, 0);
        EXPECT_EQ(recOtro->GetDatos().candada, 0);
        Datos().candada = 1;
        EXPECT_TRUE(motor.Hizo("IrAPosicionEscenario " + std::to_string(k.colocado)));
        EXPECT_EQ(motor.colocadoEn, fondoEstanque);
        recPuerta->eventos.clear();
    }
    // Not padlocked, no key, not a door: the order is not taken.
    Datos().candada = 0;
    Orden o = OrdenBicho(V_ABRE_CON_LLAVE, &puerta);
    llaveAccion.Comienza(&o);
    EXPECT_FALSE(llaveAccion.IsActiva());
    Datos().candada = 1;
    comando->GetObjetosPortados()->QuitaSinRestaurar(&llave);
    llaveAccion.Comienza(&o);
    EXPECT_FALSE(llaveAccion.IsActiva());
    Lleva(llave);
    Orden aCaja = OrdenBicho(V_ABRE_CON_LLAVE, &caja);
    llaveAccion.Comienza(&aCaja);
    EXPECT_FALSE(llaveAccion.IsActiva());
}

// An unlocking cut short once the turn is done is still completed, the passage included; one cut
// during the walk is not.
TEST_F(AccionesPuerta, AnInterruptedUnlockingStillPasses)
{
    Lleva(llave);
    Datos().candada = 1;
    Datos().modoAlEntrar = AUUsarTransfer::PASO_ANDANDO;
    Orden o = OrdenBicho(V_ABRE_CON_LLAVE, &puerta);
    llaveAccion.Comienza(&o);
    llaveAccion.Finaliza(FIN_ORDEN);
    EXPECT_EQ(recPuerta->eventos, Eventos{});
    EXPECT_FALSE(motor.Hizo("IrAPosicionEscenario " + std::to_string(FST_ANDANDO)));
    llaveAccion.Comienza(&o);
    Llega(llaveAccion);
    Llega(llaveAccion);
    ASSERT_EQ(llaveAccion.GetEstado(), AUAbrirPuertaConLlave::LLAVE_ABRIENDO);
    llaveAccion.Finaliza(FIN_ORDEN);
    EXPECT_EQ(recPuerta->eventos, Eventos{AUAbrirPuertaConLlave::EVENTO_QUITA_CANDADO});
    EXPECT_TRUE(motor.Hizo("IrAPosicionEscenario " + std::to_string(FST_ANDANDO)));
}

// ---- Interior doors -----------------------------------------------------------------------------

// Opening or closing follows the leaf's state at the order; a door locked with a key opens only
// with a key carried, and is unlocked (220) before it opens. The door hears the character with
// its open or close event; a refused order sends nothing.
TEST_F(AccionesPuerta, AnInteriorDoorOpensOrClosesByItsState)
{
    struct Caso {
        const char* nombre;
        bool abierta;
        uint8_t conLlave;  // the leaf is locked with a key
        bool llevaLlave;
        bool cambiaEnMarcha;  // the leaf changes state during the walk
        bool aceptada;
        Eventos esperados;
    };
    const Caso casos[] = {
        {"open: it is closed", true, 0, false, false, true, {143}},
        {"shut: it is opened", false, 0, false, false, true, {142}},
        {"locked, with a key: unlocked, then opened", false, 1, true, false, true, {220, 142}},
        {"locked, without a key", false, 1, false, false, false, {}},
        {"open, shut by another during the walk", true, 0, false, true, true, {}},
        {"shut, opened by another during the walk", false, 0, false, true, true, {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        Suelta();
        if (k.llevaLlave) Lleva(llave);
        hoja.abierta = k.abierta;
        hoja.datos.candada = k.conLlave;
        Orden o = OrdenBicho(V_ABRE_CIERRA_PUERTA_INTERIOR, &sector);
        interior.Comienza(&o);
        ASSERT_EQ(interior.IsActiva(), k.aceptada);
        if (k.aceptada) {
            EXPECT_EQ(interior.IsAbriendo(), !k.abierta);
            EXPECT_TRUE(EnAccion());
            if (k.cambiaEnMarcha) hoja.abierta = !k.abierta;
            Llega(interior);
            if (!k.cambiaEnMarcha) {
                EXPECT_EQ(interior.GetEstado(), AUAbrirPuertaInterior::INTERIOR_ENCARANDO);
                EXPECT_EQ(recSector->eventos, Eventos{});
                Llega(interior);
            }
        }
        EXPECT_FALSE(interior.IsActiva());
        EXPECT_FALSE(EnAccion());
        EXPECT_EQ(recSector->eventos, k.esperados);
        // The open and close events carry the character.
        for (size_t i = 0; i < recSector->eventos.size(); ++i)
            EXPECT_EQ(recSector->conComando[i], recSector->eventos[i] != AUAbrirPuertaInterior::EVENTO_QUITA_LLAVE);
        recSector->eventos.clear();
        recSector->conComando.clear();
    }
    // A leaf that publishes nothing is not worked, nor is a null target.
    hoja.publicada = false;
    Orden o = OrdenBicho(V_ABRE_CIERRA_PUERTA_INTERIOR, &sector);
    interior.Comienza(&o);
    EXPECT_FALSE(interior.IsActiva());
    Orden nula = OrdenBicho(V_ABRE_CIERRA_PUERTA_INTERIOR, nullptr);
    EXPECT_TRUE(interior.ProcesaOrden(&nula));
    EXPECT_FALSE(interior.IsActiva());
    EXPECT_EQ(recSector->eventos, Eventos{});
}

// ---- Knocking at and charging a door ------------------------------------------------------------

// Charging (a running order): the door and the door of its other side hear the character at once
// (133) and hear it let go when the action ends (134); meanwhile no new order may cut it. Walking:
// nothing is registered; at the door the character knocks, with the knock noise, and the action
// ends on the tick after the knock.
TEST_F(AccionesPuerta, BreakingSends133AtOnceAnd134AtTheEnd)
{
    Datos().cerradaConLlave = 1;
    Orden carga = OrdenBicho(V_DERRIBAR_PUERTA, &puerta);
    carga.correr = 1;
    derribar.Comienza(&carga);
    ASSERT_EQ(derribar.GetEstado(), AUDerribarPuerta::DERRIBAR_CARGANDO);
    EXPECT_EQ(recPuerta->eventos, Eventos{EVENTO_PUERTA_MANIPULADA});
    EXPECT_EQ(recOtro->eventos, Eventos{EVENTO_PUERTA_MANIPULADA});
    // Each side is held while the character works on it.
    EXPECT_EQ(recPuerta->GetRetenciones(), 1);
    EXPECT_EQ(recOtro->GetRetenciones(), 1);
    EXPECT_FALSE(derribar.IsCancelable());
    // Still on this side: the camera is not told yet; on the far side, once.
    motor.estadoMotor = MOV_EN_CURSO;
    derribar.Paso();
    EXPECT_FALSE(derribar.IsCamaraSeguida());
    comando->SetEscenario(fondo);
    derribar.Paso();
    EXPECT_TRUE(derribar.IsCamaraSeguida());
    derribar.Paso();
    EXPECT_EQ(recPuerta->eventos, Eventos{EVENTO_PUERTA_MANIPULADA});
    motor.estadoMotor = MOV_TERMINADO;
    derribar.Paso();
    comando->SetEscenario(exterior);
    EXPECT_FALSE(derribar.IsActiva());
    EXPECT_EQ(recPuerta->eventos, (Eventos{EVENTO_PUERTA_MANIPULADA, EVENTO_PUERTA_SOLTADA}));
    EXPECT_EQ(recOtro->eventos, (Eventos{EVENTO_PUERTA_MANIPULADA, EVENTO_PUERTA_SOLTADA}));
    EXPECT_EQ(recPuerta->GetRetenciones(), 0);
    EXPECT_EQ(recOtro->GetRetenciones(), 0);
    recPuerta->eventos.clear();
    recOtro->eventos.clear();

    // A charge cut short lets go all the same.
    motor.estadoMotor = MOV_EN_CURSO;
    derribar.Comienza(&carga);
    derribar.Finaliza(FIN_MUERTE);
    EXPECT_EQ(recPuerta->eventos, (Eventos{EVENTO_PUERTA_MANIPULADA, EVENTO_PUERTA_SOLTADA}));
    recPuerta->eventos.clear();

    Orden golpe = OrdenBicho(V_DERRIBAR_PUERTA, &puerta);
    derribar.Comienza(&golpe);
    ASSERT_EQ(derribar.GetEstado(), AUDerribarPuerta::DERRIBAR_ANDANDO);
    EXPECT_FALSE(derribar.IsCancelable());
    EXPECT_EQ(recPuerta->eventos, Eventos{});
    Llega(derribar);
    ASSERT_EQ(derribar.GetEstado(), AUDerribarPuerta::DERRIBAR_GOLPEANDO);
    EXPECT_TRUE(derribar.IsCancelable());
    EXPECT_EQ(compor->GetReproductor()->animacion, ANIM_GOLPEAR_PUERTA);
    for (int32_t i = 0; i < 200 && derribar.GetEstado() == AUDerribarPuerta::DERRIBAR_GOLPEANDO; ++i) {
        Anima();
        derribar.Paso();
    }
    EXPECT_EQ(derribar.GetEstado(), AUDerribarPuerta::DERRIBAR_HECHO);
    derribar.Paso();
    EXPECT_FALSE(derribar.IsActiva());
    EXPECT_EQ(recPuerta->eventos, Eventos{});
}

// Only a door locked with a key and still standing may be knocked at or charged.
TEST_F(AccionesPuerta, OnlyALockedStandingDoorIsBrokenDown)
{
    struct Caso {
        const char* nombre;
        Bicho* objetivo;
        uint8_t cerradaConLlave, derribada;
        bool aceptada;
    };
    const Caso casos[] = {
        {"locked with a key", &puerta, 1, 0, true},
        {"not locked with a key", &puerta, 0, 0, false},
        {"broken down already", &puerta, 1, 1, false},
        {"a box", &caja, 1, 0, false},
        {"nothing", nullptr, 1, 0, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        Datos().cerradaConLlave = k.cerradaConLlave;
        Datos().derribada = k.derribada;
        Orden o = OrdenBicho(V_DERRIBAR_PUERTA, k.objetivo);
        o.correr = 1;
        derribar.Comienza(&o);
        EXPECT_EQ(derribar.IsActiva(), k.aceptada);
        derribar.Finaliza(FIN_PROPIO);
        EXPECT_EQ(recPuerta->eventos,
                  k.aceptada ? (Eventos{EVENTO_PUERTA_MANIPULADA, EVENTO_PUERTA_SOLTADA}) : Eventos{});
        recPuerta->eventos.clear();
    }
}

// ---- The status record and saving ---------------------------------------------------------------

// What each action writes into the status record: the forcing's capabilities follow the tools
// carried; the interior door's and the breaking's are always there.
TEST_F(AccionesPuerta, CapabilitiesFollowTheToolsCarried)
{
    struct Caso {
        bool ganzua, llave;
    };
    for (const Caso k : {Caso{false, false}, Caso{true, false}, Caso{false, true}, Caso{true, true}}) {
        SCOPED_TRACE(std::to_string(k.ganzua) + std::to_string(k.llave));
        Suelta();
        if (k.ganzua) Lleva(ganzua);
        if (k.llave) Lleva(llave);
        ParametrosPersonaje p;
        for (AccionUsuario* a : Acciones()) a->EntregaResultado(&p);
        EXPECT_EQ(p.IsCapacidad(AUForzarCerradura::CAPACIDAD_GANZUA), k.ganzua);
        EXPECT_EQ(p.IsCapacidad(AUForzarCerradura::CAPACIDAD_GANZUA_CAJAS), k.ganzua);
        EXPECT_EQ(p.IsCapacidad(AUForzarCerradura::CAPACIDAD_LLAVE), k.llave);
        EXPECT_TRUE(p.IsCapacidad(AUAbrirPuertaInterior::CAPACIDAD_PUERTA_INTERIOR));
        EXPECT_TRUE(p.IsCapacidad(AUDerribarPuerta::CAPACIDAD_DERRIBAR));
    }
}

}  // namespace

namespace {

// An idle action saves and loads back; a state outside its table (written where the state word
// follows the base part) is refused as a damaged save, and leaves the action unbound.
TEST_F(AccionesPuerta, ADamagedStateIsRefusedOnLoad)
{
    for (AccionUsuario* a : Acciones()) {
        SCOPED_TRACE(a->GetIdAccion());
        const auto base =
            GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a->AccionUsuario::Serializa(d, f); });
        auto bytes = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a->Serializa(d, f); });
        ASSERT_GT(bytes.size(), base.size() + 4);
        bool todo = false;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a->Serializa(d, f); }, bytes, &todo), 0);
        EXPECT_TRUE(todo);
        for (const int32_t malo : {-1, 6, 9}) {
            bytes[base.size()] = uint8_t(malo);
            bytes[base.size() + 1] = bytes[base.size() + 2] = bytes[base.size() + 3] = malo < 0 ? 0xFF : 0;
            EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a->Serializa(d, f); }, bytes), 1)
                << malo;
            EXPECT_FALSE(a->IsActiva());
            EXPECT_EQ(a->GetBicho(), nullptr);
            ASSERT_EQ(a->Engancha(comando, compor), 0);
        }
    }
}

TEST(MirarPorPuerta, AnUnderwaterHatchEnteredDivingIsLookedThroughAsALadderAccess)
{
    struct Caso {
        int32_t modo;
        int32_t tipo;
        bool comoAcceso;
    } const casos[] = {
        {AUUsarTransfer::PASO_BUCEANDO, 1, true},
        {AUUsarTransfer::PASO_ANDANDO, 2, false},
        {AUUsarTransfer::PASO_BUCEANDO, 0, false},
        {AUUsarTransfer::PASO_ANDANDO, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo * 10 + c.tipo);
        DatosPuerta datos;
        datos.modoAlEntrar = c.modo;
        datos.tipoPuerta = c.tipo;
        Bicho puerta;
        puerta.SetTipoCompor(TIPO_COMPOR_PUERTA, &datos);
        EXPECT_EQ(AUMirarPorTransfer::GetAnimacionMirar(&puerta),
                  c.comoAcceso ? ANIM_MIRAR_POR_ACCESO_ESCALA : ANIM_MIRAR_POR_PUERTA);
        puerta.SetTipoCompor(0, nullptr);
    }
}

}  // namespace
