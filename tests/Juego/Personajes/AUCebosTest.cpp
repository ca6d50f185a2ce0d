// Lures on the demo commando (ExplosivosPrueba.h): throwing dog food, cigarettes and petrol
// bombs, feeding fish and putting down the decoy doll. Items are world items given a kind and a
// behaviour that records the events sent to them; the behaviours of the lures themselves are
// not built, so what follows event 129, 166, 162 and 225 is not looked at here.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ExplosivosPrueba.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/InterfazEntidadesMundo.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Personajes/AUComidaPerro.h"
#include "Juego/Personajes/AULanzarMolotov.h"
#include "Juego/Personajes/AULanzarTabaco.h"
#include "Juego/Personajes/AUUsarComidaPeces.h"
#include "Juego/Personajes/AUUsarMuneco.h"
#include "Juego/Registros/Registros.h"
#include "Juego/Registros/FilaSustituta.h"

namespace {

// Records like the explosives' behaviour; fish food also uses up a portion on event 166 and the
// doll keeps the position of event 225.
class CeboAnotado : public prueba::ExplosivoAnotado {
public:
    void RecibeEvento(int32_t codigo, void* datos) override
    {
        prueba::ExplosivoAnotado::RecibeEvento(codigo, datos);
        if (codigo == AUUsarComidaPeces::EVENTO_USA_RACION && objeto != nullptr)
            SetPalabraObjeto(objeto, 0, GetPalabraObjeto(objeto, 0) - 1);
        if (codigo == AUUsarMuneco::EVENTO_COLOCADO && datos != nullptr) posicion = *static_cast<PosMundo*>(datos);
    }
    PosMundo posicion;
    Bicho* objeto = nullptr;
};

// The cigarettes the item maker makes while the test runs: kind 19, one in the pack, recorded.
class TabacoAnotado : public CeboAnotado {
public:
    int32_t SetDueno(Bicho* b) override
    {
        if (int32_t e = Compor::SetDueno(b)) return e;
        datos[1] = 1;
        if (b != nullptr) b->SetTipoCompor(OBJ_TABACO, &datos);
        return 0;
    }
    int32_t datos[4] = {};
};

class AUCebos : public prueba::ExplosivosDemo {
protected:
    // A world item of a kind and first data word with a recording behaviour and a small volume,
    // carried by the commando unless said.
    Bicho* Cebo(int32_t tipo, int32_t palabra0, bool llevado = true)
    {
        Bicho* b = Objeto(tipo, palabra0, false);
        if (b == nullptr) return nullptr;
        auto* anotado = new CeboAnotado;
        anotado->objeto = b;
        b->PonCompor(anotado);
        auto* volumen = new Cilindro;
        volumen->SetCilindro(6.0f, 4.0f);
        b->SetVolumenColision(volumen);
        if (llevado) {
            EXPECT_EQ(portados->Anade(b), 0);
        }
        return b;
    }
    static CeboAnotado* De(Bicho* b) { return dynamic_cast<CeboAnotado*>(b->GetCompor()); }
    // Ahead of the commando (heading 90: along +y).
    Orden Ahi(int32_t tipo) { return OrdenPunto(tipo, exterior, 1470.0f, 1100.0f); }
    // Ticks while the action stays in that state (at most two seconds).
    template <class A>
    void Mientras(A* a, int32_t estado)
    {
        for (int32_t i = 0; i < 60 && a->GetEstado() == estado; ++i) Tick(a);
    }

    prueba_bichos::FilaSustituta<Compor> tabaco{RegistroCompor::BuscaEntrada("ComporTabaco"),
                                                Entrada<TabacoAnotado, Compor>("")};
};

// The throw of each bait: what leaves the backpack, where it lies, whether it is hidden, and the
// refusal of plain food when only drugged food is carried.
TEST_F(AUCebos, EachBaitLeavesTheBackpackAtTheTarget)
{
    struct Caso {
        const char* que;
        int32_t orden;
        int32_t tipo;
        int32_t cuenta;  // the count of a cigarettes item
        bool rechazada;
        bool oculto;
        int32_t quedan;  // cigarettes left in the pack carried afterwards; -1 the item itself flew
    } const casos[] = {
        {"plain food", V_LANZARCOMIDAPERRO, AUComidaPerro::TIPO_COMIDA, 0, false, false, -1},
        {"drugged food", V_LANZARCOMIDAPERRO_NARCOTIZADA, AUComidaPerro::TIPO_COMIDA_NARCOTIZADA, 0, false, false, -1},
        {"plain food ordered, only drugged food carried", V_LANZARCOMIDAPERRO, AUComidaPerro::TIPO_COMIDA_NARCOTIZADA,
         0, true, false, -1},
        {"a single cigarette", V_LANZARTABACO, OBJ_TABACO, 1, false, true, -1},
        {"a pack of five", V_LANZARTABACO, OBJ_TABACO, 5, false, true, 4},
    };
    auto* comida = Accion<AUComidaPerro>();
    auto* cigarros = Accion<AULanzarTabaco>();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        AULanzarCebo* accion = c.tipo == OBJ_TABACO ? static_cast<AULanzarCebo*>(cigarros) : comida;
        Bicho* item = Cebo(c.tipo, 1);
        SetPalabraObjeto(item, AULanzarTabaco::PALABRA_CIGARROS, c.cuenta);
        voces.voces.clear();
        const std::set<Bicho*> antes = Bichos();
        const Orden o = Ahi(c.orden);
        ASSERT_TRUE(accion->ProcesaOrden(&o));
        if (c.rechazada) {
            EXPECT_EQ(accion->GetResultado(), RESULTADO_RECHAZADA);
            EXPECT_EQ(voces.voces, std::vector<int32_t>{VOZ_RECHAZO});
            EXPECT_FALSE(accion->IsActiva());
            EXPECT_TRUE(Llevado(item));
            EXPECT_EQ(De(item)->Cuenta(AULanzarGranada::EVENTO_LANZADO), 0);
            portados->QuitaSinRestaurar(item);
            continue;
        }
        EXPECT_EQ(accion->GetResultado(), RESULTADO_ACEPTADA);
        EXPECT_EQ(accion->GetEstado(), AULanzarCebo::CEBO_LANZANDO);
        Mientras(accion, AULanzarCebo::CEBO_LANZANDO);
        EXPECT_FALSE(accion->IsActiva());
        Bicho* volado = item;
        if (c.quedan >= 0) {
            EXPECT_TRUE(Llevado(item));
            EXPECT_EQ(GetPalabraObjeto(item, AULanzarTabaco::PALABRA_CIGARROS), c.quedan);
            const std::vector<Bicho*> nuevos = Nuevos(antes);
            ASSERT_EQ(nuevos.size(), 1u) << "one cigarette of the pack";
            volado = nuevos[0];
            portados->QuitaSinRestaurar(item);
        }
        EXPECT_FALSE(Llevado(volado));
        EXPECT_EQ(volado->GetVisible() == 0, c.oculto);
        EXPECT_NEAR(volado->GetPosicion().x, 1470.0f, 0.01f);
        EXPECT_NEAR(volado->GetPosicion().y, 1100.0f, 0.01f);
        ASSERT_EQ(De(volado)->Cuenta(AULanzarGranada::EVENTO_LANZADO), 1);
        EXPECT_EQ(De(volado)->lanzamiento.lanzador, comando);
        EXPECT_EQ(De(volado)->lanzamiento.paso, nullptr);
        EXPECT_EQ(De(volado)->lanzamiento.destino, o.Get<ParametrosPunto>()->pos);
        EXPECT_EQ(voces.voces.back(), VOZ_HECHO);
    }
}

// The status record: food and cigarettes publish their capability while carried and the
// cigarettes their count; a single cigarette thrown leaves the count unwritten.
TEST_F(AUCebos, TheCapabilitiesFollowTheCarriedBaits)
{
    auto* comida = Accion<AUComidaPerro>();
    auto* cigarros = Accion<AULanzarTabaco>();
    auto* molotov = Accion<AULanzarMolotov>();
    ParametrosPersonaje p;
    const auto publica = [&] {
        p.Inicializa();
        p.numCigarros = -7;
        comida->EntregaResultado(&p);
        cigarros->EntregaResultado(&p);
        molotov->EntregaResultado(&p);
    };
    publica();
    for (int32_t bit : {33, 34, 35, 38}) EXPECT_FALSE(p.IsCapacidad(bit)) << bit;
    EXPECT_EQ(p.numCigarros, -7);
    Cebo(AUComidaPerro::TIPO_COMIDA_NARCOTIZADA, 1);
    Bicho* paquete = Cebo(OBJ_TABACO, 1);
    SetPalabraObjeto(paquete, AULanzarTabaco::PALABRA_CIGARROS, 1);
    Cebo(OBJ_MOLOTOV, 1);
    publica();
    EXPECT_FALSE(p.IsCapacidad(AUComidaPerro::CAPACIDAD_COMIDA));
    EXPECT_TRUE(p.IsCapacidad(AUComidaPerro::CAPACIDAD_COMIDA_NARCOTIZADA));
    EXPECT_TRUE(p.IsCapacidad(AULanzarTabaco::CAPACIDAD_TABACO));
    EXPECT_TRUE(p.IsCapacidad(AULanzarMolotov::CAPACIDAD_MOLOTOV));
    EXPECT_EQ(p.numCigarros, 1);
    // While the petrol bomb's countdown runs its capability is off.
    const Orden m = Ahi(V_LANZA_MOLOTOV);
    ASSERT_TRUE(molotov->ProcesaOrden(&m));
    ASSERT_EQ(molotov->GetEstado(), AULanzarMolotov::MOLOTOV_LANZANDO);
    const Orden t = Ahi(V_LANZARTABACO);
    ASSERT_TRUE(cigarros->ProcesaOrden(&t));
    Mientras(cigarros, AULanzarCebo::CEBO_LANZANDO);
    publica();
    EXPECT_FALSE(p.IsCapacidad(AULanzarMolotov::CAPACIDAD_MOLOTOV));
    EXPECT_FALSE(p.IsCapacidad(AULanzarTabaco::CAPACIDAD_TABACO));
    EXPECT_EQ(p.numCigarros, -7) << "no cigarettes left: the count is not written";
    molotov->Finaliza(FIN_ORDEN);
}

// An order while the throw runs changes nothing; an action cut short before the throw still
// throws at the first target.
TEST_F(AUCebos, ASecondOrderIsIgnoredAnInterruptedThrowStillThrows)
{
    auto* comida = Accion<AUComidaPerro>();
    Bicho* primera = Cebo(AUComidaPerro::TIPO_COMIDA, 1);
    Bicho* segunda = Cebo(AUComidaPerro::TIPO_COMIDA, 1);
    const Orden o = Ahi(V_LANZARCOMIDAPERRO);
    ASSERT_TRUE(comida->ProcesaOrden(&o));
    Tick(comida);
    ASSERT_FALSE(comida->IsLanzado());
    const Orden otra = OrdenPunto(V_LANZARCOMIDAPERRO, exterior, 1500.0f, 1000.0f);
    voces.voces.clear();
    EXPECT_TRUE(comida->ProcesaOrden(&otra));
    EXPECT_TRUE(voces.voces.empty());
    EXPECT_EQ(comida->GetDestino(), o.Get<ParametrosPunto>()->pos);
    comida->Finaliza(FIN_ORDEN);
    EXPECT_FALSE(Llevado(primera));
    EXPECT_TRUE(Llevado(segunda)) << "one item per order";
    ASSERT_EQ(De(primera)->Cuenta(AULanzarGranada::EVENTO_LANZADO), 1);
    EXPECT_EQ(De(primera)->lanzamiento.destino, o.Get<ParametrosPunto>()->pos);
    EXPECT_FALSE(comida->IsActiva());
}

// A throwing animation the model lacks has no mark to time the throw: it happens once the
// animation is over, and only one item leaves for the order, however many are carried.
class ComidaSinMarcas : public AUComidaPerro {
public:
    int32_t GetAnimacionLanzar() const override { return ANIM_LANZA_GRANADA_EN_TIERRA; }
};

TEST_F(AUCebos, WithoutTimeMarksOneItemPerOrder)
{
    ASSERT_FALSE(comando->TieneAnimacion(ANIM_LANZA_GRANADA_EN_TIERRA));
    auto* comida = Accion<ComidaSinMarcas>();
    std::vector<Bicho*> pila;
    for (int32_t i = 0; i < 3; ++i) pila.push_back(Cebo(AUComidaPerro::TIPO_COMIDA, 1));
    const Orden o = Ahi(V_LANZARCOMIDAPERRO);
    ASSERT_TRUE(comida->ProcesaOrden(&o));
    for (int32_t i = 0; i < 5; ++i) Tick(comida);
    int32_t volados = 0;
    for (Bicho* b : pila) volados += Llevado(b) ? 0 : 1;
    EXPECT_EQ(volados, 1);
    EXPECT_FALSE(comida->IsActiva());
}

// A target in another scene (seen through a window): the character does not turn; the
// cigarette lands in the target's scene, the dog food in the thrower's.
TEST_F(AUCebos, ATargetInAnotherScene)
{
    auto* comida = Accion<AUComidaPerro>();
    auto* cigarros = Accion<AULanzarTabaco>();
    Orden lejos = Ahi(V_LANZARCOMIDAPERRO);
    lejos.Get<ParametrosPunto>()->pos = {2450.0f, 1300.0f, -145.0f, fondoEstanque};
    struct Caso {
        AULanzarCebo* accion;
        int32_t orden, tipo, escena;
    } const casos[] = {
        {comida, V_LANZARCOMIDAPERRO, AUComidaPerro::TIPO_COMIDA, exterior},
        {cigarros, V_LANZARTABACO, OBJ_TABACO, fondo},
    };
    comando->SetAngulo(0x80000000u);  // facing away
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        Bicho* item = Cebo(c.tipo, 1);
        SetPalabraObjeto(item, AULanzarTabaco::PALABRA_CIGARROS, 1);
        lejos.SetTipo(c.orden);
        lejos.Get<ParametrosPunto>()->pos = {2450.0f, 1300.0f, -145.0f, fondoEstanque};
        ASSERT_TRUE(c.accion->ProcesaOrden(&lejos));
        EXPECT_NE(compor->GetEstadoMovimiento(), GM_EN_CURSO) << "no turn";
        Mientras(c.accion, AULanzarCebo::CEBO_LANZANDO);
        EXPECT_FALSE(Llevado(item));
        EXPECT_EQ(item->GetEscenario(), c.escena);
    }
}

// The petrol bomb: with the target ahead, "LANZA_GRANADA" starts at once and the bomb, still in
// the backpack, hears event 129 on the 61st step; a target outside 2 degrees is turned to first,
// and a failed turn throws nothing. Order 21 stops it only before the countdown.
TEST_F(AUCebos, ThePetrolBombThrowsOnThe61stStep)
{
    auto* molotov = Accion<AULanzarMolotov>();
    Bicho* bomba = Cebo(OBJ_MOLOTOV, 1);
    const Orden o = Ahi(V_LANZA_MOLOTOV);
    ASSERT_TRUE(molotov->ProcesaOrden(&o));
    EXPECT_EQ(molotov->GetEstado(), AULanzarMolotov::MOLOTOV_LANZANDO);
    EXPECT_EQ(molotov->GetResultado(), RESULTADO_ACEPTADA);
    EXPECT_FALSE(molotov->IsCancelable());
    const Orden para = OrdenDe(V_DEJA_DE_IR);
    EXPECT_TRUE(molotov->ProcesaOrden(&para));
    EXPECT_EQ(molotov->GetEstado(), AULanzarMolotov::MOLOTOV_LANZANDO) << "the countdown is not stopped";
    int32_t paso = 0;
    while (paso < 100 && De(bomba)->Cuenta(AULanzarGranada::EVENTO_LANZADO) == 0) {
        Tick(molotov);
        ++paso;
    }
    EXPECT_EQ(paso, 61);
    EXPECT_EQ(De(bomba)->lanzamiento.lanzador, comando);
    EXPECT_EQ(De(bomba)->lanzamiento.destino, o.Get<ParametrosPunto>()->pos);
    EXPECT_TRUE(Llevado(bomba)) << "the bomb's own behaviour takes it from the backpack";
    EXPECT_FALSE(molotov->IsActiva());
    EXPECT_EQ(voces.voces.back(), VOZ_HECHO);

    struct Caso {
        const char* que;
        bool conseguido;
    } const giros[] = {{"the turn fails", false}, {"the turn completes", true}};
    const Vector3D& c = comando->GetPosicion();
    for (const Caso& g : giros) {
        SCOPED_TRACE(g.que);
        const Orden lado = OrdenPunto(V_LANZA_MOLOTOV, exterior, c.x + 100.0f, c.y + 100.0f);
        ASSERT_TRUE(molotov->ProcesaOrden(&lado));
        ASSERT_EQ(molotov->GetEstado(), AULanzarMolotov::MOLOTOV_GIRANDO);
        EXPECT_TRUE(molotov->IsCancelable());
        TerminaMarcha(g.conseguido);
        Tick(molotov);
        EXPECT_EQ(molotov->GetEstado(),
                  g.conseguido ? AULanzarMolotov::MOLOTOV_LANZANDO : AULanzarMolotov::MOLOTOV_QUIETO);
        EXPECT_EQ(molotov->GetCuentaAtras(), g.conseguido ? 60 : 0);
        molotov->Finaliza(FIN_ORDEN);
    }
    EXPECT_EQ(De(bomba)->Cuenta(AULanzarGranada::EVENTO_LANZADO), 1) << "cut short, nothing more is thrown";
    portados->QuitaSinRestaurar(bomba);
    voces.voces.clear();
    ASSERT_TRUE(molotov->ProcesaOrden(&o));
    EXPECT_EQ(voces.voces, std::vector<int32_t>{VOZ_RECHAZO});
    EXPECT_FALSE(molotov->IsActiva());
}

// Fish food: one step uses one portion; the last portion takes the food away (dropped, hidden and
// deleted at the end of the tick), more portions leave it carried; the school hears event 162
// with the character. Food without portions ends the order silently.
TEST_F(AUCebos, FeedingFishUsesOnePortion)
{
    struct Caso {
        int32_t raciones;
        bool alimenta;
        bool queda;
    } const casos[] = {{1, true, false}, {3, true, true}, {0, false, true}};
    auto* peces = Accion<AUUsarComidaPeces>();
    Bicho* banco = Cebo(0, 0, false);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.raciones);
        Bicho* comida = Cebo(AUUsarComidaPeces::TIPO_COMIDA_PECES, c.raciones);
        CeboAnotado* anotada = De(comida);
        const int32_t antes = De(banco)->Cuenta(AUUsarComidaPeces::EVENTO_COMIDA);
        voces.voces.clear();
        const Orden o = OrdenBicho(V_USARCOMIDAPECES, banco);
        peces->Comienza(&o);
        EXPECT_EQ(peces->IsActiva(), c.alimenta);
        EXPECT_FALSE(peces->IsCancelable() && c.alimenta);
        Tick(peces);
        EXPECT_FALSE(peces->IsActiva());
        EXPECT_TRUE(voces.voces.empty());
        EXPECT_EQ(De(banco)->Cuenta(AUUsarComidaPeces::EVENTO_COMIDA) - antes, c.alimenta ? 1 : 0);
        if (c.alimenta) {
            EXPECT_EQ(De(banco)->origenes.back(), comando);
        }
        EXPECT_EQ(anotada->Cuenta(AUUsarComidaPeces::EVENTO_USA_RACION), c.alimenta ? 1 : 0);
        EXPECT_EQ(Llevado(comida), c.queda);
        if (c.queda) {
            EXPECT_EQ(GetPalabraObjeto(comida, 0), c.alimenta ? c.raciones - 1 : c.raciones);
            portados->QuitaSinRestaurar(comida);
            continue;
        }
        EXPECT_EQ(comida->GetVisible(), 0);
        EXPECT_NE(comida->GetMarcasMundo() & MARCA_BORRADO, 0) << "deleted at the end of the tick";
    }
}

// The doll: the character turns to a free spot beside it, plays "SOLTAR" and at its mark the doll
// lies at the spot and hears event 225 with the ordered position. Orders cannot cut it short; an
// interrupted drop still puts it down; crouched in another posture there is no animation and it
// goes down on the first step. Without a doll the order is refused.
TEST_F(AUCebos, TheDollIsPutDownBesideTheCharacter)
{
    auto* muneco = Accion<AUUsarMuneco>();
    struct Caso {
        const char* que;
        int32_t logico;
        bool interrumpe;
    } const casos[] = {
        {"standing, to the end", EL_NORMAL, false},
        {"standing, interrupted", EL_NORMAL, true},
        {"lying: no animation", EL_TUMBADO, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        PonLogico(c.logico);
        Bicho* doll = Cebo(AUUsarMuneco::TIPO_MUNECO, 0);
        const Orden o = Ahi(V_USA_MUNECO);
        ASSERT_TRUE(muneco->ProcesaOrden(&o));
        ASSERT_EQ(muneco->GetEstado(), AUUsarMuneco::MUNECO_GIRANDO);
        EXPECT_EQ(muneco->GetResultado(), RESULTADO_ACEPTADA);
        EXPECT_FALSE(muneco->IsCancelable());
        const PosMundo sitio = muneco->GetPosicionColocacion();
        ASSERT_NE(sitio.poligono, nullptr);
        TerminaMarcha(true);
        Tick(muneco);
        EXPECT_EQ(muneco->GetAnimacionSoltar(), c.logico == EL_NORMAL ? ANIM_SOLTAR : -1);
        if (c.logico == EL_NORMAL) {
            ASSERT_EQ(muneco->GetEstado(), AUUsarMuneco::MUNECO_SOLTANDO);
            if (c.interrumpe) {
                muneco->Finaliza(FIN_ORDEN);
            } else {
                Mientras(muneco, AUUsarMuneco::MUNECO_SOLTANDO);
            }
        } else {
            Tick(muneco);
        }
        EXPECT_FALSE(muneco->IsActiva());
        EXPECT_FALSE(Llevado(doll));
        EXPECT_NEAR(doll->GetPosicion().x, sitio.x, 0.01f);
        EXPECT_NEAR(doll->GetPosicion().y, sitio.y, 0.01f);
        ASSERT_EQ(De(doll)->Cuenta(AUUsarMuneco::EVENTO_COLOCADO), 1);
        EXPECT_EQ(De(doll)->posicion, o.Get<ParametrosPunto>()->pos);
    }
    PonLogico(EL_NORMAL);
    ParametrosPersonaje p;
    muneco->EntregaResultado(&p);
    EXPECT_FALSE(p.IsCapacidad(AUUsarMuneco::CAPACIDAD_MUNECO));
    voces.voces.clear();
    const Orden o = Ahi(V_USA_MUNECO);
    ASSERT_TRUE(muneco->ProcesaOrden(&o));
    EXPECT_FALSE(muneco->IsActiva());
    EXPECT_EQ(voces.voces, std::vector<int32_t>{VOZ_RECHAZO});
    Cebo(AUUsarMuneco::TIPO_MUNECO, 0);
    muneco->EntregaResultado(&p);
    EXPECT_TRUE(p.IsCapacidad(AUUsarMuneco::CAPACIDAD_MUNECO));
}

}  // namespace
