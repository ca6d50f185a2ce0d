// Setting traps on the demo commando (ExplosivosPrueba.h): the foot trap set even when its drop is
// cut short, the pit trap's name, definition, shovel uses and refusals, the trip wire laid between
// two points (a second point early, one without floor), and a trap loaded with an explosive (one
// mine off a stack, a loading cut short, another character loading first). The traps' own
// behaviours are not built: a recording behaviour stands in for them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "ExplosivosPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosTrampas.h"
#include "Juego/Bichos/Objetos/Mochila.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Personajes/AUAsociarBombaATrampa.h"
#include "Juego/Personajes/AUExcavarTrampaFoso.h"
#include "Juego/Personajes/AUPonerCepo.h"
#include "Juego/Personajes/AUTenderTrampaCable.h"
#include "data/NodosTexto.h"

namespace {

// The motor's line holding, recorded; its state word is the test's.
class MotorTendido : public prueba::MotorAgua {
public:
    void TiendeCable(const PosMundo* fin, const PosMundo* ancla) override
    {
        llamadas.push_back("TiendeCable");
        finCable = *fin;
        anclaCable = *ancla;
    }
    bool TerminaTenderCable() override
    {
        llamadas.push_back("TerminaTenderCable");
        return true;
    }
    PosMundo finCable, anclaCable;
};

class AUTrampasDemo : public prueba::ExplosivosDemo {
protected:
    void SetUp() override
    {
        prueba::ExplosivosDemo::SetUp();
        if (HasFatalFailure()) return;
        tendido.SetBicho(comando);
        comando->SetMotor(&tendido);
        suelo = comando->GetPoligono();
        ASSERT_NE(suelo, nullptr);
    }
    void TearDown() override
    {
        for (auto it = cambiados.rbegin(); it != cambiados.rend(); ++it) it->first->flags = it->second;
        if (comando != nullptr) comando->SetMochila(nullptr);
        prueba::ExplosivosDemo::TearDown();
    }
    // The floor under the commando and under the point taken as diggable for the test.
    void Excavable(float x, float y)
    {
        for (PoligonoMapa* p : {suelo, Suelo(exterior, x, y)}) {
            ASSERT_NE(p, nullptr);
            cambiados.emplace_back(p, p->flags);
            p->flags |= POLIGONO_ENTERRABLE;
        }
    }
    // A trip-wire trap publishing its record, carried unless said.
    Bicho* Trampa(bool llevada = true)
    {
        Bicho* t = Objeto(TIPO_COMPOR_TRAMPA_CABLE, 0, llevada);
        t->SetTipoCompor(TIPO_COMPOR_TRAMPA_CABLE, &datosTrampa);
        return t;
    }
    void TickHasta(AccionUsuario* a, int32_t n)
    {
        for (int32_t i = 0; i < n && a->IsActiva(); ++i) Tick(a);
    }

    MotorTendido tendido;
    PoligonoMapa* suelo = nullptr;
    std::vector<std::pair<PoligonoMapa*, uint32_t>> cambiados;
    DatosTrampaCable datosTrampa;
};

// ---- Foot trap ----------------------------------------------------------------------------------

// Walked to and dropped: the trap lies at its spot and is set (event 185 with the character); the
// same when a new order, a stop or the end of the action cuts the drop short before its moment.
TEST_F(AUTrampasDemo, AFootTrapIsSetEvenWhenItsDropIsCutShort)
{
    enum Corte { NINGUNO, NUEVA_ORDEN, PARADA, FIN };
    for (const Corte corte : {NINGUNO, NUEVA_ORDEN, PARADA, FIN}) {
        SCOPED_TRACE(int(corte));
        auto* cepo = Accion<AUPonerCepo>();
        prueba::ExplosivoAnotado* a = nullptr;
        Bicho* trampa = Objeto(TIPO_COMPOR_CEPO, 0, true, &a);
        const Orden o = OrdenPunto(V_PON_CEPO, exterior, 1530.0f, 900.0f);
        ASSERT_TRUE(cepo->ProcesaOrden(&o));
        ASSERT_EQ(cepo->GetEstado(), AUPonerCepo::CEPO_ANDANDO);
        EXPECT_EQ(cepo->GetResultado(), RESULTADO_ACEPTADA);
        const PosMundo sitio = cepo->GetPosicionColocacion();
        TerminaMarcha(true);
        Tick(cepo);
        ASSERT_EQ(cepo->GetEstado(), AUPonerCepo::CEPO_SOLTANDO);
        EXPECT_TRUE(Llevado(trampa));
        switch (corte) {
        case NINGUNO: TickHasta(cepo, 60); break;
        case NUEVA_ORDEN: cepo->ProcesaOrden(&o); break;
        case PARADA: {
            const Orden para = OrdenDe(V_DEJA_DE_IR);
            cepo->ProcesaOrden(&para);
            break;
        }
        case FIN: cepo->Finaliza(FIN_ORDEN); break;
        }
        EXPECT_FALSE(Llevado(trampa));
        EXPECT_NEAR(trampa->GetPosicion().x, sitio.x, 0.01f);
        EXPECT_NEAR(trampa->GetPosicion().y, sitio.y, 0.01f);
        EXPECT_EQ(a->Cuenta(EVENTO_CEPO_ARMADO), 1);
        if (corte == NINGUNO) {
            EXPECT_FALSE(cepo->IsActiva());
            EXPECT_EQ(voces.voces.back(), VOZ_HECHO);
        }
        cepo->Finaliza(FIN_ORDEN);
    }
}

TEST_F(AUTrampasDemo, AFootTrapOrderWithoutATrapIsRefused)
{
    auto* cepo = Accion<AUPonerCepo>();
    const Orden o = OrdenPunto(V_PON_CEPO, exterior, 1530.0f, 900.0f);
    ASSERT_TRUE(cepo->ProcesaOrden(&o));
    EXPECT_FALSE(cepo->IsActiva());
    EXPECT_EQ(cepo->GetResultado(), RESULTADO_RECHAZADA);
    ParametrosPersonaje p;
    cepo->EntregaResultado(&p);
    EXPECT_FALSE(p.IsCapacidad(AUPonerCepo::CAPACIDAD_CEPO));
    Objeto(TIPO_COMPOR_CEPO, 0);
    cepo->EntregaResultado(&p);
    EXPECT_TRUE(p.IsCapacidad(AUPonerCepo::CAPACIDAD_CEPO));
}

// ---- Pit trap -----------------------------------------------------------------------------------

// The name takes the last three digits of the four-digit counter, also after a long name cut to 26.
TEST(AUExcavarTrampaFosoNombre, LastThreeDigitsOfTheCounterAfterTheNameCutTo26)
{
    const std::string treinta = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
    struct Caso {
        std::string personaje;
        int32_t contador;
        std::string nombre;
    } const casos[] = {
        {"COMANDO1", 5, "COMANDO1005_T"},
        {"COMANDO1", 6, "COMANDO1006_T"},
        {treinta, 5, treinta.substr(0, 26) + "005_T"},
        {treinta, 6, treinta.substr(0, 26) + "006_T"},
        {treinta.substr(0, 26), 123, treinta.substr(0, 26) + "123_T"},
        {"COMANDO1", 12345, "COMANDO1345_T"},
        {"", 0, "000_T"},
    };
    for (const Caso& c : casos) {
        char nombre[TAM_NOMBRE_ENTIDAD];
        AUExcavarTrampaFoso::NombreFoso(nombre, c.personaje.c_str(), c.contador);
        EXPECT_EQ(std::string(nombre), c.nombre) << c.personaje << " " << c.contador;
    }
}

// The definition is built as nodes: a scene name that would end or open a word in text stays one
// value, and every member reads back.
TEST(AUExcavarTrampaFosoNombre, ThePitDefinitionIsBuiltAsNodes)
{
    ReservaNodosTexto r;
    const NodoDatos* n =
        AUExcavarTrampaFoso::NodoFoso(r, "COMANDO1005_T", Vector3D{1530.5f, 900.0f, 0.0f}, "EXT ] .TOKEN X");
    ASSERT_NE(n, nullptr);
    char texto[64];
    n->GetCadena("TOKEN", texto, sizeof texto, "");
    EXPECT_STREQ(texto, "COMANDO1005_T");
    const NodoDatos* pos = n->GetHijo("POS");
    ASSERT_NE(pos, nullptr);
    pos->GetCadena("ESC", texto, sizeof texto, "");
    EXPECT_STREQ(texto, "EXT ] .TOKEN X");
    const NodoDatos* xyz = pos->GetHijo("XYZ");
    ASSERT_NE(xyz, nullptr);
    ASSERT_EQ(xyz->GetNumHijos(), 3);
    EXPECT_FLOAT_EQ(xyz->GetHijoIndice(0)->ValorFloat(), 1530.5f);
    n->GetCadena("HTIP", texto, sizeof texto, "");
    EXPECT_STREQ(texto, "TPFS");
    const NodoDatos* compor = n->GetHijo("COMPORTAMIENTO");
    ASSERT_NE(compor, nullptr);
    EXPECT_STREQ(compor->GetHijoIndice(0)->ValorTexto(), "ComporTrampaFoso");
    const NodoDatos* animador = n->GetHijo("ANIMADOR");
    ASSERT_NE(animador, nullptr);
    EXPECT_STREQ(animador->GetHijoIndice(0)->ValorTexto(), "Animador2d");
    animador->GetHijoIndice(1)->GetCadena("ANI", texto, sizeof texto, "");
    EXPECT_STREQ(texto, "HOYO.AN2");
    EXPECT_FLOAT_EQ(n->GetHijo("VOLCOLISION")->GetHijoIndice(1)->GetHijo("RADIO")->ValorFloat(), 12.0f);
    EXPECT_EQ(n->GetHijo("LISTAS")->GetNumHijos(), 4);
}

// Two digs on diggable floor, each walked to, stood up and dug: COMANDO1 at counter 5 makes
// COMANDO1005_T at the spot, then COMANDO1006_T; the shovel of two uses keeps one after the first
// and is dropped, hidden and handed over for deletion after the second. A new dig order while
// digging is answered false and the dig goes on.
TEST_F(AUTrampasDemo, DigsNameTheirPitsAndUseTheShovelAndASecondOrderWhileDiggingIsRefused)
{
    Excavable(1485.0f, 940.0f);
    char nombre[TAM_NOMBRE_ENTIDAD];
    std::snprintf(nombre, sizeof nombre, "%s", comando->GetNombre());
    comando->SetNombre("COMANDO1");
    auto* foso = Accion<AUExcavarTrampaFoso>();
    foso->SetNumFosos(5);
    Bicho* pala = Objeto(TIPO_COMPOR_PALA, 2);
    const Orden o = OrdenPunto(V_EXCAVA_TRAMPA_FOSO, exterior, 1485.0f, 940.0f);
    for (const char* esperado : {"COMANDO1005_T", "COMANDO1006_T"}) {
        SCOPED_TRACE(esperado);
        const bool ultima = std::string(esperado) == "COMANDO1006_T";
        ASSERT_TRUE(foso->ProcesaOrden(&o));
        ASSERT_EQ(foso->GetEstado(), AUExcavarTrampaFoso::FOSO_ANDANDO);
        EXPECT_EQ(foso->GetResultado(), RESULTADO_ACEPTADA);
        TerminaMarcha(true);
        Tick(foso);
        ASSERT_EQ(foso->GetEstado(), AUExcavarTrampaFoso::FOSO_LEVANTANDOSE);
        TerminaMarcha(true);
        Tick(foso);
        ASSERT_EQ(foso->GetEstado(), AUExcavarTrampaFoso::FOSO_EXCAVANDO);
        EXPECT_FALSE(foso->ProcesaOrden(&o));
        EXPECT_EQ(foso->GetEstado(), AUExcavarTrampaFoso::FOSO_EXCAVANDO);
        const PosMundo sitio = foso->GetPosicionFoso();
        const std::set<Bicho*> antes = Bichos();
        TickHasta(foso, 80);
        EXPECT_FALSE(foso->IsActiva());
        // The shovel, before the world applies its deletions.
        EXPECT_EQ(Llevado(pala), !ultima);
        if (ultima) {
            EXPECT_EQ(pala->GetVisible(), 0);
            EXPECT_TRUE(escena.GetMundo().Listas().GetBichosBorrados().Contiene(pala));
        } else {
            EXPECT_EQ(GetPalabraObjeto(pala, 0), 1);
        }
        const std::vector<Bicho*> nuevos = Nuevos(antes);
        ASSERT_EQ(nuevos.size(), 1u);
        EXPECT_STREQ(nuevos[0]->GetNombre(), esperado);
        EXPECT_NEAR(nuevos[0]->GetPosicion().x, sitio.x, 0.01f);
        EXPECT_NEAR(nuevos[0]->GetPosicion().y, sitio.y, 0.01f);
        EXPECT_NE(sitio.poligono, nullptr);
    }
    EXPECT_EQ(foso->GetNumFosos(), 7);
    comando->SetNombre(nombre);
}

// A shovel's use on its own: with two it keeps one; with one it is dropped, hidden and goes.
TEST_F(AUTrampasDemo, AShovelWithOneUseLeftIsDroppedAndGoes)
{
    auto* foso = Accion<AUExcavarTrampaFoso>();
    Bicho* pala = Objeto(TIPO_COMPOR_PALA, 2);
    foso->UsaPala();
    EXPECT_EQ(GetPalabraObjeto(pala, 0), 1);
    EXPECT_TRUE(Llevado(pala));
    foso->UsaPala();
    EXPECT_FALSE(Llevado(pala));
    EXPECT_EQ(pala->GetVisible(), 0);
    EXPECT_TRUE(escena.GetMundo().Listas().GetBichosBorrados().Contiene(pala));
}

// Refused with voice 3: floor that cannot be dug, no shovel.
TEST_F(AUTrampasDemo, DiggingNeedsDiggableFloorAndAShovel)
{
    auto* foso = Accion<AUExcavarTrampaFoso>();
    const Orden o = OrdenPunto(V_EXCAVA_TRAMPA_FOSO, exterior, 1485.0f, 940.0f);
    Bicho* pala = Objeto(TIPO_COMPOR_PALA, 2);
    ASSERT_TRUE(foso->ProcesaOrden(&o));
    EXPECT_FALSE(foso->IsActiva());
    EXPECT_EQ(foso->GetResultado(), RESULTADO_RECHAZADA);
    Excavable(1485.0f, 940.0f);
    portados->QuitaSinRestaurar(pala);
    auto* otro = Accion<AUExcavarTrampaFoso>();
    ASSERT_TRUE(otro->ProcesaOrden(&o));
    EXPECT_FALSE(otro->IsActiva());
    EXPECT_EQ(otro->GetResultado(), RESULTADO_RECHAZADA);
    ASSERT_EQ(portados->Anade(pala), 0);
    ASSERT_TRUE(otro->ProcesaOrden(&o));
    EXPECT_TRUE(otro->IsActiva());
    otro->Finaliza(FIN_ORDEN);
}

// ---- Trip wire ----------------------------------------------------------------------------------

// The second point given while walking to the first is kept: on arrival the trap is left hidden at
// the first point and the motor holds the wire from there to the second point, without waiting.
TEST_F(AUTrampasDemo, ASecondPointGivenEarlyStartsTheWireOnArrival)
{
    auto* tender = Accion<AUTenderTrampaCable>();
    prueba::ExplosivoAnotado* a = nullptr;
    Bicho* trampa = Trampa();
    a = Anotado(trampa);
    const Orden primero = OrdenPunto(V_RECUERDA_PUNTO_TRAMPA_CABLE, exterior, 1480.0f, 900.0f);
    ASSERT_TRUE(tender->ProcesaOrden(&primero));
    ASSERT_EQ(tender->GetEstado(), AUTenderTrampaCable::TENDER_A_PRIMER_PUNTO);
    EXPECT_EQ(datosTrampa.tendedor, comando);
    ParametrosPersonaje p;
    tender->EntregaResultado(&p);
    EXPECT_TRUE(p.IsCapacidad(AUTenderTrampaCable::CAPACIDAD_PRIMER_PUNTO));
    EXPECT_FLOAT_EQ(p.puntoTrampaCable.x, 1480.0f);
    const Orden segundo = OrdenPunto(V_TIENDE_TRAMPA_CABLE, exterior, 1480.0f, 1000.0f);
    ASSERT_TRUE(tender->ProcesaOrden(&segundo));
    EXPECT_TRUE(tender->IsSegundoPendiente());
    EXPECT_FALSE(tendido.Hizo("TiendeCable"));
    TerminaMarcha(true);
    Tick(tender);
    ASSERT_EQ(tender->GetEstado(), AUTenderTrampaCable::TENDER_TENDIENDO);
    ASSERT_TRUE(tendido.Hizo("TiendeCable"));
    EXPECT_FLOAT_EQ(tendido.anclaCable.x, 1480.0f);
    EXPECT_FLOAT_EQ(tendido.anclaCable.y, 900.0f);
    EXPECT_FLOAT_EQ(tendido.finCable.y, 1000.0f);
    EXPECT_FALSE(Llevado(trampa));
    EXPECT_EQ(trampa->GetVisible(), 0);
    EXPECT_FLOAT_EQ(trampa->GetPosicion().y, 900.0f);

    // While the motor moves, the trap hears where the wire runs; done: the second stake, the end.
    tendido.estadoMotor = MOV_EN_CURSO;
    Tick(tender);
    EXPECT_EQ(a->Cuenta(EVENTO_TRAMPA_TENDIENDO), 1);
    tender->EntregaResultado(&p);
    EXPECT_TRUE(p.IsCapacidad(AUTenderTrampaCable::CAPACIDAD_TENDIENDO));
    tendido.estadoMotor = MOV_TERMINADO;
    Tick(tender);
    EXPECT_EQ(a->Cuenta(EVENTO_TRAMPA_TENDIDA), 1);
    EXPECT_TRUE(tendido.Hizo("TerminaTenderCable"));
    EXPECT_FALSE(tender->IsActiva());
    EXPECT_EQ(tender->GetObjeto(), trampa);

    // A new first point with the laid trap no longer carried ends the action at once.
    ASSERT_TRUE(tender->ProcesaOrden(&primero));
    EXPECT_FALSE(tender->IsActiva());
}

// Waiting at the first point, a second point without floor is ignored; a wire walk the motor
// refuses takes the trap back into the backpack (its layer forgotten, the explosive untied), or,
// without room for it, leaves it where it stands and tells it (event 38).
TEST_F(AUTrampasDemo, ASecondPointWithoutFloorIsIgnoredARefusedWireTakesTheTrapBack)
{
    for (const bool mochila : {false, true}) {
        SCOPED_TRACE(mochila ? "backpack" : "no backpack");
        comando->SetMochila(nullptr);
        if (mochila) {
            comando->SetMochila(new Mochila);
            ASSERT_EQ(comando->GetMochila()->Inicializa(comando, 6, 4, 0), 0);
        }
        auto* tender = Accion<AUTenderTrampaCable>();
        Bicho* trampa = Trampa();
        const Orden primero = OrdenPunto(V_RECUERDA_PUNTO_TRAMPA_CABLE, exterior, 1480.0f, 900.0f);
        ASSERT_TRUE(tender->ProcesaOrden(&primero));
        TerminaMarcha(true);
        Tick(tender);
        ASSERT_EQ(tender->GetEstado(), AUTenderTrampaCable::TENDER_ESPERANDO);
        Orden fuera;
        fuera.SetTipo(V_TIENDE_TRAMPA_CABLE);
        fuera.Get<ParametrosPunto>()->pos = PosMundo{1480.0f, 1000.0f, 0.0f, nullptr};
        ASSERT_TRUE(tender->ProcesaOrden(&fuera));
        Tick(tender);
        EXPECT_EQ(tender->GetEstado(), AUTenderTrampaCable::TENDER_ESPERANDO);
        EXPECT_FALSE(tendido.Hizo("TiendeCable"));
        const Orden segundo = OrdenPunto(V_TIENDE_TRAMPA_CABLE, exterior, 1480.0f, 1000.0f);
        ASSERT_TRUE(tender->ProcesaOrden(&segundo));
        ASSERT_EQ(tender->GetEstado(), AUTenderTrampaCable::TENDER_TENDIENDO);
        EXPECT_FALSE(Llevado(trampa));
        tendido.estadoMotor = MOV_BLOQUEADO;
        Tick(tender);
        EXPECT_FALSE(tender->IsActiva());
        EXPECT_TRUE(tendido.Hizo("TerminaTenderCable"));
        prueba::ExplosivoAnotado* a = Anotado(trampa);
        EXPECT_EQ(Llevado(trampa), mochila);
        EXPECT_EQ(datosTrampa.tendedor, mochila ? nullptr : comando);
        EXPECT_EQ(a->Cuenta(EVENTO_TRAMPA_SUELTA_EXPLOSIVO), mochila ? 1 : 0);
        EXPECT_EQ(a->Cuenta(AUTenderTrampaCable::EVENTO_NO_CABE), mochila ? 0 : 1);
        tendido.llamadas.clear();
        tendido.estadoMotor = MOV_EN_CURSO;
        datosTrampa = DatosTrampaCable{};
    }
}

// ---- Loading a trap -----------------------------------------------------------------------------

class AUCargarTrampaDemo : public AUTrampasDemo {
protected:
    void SetUp() override
    {
        AUTrampasDemo::SetUp();
        if (HasFatalFailure()) return;
        cargar = Accion<AUAsociarBombaATrampa>();
        trampa = Trampa(false);
        const Vector3D& c = comando->GetPosicion();
        trampa->SetEscenario(exterior);
        trampa->SetPosicion({c.x + 40.0f, c.y, c.z}, suelo, 0);
    }
    Orden Carga(Bicho* explosivo)
    {
        Orden o;
        o.SetTipo(V_CARGA_EXPLOSIVO_EN_TRAMPA_CABLE);
        ParametrosTrampa* p = o.Get<ParametrosTrampa>();
        p->objeto = explosivo;
        p->objetivo = trampa;
        const Vector3D& c = comando->GetPosicion();
        p->pos = PosMundo{c.x + 20.0f, c.y, c.z, suelo};
        return o;
    }
    // Accepted, walked, turned: the drop animation is next.
    void HastaSoltar(Bicho* explosivo)
    {
        const Orden o = Carga(explosivo);
        ASSERT_TRUE(cargar->ProcesaOrden(&o));
        ASSERT_EQ(cargar->GetEstado(), AUAsociarBombaATrampa::CARGAR_ANDANDO);
        EXPECT_EQ(Anotado(trampa)->Cuenta(EVENTO_TRAMPA_CARGANDO), 1);
        TerminaMarcha(true);
        Tick(cargar);
        ASSERT_EQ(cargar->GetEstado(), AUAsociarBombaATrampa::CARGAR_GIRANDO);
        TerminaMarcha(true);
        Tick(cargar);
        ASSERT_EQ(cargar->GetEstado(), AUAsociarBombaATrampa::CARGAR_CARGANDO);
    }

    AUAsociarBombaATrampa* cargar = nullptr;
    Bicho* trampa = nullptr;
};

// From a carried stack of two mines: a new mine is put down armed (124) and attached (187 with that
// mine); the carried stack keeps one.
TEST_F(AUCargarTrampaDemo, OneMineOffAStackOfTwoIsArmedAndAttached)
{
    Bicho* pila = Objeto(AUAsociarBombaATrampa::TIPO_MINA, 0);
    SetPalabraObjeto(pila, 2, 2);
    HastaSoltar(pila);
    const std::set<Bicho*> antes = Bichos();
    TickHasta(cargar, 60);
    EXPECT_FALSE(cargar->IsActiva());
    EXPECT_TRUE(Llevado(pila));
    EXPECT_EQ(GetPalabraObjeto(pila, 2), 1);
    prueba::ExplosivoAnotado* t = Anotado(trampa);
    ASSERT_EQ(t->Cuenta(EVENTO_TRAMPA_EXPLOSIVO), 1);
    Bicho* puesta = nullptr;
    for (size_t i = 0; i < t->eventos.size(); ++i)
        if (t->eventos[i] == EVENTO_TRAMPA_EXPLOSIVO) puesta = t->origenes[i];
    ASSERT_NE(puesta, nullptr);
    EXPECT_NE(puesta, pila);
    EXPECT_EQ(puesta->GetPortador(), nullptr);
    const std::vector<Bicho*> nuevos = Nuevos(antes);
    EXPECT_EQ(nuevos.size(), 1u);
    EXPECT_EQ(t->Cuenta(EVENTO_TRAMPA_NO_CARGANDO), 1);
}

// A remote bomb loaded on the trap is numbered and marked placed in the first word of its record;
// the bicho's state word is left alone.
TEST_F(AUCargarTrampaDemo, ALoadedRemoteBombIsMarkedPlacedInItsRecord)
{
    Bicho* bomba = Objeto(AUAsociarBombaATrampa::TIPO_BOMBA_REMOTA, 0);
    const int32_t estado = bomba->GetEstadoPalabra();
    HastaSoltar(bomba);
    TickHasta(cargar, 60);
    EXPECT_FALSE(cargar->IsActiva());
    EXPECT_FALSE(Llevado(bomba));
    EXPECT_EQ(Anotado(trampa)->Cuenta(EVENTO_TRAMPA_EXPLOSIVO), 1);
    EXPECT_EQ(GetPalabraObjeto(bomba, 0), 0x8) << "placed";
    EXPECT_EQ(GetPalabraObjeto(bomba, 1), 1) << "button 1";
    EXPECT_EQ(bomba->GetEstadoPalabra(), estado);
}

// Cut short during the drop, before its moment: the grenade is still put down and attached.
TEST_F(AUCargarTrampaDemo, ALoadingCutShortStillAttaches)
{
    Bicho* granada = Objeto(AUAsociarBombaATrampa::TIPO_GRANADA, 1);
    HastaSoltar(granada);
    const Orden para = OrdenDe(V_DEJA_DE_IR);
    ASSERT_TRUE(cargar->ProcesaOrden(&para));
    EXPECT_FALSE(cargar->IsActiva());
    EXPECT_FALSE(Llevado(granada));
    EXPECT_EQ(Anotado(trampa)->Cuenta(EVENTO_TRAMPA_EXPLOSIVO), 1);
    EXPECT_EQ(Anotado(trampa)->Cuenta(EVENTO_TRAMPA_NO_CARGANDO), 1);
}

// Another character registered as loader, a trap already loaded, or no item of the kind: order 257
// refused with voice 3, and the trap hears nothing.
TEST_F(AUCargarTrampaDemo, AnotherLoaderALoadedTrapOrNoSuchItemIsRefused)
{
    Bicho* granada = Objeto(AUAsociarBombaATrampa::TIPO_GRANADA, 1);
    Bicho* otra = Objeto(AUAsociarBombaATrampa::TIPO_GRANADA, 1, false);
    Bicho otro;
    struct Caso {
        const char* nombre;
        Bicho* cargador;
        Bicho* explosivo;
        Bicho* pedido;
    } const casos[] = {
        {"other loader", &otro, nullptr, granada},
        {"loaded", nullptr, otra, granada},
        {"not carried kind", nullptr, nullptr, Objeto(AUAsociarBombaATrampa::TIPO_MINA, 0, false)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        datosTrampa.cargador = c.cargador;
        datosTrampa.explosivo = c.explosivo;
        voces.voces.clear();
        const Orden o = Carga(c.pedido);
        ASSERT_TRUE(cargar->ProcesaOrden(&o));
        EXPECT_FALSE(cargar->IsActiva());
        EXPECT_EQ(cargar->GetResultado(), RESULTADO_RECHAZADA);
        ASSERT_FALSE(voces.voces.empty());
        EXPECT_EQ(voces.voces.back(), VOZ_RECHAZO);
        EXPECT_EQ(Anotado(trampa)->Cuenta(EVENTO_TRAMPA_CARGANDO), 0);
    }
    datosTrampa = DatosTrampaCable{};
    datosTrampa.cargador = comando;
    const Orden o = Carga(granada);
    ASSERT_TRUE(cargar->ProcesaOrden(&o));
    EXPECT_TRUE(cargar->IsActiva());
    cargar->Finaliza(FIN_ORDEN);
}

}  // namespace
