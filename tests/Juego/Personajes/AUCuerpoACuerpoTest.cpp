// The close actions on the demo commando (his data give him all of them) with a motor of the
// test's own (AguaPrueba.h): breaking a neck, stunning, injecting, gagging, drugging, throwing
// bottles, dazzling, questioning and knocking on walls. The victims are bichos of the test whose
// behaviour records the events sent to them (the soldiers' and items' reactions are not this
// part's); walks, turns and posture changes are ended by hand, and the animation player is stepped
// by hand, so that each rule is seen on the tick it applies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AguaPrueba.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "Juego/Personajes/AUAmordazar.h"
#include "Juego/Personajes/AUAtontar.h"
#include "Juego/Personajes/AUDeslumbrar.h"
#include "Juego/Personajes/AUGolpearPared.h"
#include "Juego/Personajes/AUInterrogar.h"
#include "Juego/Personajes/AUNarcotizar.h"
#include "Juego/Personajes/AURomperCuello.h"
#include "Juego/Personajes/AUUsarBotella.h"
#include "Juego/Personajes/AUUsarJeringuilla.h"
#include "Juego/Personajes/ManejadorArma.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "base/AngulosBinarios.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MundoGrabaCargaVacio.h"
#include "data/FicheroDatos.h"

namespace {

// A victim's (or an item's) behaviour: the events it is sent, with the value each carries (the
// stun and dazzle values, the question asked, whether an impact came from the commando).
class Receptor : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* p) override
    {
        int32_t valor = 0;
        if ((codigo == AUAtontar::EVENTO_ATONTADO || codigo == AUDeslumbrar::EVENTO_DESLUMBRADO) && p != nullptr)
            valor = *static_cast<const int32_t*>(p);
        if (codigo == EVENTO_IMPACTO && p != nullptr)
            valor = static_cast<const ImpactoBicho*>(p)->fuente == fuente &&
                    static_cast<const ImpactoBicho*>(p)->descriptor->IsValido();
        if (codigo == AUInterrogar::EVENTO_PREGUNTA && p != nullptr) {
            auto* pregunta = static_cast<PreguntaBicho*>(p);
            valor = int32_t(pregunta->pregunta);
            pregunta->respuesta = responde;
        }
        if (codigo == AUUsarBotella::EVENTO_LANZADA && p != nullptr)
            valor = static_cast<const LanzamientoObjeto*>(p)->lanzador == fuente;
        eventos.push_back(codigo);
        valores.push_back(valor);
        if (alRecibir) alRecibir(codigo);
    }
    std::vector<int32_t> eventos;
    std::vector<int32_t> valores;
    Bicho* fuente = nullptr;
    uint8_t responde = 0;
    std::function<void(int32_t)> alRecibir;
};

// The cursor side's answers of the parts not built yet.
class ClasesPrueba : public ServiciosAccionesCursor {};

// The motor of a knock against the wall: it records the side-step and answers as the test says.
class MotorPared : public prueba::MotorAgua {
public:
    void IrPegadoAPared(const Vector3D* p) override { Anota("IrPegadoAPared", 0, p); }
};

// The names a save gives the test's bichos; floors and wall edges are the demo world's.
class NombresCuerpo : public MundoGrabaCargaVacio {
public:
    const char* NombreBicho(const Bicho* b) override
    {
        for (const auto& [nombre, bicho] : nombres)
            if (bicho == b) return nombre.c_str();
        return nullptr;
    }
    Bicho* BuscaBicho(const char* n) override
    {
        for (const auto& [nombre, bicho] : nombres)
            if (nombre == n) return bicho;
        return nullptr;
    }
    bool IndicesPoligono(const PoligonoMapa* p, int32_t& poligono, int32_t& escena) override
    {
        return mundo != nullptr && mundo->IndicesPoligono(p, poligono, escena);
    }
    PoligonoMapa* BuscaPoligono(int32_t escena, int32_t poligono) override
    {
        return mundo != nullptr ? mundo->BuscaPoligono(escena, poligono) : nullptr;
    }
    PoligonoMapa* DuenoTramo(const TramoPoligono* t, int32_t& indice) override
    {
        return mundo != nullptr ? mundo->DuenoTramo(t, indice) : nullptr;
    }
    TramoPoligono* GetTramo(PoligonoMapa* p, int32_t indice) override
    {
        return mundo != nullptr ? mundo->GetTramo(p, indice) : nullptr;
    }
    std::vector<std::pair<std::string, Bicho*>> nombres;
    MundoGrabaCarga* mundo = nullptr;
};

class CuerpoACuerpo : public prueba::AguaDemo {
protected:
    void SetUp() override
    {
        prueba::AguaDemo::SetUp();
        if (HasFatalFailure()) return;
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
        comando->GetEstadoLogico()->SetEstado(EL_NORMAL, nullptr);
        // Unseen: an attack on a victim gives up while the character's state has that bit.
        comando->QuitaEstado(PALABRA_ENTIDAD, AccionCuerpoACuerpo::ENTIDAD_SIN_ATAQUE);
        PonVictima(a, recA, 1520.0f, 870.0f);
        PonVictima(b, recB, 1420.0f, 870.0f);
        cursorAntes = &GetServiciosAccionesCursor();
        PonServiciosAccionesCursor(&clases);
    }
    void TearDown() override
    {
        PonServiciosAccionesCursor(cursorAntes);
        for (Bicho* o : portados)
            if (Llevado(o)) comando->QuitaObjeto(o);
        if (compor != nullptr)
            for (AccionUsuario* accion : {static_cast<AccionUsuario*>(Accion<AURomperCuello>()),
                                          static_cast<AccionUsuario*>(Accion<AUAtontar>())})
                if (accion != nullptr && accion->IsActiva()) accion->Finaliza(FIN_PROPIO);
        prueba::AguaDemo::TearDown();
    }
    void PonVictima(Bicho& v, Receptor*& r, float x, float y)
    {
        PoligonoMapa* p = Suelo(exterior, x, y);
        ASSERT_NE(p, nullptr);
        v.SetEscenario(exterior);
        v.SetPosicion({x, y, p->GetAlturaEn(x, y)}, p, 0);
        v.SetEstadoFisico(FST_ANDANDO);
        v.PonCompor(r = new Receptor);
        r->fuente = comando;
    }
    // The action of that class among the commando's own.
    template <class T>
    T* Accion()
    {
        return dynamic_cast<T*>(compor->BuscaAccion(T::ID));
    }
    // An action of that class configured from a data text, bound to the commando.
    template <class T>
    std::unique_ptr<T> Propia(const char* texto)
    {
        auto accion = std::make_unique<T>();
        FicheroDatosTexto datos;
        EXPECT_EQ(datos.LeeTexto(texto, nullptr), 0);
        EXPECT_EQ(accion->Configura(datos.GetRaiz()), 0);
        EXPECT_EQ(accion->Engancha(comando, compor), 0);
        return accion;
    }
    // An item of that kind carried by the commando, with its kind data.
    Bicho* Lleva(int32_t tipo, std::nullptr_t) { return Lleva(tipo, static_cast<int32_t*>(nullptr)); }
    template <class T>
    Bicho* Lleva(int32_t tipo, T* datos)
    {
        objetos.push_back(std::make_unique<Bicho>());
        Bicho* o = objetos.back().get();
        o->SetNombre(("Objeto" + std::to_string(objetos.size())).c_str());
        o->SetTipoCompor(tipo, datos);
        o->SetDimCuadricula(new DimCuadricula{1, 1});
        EXPECT_EQ(comando->CogeObjeto(o, 1, -1, 0), 0);
        EXPECT_TRUE(Llevado(o));
        portados.push_back(o);
        return o;
    }
    bool Llevado(Bicho* o) { return comando->BuscaObjetoDeTipo(o->GetTipoCompor()) == o; }
    void Anima(int32_t ticks = 1)
    {
        for (int32_t i = 0; i < ticks; ++i) compor->GetReproductor()->Actualiza();
    }
    int32_t AnimacionPuesta() const { return compor->GetReproductor()->animacion; }
    bool Animando() const { return compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO; }
    // The walk (or turn, or posture change) in progress arrives, and the action takes its tick.
    void Llega(AccionUsuario& accion)
    {
        TerminaMarcha(true);
        accion.Paso();
    }
    // The codes of the noises made since the last call.
    std::vector<uint32_t> Ruidos()
    {
        GestorRuidos* g = escena.GetMundo().Gestores().GetGestorRuidos().get();
        std::vector<uint32_t> codigos;
        for (NodoAnillo* n = g->pendientes.GetPrimero(); n != g->pendientes.GetCabeza(); n = n->siguiente)
            codigos.push_back(CLista<Ruido*>::Valor(n)->codigo);
        std::vector<uint32_t> nuevos(codigos.begin() + std::min(codigos.size(), ruidosVistos), codigos.end());
        ruidosVistos = codigos.size();
        return nuevos;
    }
    bool EnAccion() const { return comando->GetEstadoByte1() != 0; }

    Bicho a;
    Bicho b;
    Receptor* recA = nullptr;  // owned by their bichos
    Receptor* recB = nullptr;
    ClasesPrueba clases;
    ServiciosAccionesCursor* cursorAntes = nullptr;
    std::vector<std::unique_ptr<Bicho>> objetos;
    std::vector<Bicho*> portados;
    size_t ruidosVistos = 0;
};

using Eventos = std::vector<int32_t>;

// ---- Breaking a neck ----------------------------------------------------------------------------

// From behind the victim the commando takes its heading, matches its posture (crouching to a
// crouched victim, standing up to a standing one) and strikes with the animation of his own
// posture: the impact reaches the victim on the strike, the release when the animation ends.
TEST_F(CuerpoACuerpo, NeckBreakMatchesTheVictimsPosture)
{
    AURomperCuello* cuello = Accion<AURomperCuello>();
    ASSERT_NE(cuello, nullptr) << "the commando's data give him the neck-break";
    struct Caso {
        const char* nombre;
        bool victimaAgachada;
        bool agachado;
        int32_t trasEncarar;
        int32_t animacion;
    } casos[] = {
        {"both standing", false, false, AURomperCuello::CUELLO_ACERCANDOSE, ANIM_ROMPER_CUELLO},
        {"crouched victim", true, false, AURomperCuello::CUELLO_AGACHANDOSE, ANIM_ROMPER_CUELLO_EN_TIERRA},
        {"crouched character", false, true, AURomperCuello::CUELLO_LEVANTANDOSE, ANIM_ROMPER_CUELLO},
        {"both crouched", true, true, AURomperCuello::CUELLO_ACERCANDOSE, ANIM_ROMPER_CUELLO_EN_TIERRA},
    };
    for (const Caso& c : casos) {
        recA->eventos.clear();
        a.SetEstadoFisico(c.victimaAgachada ? FST_AGACHADO : FST_ANDANDO);
        comando->SetEstadoFisico(c.agachado ? FST_AGACHADO : FST_ANDANDO);
        Orden orden = OrdenBicho(V_ROMPE_CUELLO, &a);
        ASSERT_TRUE(cuello->ProcesaOrden(&orden)) << c.nombre;
        ASSERT_EQ(cuello->GetEstado(), AURomperCuello::CUELLO_A_ESPALDA) << c.nombre;
        EXPECT_EQ(recA->eventos, (Eventos{AURomperCuello::EVENTO_MARCADA})) << c.nombre;
        EXPECT_TRUE(EnAccion()) << c.nombre;
        Llega(*cuello);
        ASSERT_EQ(cuello->GetEstado(), AURomperCuello::CUELLO_ENCARANDO) << c.nombre;
        Llega(*cuello);
        ASSERT_EQ(cuello->GetEstado(), c.trasEncarar) << c.nombre;
        if (c.trasEncarar != AURomperCuello::CUELLO_ACERCANDOSE) {
            // The posture change done, the final approach.
            comando->SetEstadoFisico(c.victimaAgachada ? FST_AGACHADO : FST_ANDANDO);
            Llega(*cuello);
            ASSERT_EQ(cuello->GetEstado(), AURomperCuello::CUELLO_ACERCANDOSE) << c.nombre;
        }
        Llega(*cuello);
        ASSERT_EQ(cuello->GetEstado(), AURomperCuello::CUELLO_GOLPEANDO) << c.nombre;
        EXPECT_EQ(AnimacionPuesta(), c.animacion) << c.nombre;
        EXPECT_TRUE(cuello->IsGraficosEnganchados()) << c.nombre;
        EXPECT_EQ(recA->eventos, (Eventos{AURomperCuello::EVENTO_MARCADA, EVENTO_IMPACTO})) << c.nombre;
        EXPECT_EQ(recA->valores.back(), 1) << c.nombre << ": an impact from the commando";
        for (int32_t i = 0; i < 100 && Animando(); ++i) Anima();
        cuello->Paso();
        EXPECT_FALSE(cuello->IsActiva()) << c.nombre;
        EXPECT_EQ(recA->eventos,
                  (Eventos{AURomperCuello::EVENTO_MARCADA, EVENTO_IMPACTO, AURomperCuello::EVENTO_LIBERADA}))
            << c.nombre;
        EXPECT_FALSE(cuello->IsGraficosEnganchados()) << c.nombre;
    }
}

// A victim with its back to the edge of the map (a solid wall): the point behind it cannot be
// reached, so the action ends on the order without marking anyone.
TEST_F(CuerpoACuerpo, NeckBreakOfAVictimAgainstAWallEndsAtOnce)
{
    AURomperCuello* cuello = Accion<AURomperCuello>();
    ASSERT_NE(cuello, nullptr);
    GeometriaEscenario* g = comando->GetPoligono()->geometria;
    TramoPoligono* borde = nullptr;
    float mejor = 1e30f;
    for (uint32_t i = 0; i < g->numPoligonos; ++i) {
        PoligonoMapa& p = g->poligonos[i];
        if (!p.IsTransitable()) continue;
        for (uint16_t j = 0; p.tramos != nullptr && j < p.numTramos; ++j) {
            TramoPoligono& t = p.tramos[j];
            if (t.vecino != nullptr || (t.flags & TRAMO_SOLIDA) == 0 || t.GetLongitud() < 40.0f) continue;
            const float mx = (t.origen->x + t.destino->x) * 0.5f - 1470.0f;
            const float my = (t.origen->y + t.destino->y) * 0.5f - 900.0f;
            if (mx * mx + my * my < mejor) {
                mejor = mx * mx + my * my;
                borde = &t;
            }
        }
    }
    ASSERT_NE(borde, nullptr);
    // 10 units inside, facing away from the edge (the inside is on the edge's left).
    const float l = borde->GetLongitud();
    const float nx = -borde->dy / l;
    const float ny = borde->dx / l;
    const float x = (borde->origen->x + borde->destino->x) * 0.5f + nx * 10.0f;
    const float y = (borde->origen->y + borde->destino->y) * 0.5f + ny * 10.0f;
    a.SetPosicion({x, y, borde->poligono->GetAlturaEn(x, y)}, borde->poligono, uint32_t(AnguloDeVector(nx, ny)));
    Orden orden = OrdenBicho(V_ROMPE_CUELLO, &a);
    EXPECT_TRUE(cuello->ProcesaOrden(&orden));
    EXPECT_FALSE(cuello->IsActiva());
    EXPECT_TRUE(recA->eventos.empty());
    EXPECT_FALSE(EnAccion());
}

// A stop while walking upright brakes and ends once the walk is no longer under way; in any other
// state it ends at once. Either way the victim is released.
TEST_F(CuerpoACuerpo, NeckBreakStopBrakesOnlyWhileWalkingBehind)
{
    AURomperCuello* cuello = Accion<AURomperCuello>();
    ASSERT_NE(cuello, nullptr);
    Orden orden = OrdenBicho(V_ROMPE_CUELLO, &a);
    Orden para = OrdenDe(V_DEJA_DE_IR);
    ASSERT_TRUE(cuello->ProcesaOrden(&orden));
    ASSERT_TRUE(cuello->ProcesaOrden(&para));
    EXPECT_EQ(cuello->GetEstado(), AURomperCuello::CUELLO_FRENANDO);
    EXPECT_EQ(recA->eventos, (Eventos{AURomperCuello::EVENTO_MARCADA}));
    Llega(*cuello);
    EXPECT_FALSE(cuello->IsActiva());
    EXPECT_EQ(recA->eventos, (Eventos{AURomperCuello::EVENTO_MARCADA, AURomperCuello::EVENTO_LIBERADA}));

    recA->eventos.clear();
    ASSERT_TRUE(cuello->ProcesaOrden(&orden));
    Llega(*cuello);
    ASSERT_EQ(cuello->GetEstado(), AURomperCuello::CUELLO_ENCARANDO);
    ASSERT_TRUE(cuello->ProcesaOrden(&para));
    EXPECT_FALSE(cuello->IsActiva()) << "turning, a stop ends it at once";
    EXPECT_EQ(recA->eventos, (Eventos{AURomperCuello::EVENTO_MARCADA, AURomperCuello::EVENTO_LIBERADA}));
}

// While the neck-break runs the behaviour refuses any order but a walk, which it keeps for later.
TEST_F(CuerpoACuerpo, NeckBreakRefusesOtherOrders)
{
    AURomperCuello* cuello = Accion<AURomperCuello>();
    ASSERT_NE(cuello, nullptr);
    Ordena(OrdenBicho(V_ROMPE_CUELLO, &a));
    ASSERT_EQ(compor->GetAccionActual(), cuello);
    ASSERT_TRUE(cuello->IsActiva());
    Ordena(OrdenBicho(V_ATONTA, &b));
    EXPECT_EQ(compor->GetAccionActual(), cuello);
    EXPECT_EQ(cuello->GetVictima(), &a);
    EXPECT_TRUE(recB->eventos.empty());
    Ordena(OrdenPunto(V_VETE_A_PUNTO, exterior, 1470.0f, 950.0f));
    EXPECT_EQ(compor->GetAccionActual(), cuello);
    EXPECT_EQ(compor->GetOrdenPendiente().tipo, V_VETE_A_PUNTO) << "the walk waits";
}

// A victim that dies during the final approach ends the action, and is still released.
TEST_F(CuerpoACuerpo, NeckBreakVictimDyingInTheFinalApproachIsReleased)
{
    AURomperCuello* cuello = Accion<AURomperCuello>();
    ASSERT_NE(cuello, nullptr);
    Orden orden = OrdenBicho(V_ROMPE_CUELLO, &a);
    ASSERT_TRUE(cuello->ProcesaOrden(&orden));
    Llega(*cuello);
    Llega(*cuello);
    ASSERT_EQ(cuello->GetEstado(), AURomperCuello::CUELLO_ACERCANDOSE);
    ASSERT_EQ(compor->GetEstadoMovimiento(), GM_EN_CURSO);
    a.PonEstado(PALABRA_ENTIDAD, AccionCuerpoACuerpo::ENTIDAD_MUERTO);
    cuello->Paso();
    EXPECT_FALSE(cuello->IsActiva());
    EXPECT_EQ(recA->eventos, (Eventos{AURomperCuello::EVENTO_MARCADA, AURomperCuello::EVENTO_LIBERADA}));
}

// A new victim while the action runs: the first one is released before the new one is marked,
// and only the new one is released at the end.
TEST_F(CuerpoACuerpo, NeckBreakRetargetReleasesTheFirstVictim)
{
    AURomperCuello* cuello = Accion<AURomperCuello>();
    ASSERT_NE(cuello, nullptr);
    std::vector<std::string> orden;
    recA->alRecibir = [&](int32_t c) { orden.push_back("a" + std::to_string(c)); };
    recB->alRecibir = [&](int32_t c) { orden.push_back("b" + std::to_string(c)); };
    Orden sobreA = OrdenBicho(V_ROMPE_CUELLO, &a);
    Orden sobreB = OrdenBicho(V_ROMPE_CUELLO, &b);
    ASSERT_TRUE(cuello->ProcesaOrden(&sobreA));
    ASSERT_TRUE(cuello->ProcesaOrden(&sobreB));
    EXPECT_EQ(cuello->GetVictima(), &b);
    EXPECT_TRUE(cuello->IsVictimaMarcada());
    cuello->Finaliza(FIN_PROPIO);
    EXPECT_EQ(orden, (std::vector<std::string>{"a98", "a99", "b98", "b99"}));
}

// ---- Stunning, injecting, gagging ------------------------------------------------------------------

// With bottles, the blow needs one: a plain bottle is used when carried, else a drugged one; the
// bottle used breaks on the victim (dropped, hidden); with neither the order ends at once.
TEST_F(CuerpoACuerpo, StunWithBottlesUsesTheDruggedOneWhenItIsTheOnlyOne)
{
    struct Caso {
        const char* nombre;
        bool botella;
        bool narcotizada;
        int32_t usada;
    } casos[] = {
        {"no bottle", false, false, 0},
        {"only a drugged one", false, true, TPB_BOTELLA_NARCOTIZADA},
        {"both", true, true, TPB_BOTELLA},
    };
    for (const Caso& c : casos) {
        auto atontar = Propia<AUAtontar>("[ .USANDO_BOTELLAS 1 ]");
        recA->eventos.clear();
        Bicho* botella = c.botella ? Lleva(TPB_BOTELLA, nullptr) : nullptr;
        Bicho* narcotizada = c.narcotizada ? Lleva(TPB_BOTELLA_NARCOTIZADA, nullptr) : nullptr;
        Orden orden = OrdenBicho(V_ATONTA, &a);
        ASSERT_TRUE(atontar->ProcesaOrden(&orden)) << c.nombre;
        if (c.usada == 0) {
            EXPECT_FALSE(atontar->IsActiva()) << c.nombre;
            continue;
        }
        ASSERT_EQ(atontar->GetEstado(), AUAtontar::ATONTAR_ACERCANDOSE) << c.nombre;
        EXPECT_EQ(atontar->GetTipoObjeto(), c.usada) << c.nombre;
        Llega(*atontar);
        Llega(*atontar);
        ASSERT_EQ(atontar->GetEstado(), AUAtontar::ATONTAR_GOLPEANDO) << c.nombre;
        EXPECT_EQ(AnimacionPuesta(), ANIM_ATONTAR) << c.nombre;
        for (int32_t i = 0; i < 50 && !atontar->IsEfectoAplicado(); ++i) {
            Anima();
            atontar->Paso();
        }
        EXPECT_EQ(recA->eventos, (Eventos{AUAtontar::EVENTO_ATONTADO})) << c.nombre;
        EXPECT_EQ(recA->valores.back(), GetValorEventoAliado(comando)) << c.nombre;
        Bicho* rota = c.usada == TPB_BOTELLA ? botella : narcotizada;
        EXPECT_FALSE(Llevado(rota)) << c.nombre << ": the bottle broke";
        EXPECT_EQ(rota->GetVisible(), 0) << c.nombre;
        if (botella != nullptr && rota != botella) EXPECT_TRUE(Llevado(botella)) << c.nombre;
        if (narcotizada != nullptr && rota != narcotizada) EXPECT_TRUE(Llevado(narcotizada));
        atontar->Finaliza(FIN_PROPIO);
        for (Bicho* o : portados)
            if (Llevado(o)) comando->QuitaObjeto(o);
    }
}

// Retargeted during the blow, before its mark, the old victim is stunned at once and the approach
// to the new one starts; the new one is stunned at its own mark.
TEST_F(CuerpoACuerpo, StunRetargetedBeforeTheMarkStunsTheFirstAtOnce)
{
    AUAtontar* atontar = Accion<AUAtontar>();
    ASSERT_NE(atontar, nullptr);
    Orden sobreA = OrdenBicho(V_ATONTA, &a);
    ASSERT_TRUE(atontar->ProcesaOrden(&sobreA));
    Llega(*atontar);
    Llega(*atontar);
    ASSERT_EQ(atontar->GetEstado(), AUAtontar::ATONTAR_GOLPEANDO);
    EXPECT_FALSE(atontar->IsCancelable()) << "the behaviour refuses other orders during the blow";
    Anima();
    atontar->Paso();
    ASSERT_FALSE(atontar->IsEfectoAplicado()) << "the mark is not reached yet";
    Orden sobreB = OrdenBicho(V_ATONTA, &b);
    ASSERT_TRUE(atontar->ProcesaOrden(&sobreB));
    EXPECT_EQ(recA->eventos, (Eventos{AUAtontar::EVENTO_ATONTADO}));
    EXPECT_EQ(atontar->GetEstado(), AUAtontar::ATONTAR_ACERCANDOSE);
    EXPECT_EQ(atontar->GetVictima(), &b);
    EXPECT_TRUE(recB->eventos.empty());
    Llega(*atontar);
    Llega(*atontar);
    for (int32_t i = 0; i < 50 && !atontar->IsEfectoAplicado(); ++i) {
        Anima();
        atontar->Paso();
    }
    EXPECT_EQ(recB->eventos, (Eventos{AUAtontar::EVENTO_ATONTADO}));
    EXPECT_EQ(recA->eventos.size(), 1u);
}

// An animation without time marks (the blow from the ground): the blow lands on the tick the
// animation has ended, not before; the action ends on the next one.
TEST_F(CuerpoACuerpo, StunWithoutMarksLandsWhenTheAnimationEnds)
{
    AUAtontar* atontar = Accion<AUAtontar>();
    ASSERT_NE(atontar, nullptr);
    comando->SetEstadoFisico(FST_AGACHADO);
    Orden orden = OrdenBicho(V_ATONTA, &a);
    ASSERT_TRUE(atontar->ProcesaOrden(&orden));
    Llega(*atontar);
    Llega(*atontar);
    ASSERT_EQ(AnimacionPuesta(), ANIM_ATONTAR_EN_TIERRA);
    ASSERT_TRUE(Animando());
    int32_t ticks = 0;
    while (Animando() && ticks < 100) {
        atontar->Paso();
        EXPECT_TRUE(recA->eventos.empty()) << "tick " << ticks;
        Anima();
        ++ticks;
    }
    ASSERT_GT(ticks, 1);
    atontar->Paso();
    EXPECT_EQ(recA->eventos, (Eventos{AUAtontar::EVENTO_ATONTADO}));
    EXPECT_TRUE(atontar->IsActiva());
    atontar->Paso();
    EXPECT_FALSE(atontar->IsActiva());
}

// An injection retargeted before it landed injects the old victim at once and the new one at its
// end; each injection takes a dose. A victim in a pit trap is not injected: the pit is told, while
// its second data byte is clear.
TEST_F(CuerpoACuerpo, InjectionRetargetAndPitTrap)
{
    AUUsarJeringuilla* jeringuilla = Accion<AUUsarJeringuilla>();
    ASSERT_NE(jeringuilla, nullptr);
    int32_t dosis = 3;
    Lleva(TPB_JERINGUILLA, &dosis);
    Orden sobreA = OrdenBicho(V_USA_JERINGUILLA, &a);
    ASSERT_TRUE(jeringuilla->ProcesaOrden(&sobreA));
    Llega(*jeringuilla);
    Llega(*jeringuilla);
    ASSERT_EQ(jeringuilla->GetEstado(), AUUsarJeringuilla::JERINGUILLA_INYECTANDO);
    EXPECT_EQ(AnimacionPuesta(), ANIM_INYECTAR);
    Orden sobreB = OrdenBicho(V_USA_JERINGUILLA, &b);
    ASSERT_TRUE(jeringuilla->ProcesaOrden(&sobreB));
    EXPECT_EQ(recA->eventos, (Eventos{AUUsarJeringuilla::EVENTO_INYECTADO}));
    EXPECT_EQ(dosis, 2);
    EXPECT_EQ(jeringuilla->GetEstado(), AUUsarJeringuilla::JERINGUILLA_ACERCANDOSE);
    Llega(*jeringuilla);
    Llega(*jeringuilla);
    for (int32_t i = 0; i < 100 && jeringuilla->IsActiva(); ++i) {
        Anima();
        jeringuilla->Paso();
    }
    EXPECT_FALSE(jeringuilla->IsActiva());
    EXPECT_EQ(recB->eventos, (Eventos{AUUsarJeringuilla::EVENTO_INYECTADO}));
    EXPECT_EQ(dosis, 1);

    struct Caso {
        const char* nombre;
        uint8_t ocupado;
        Eventos esperados;
    } casos[] = {
        {"free pit", 0, {AUUsarJeringuilla::EVENTO_FOSO_INYECTADO}},
        {"pit already done", 1, {}},
    };
    for (const Caso& c : casos) {
        uint8_t datosFoso[4] = {0, c.ocupado, 0, 0};
        Bicho foso;
        Receptor* recFoso = nullptr;
        PonVictima(foso, recFoso, 1520.0f, 930.0f);
        foso.SetTipoCompor(TPB_TRAMPA_FOSO, &datosFoso);
        dosis = 1;
        Orden sobreFoso = OrdenBicho(V_USA_JERINGUILLA, &foso);
        ASSERT_TRUE(jeringuilla->ProcesaOrden(&sobreFoso)) << c.nombre;
        Llega(*jeringuilla);
        Llega(*jeringuilla);
        jeringuilla->Finaliza(FIN_PROPIO);
        EXPECT_EQ(recFoso->eventos, c.esperados) << c.nombre;
        EXPECT_EQ(dosis, 0) << c.nombre;
        foso.SetTipoCompor(0, nullptr);
    }
}

// Gagging needs a knocked-out victim: a conscious one gets the refusal reply and nothing else; one
// that wakes up during the approach ends it quietly, during the turn with the refusal reply.
TEST_F(CuerpoACuerpo, GagNeedsAKnockedOutVictim)
{
    AUAmordazar* amordazar = Accion<AUAmordazar>();
    ASSERT_NE(amordazar, nullptr);
    Orden orden = OrdenBicho(V_AMORDAZA, &a);
    ASSERT_TRUE(amordazar->ProcesaOrden(&orden));
    EXPECT_FALSE(amordazar->IsActiva());
    EXPECT_EQ(voces.voces, (std::vector<int32_t>{VOZ_RECHAZO}));
    EXPECT_EQ(amordazar->GetResultado(), RESULTADO_RECHAZADA);
    EXPECT_TRUE(recA->eventos.empty());

    struct Caso {
        const char* nombre;
        int32_t despiertaEn;
        std::vector<int32_t> voces;
    } casos[] = {
        {"wakes while approached", AUAmordazar::AMORDAZAR_ACERCANDOSE, {}},
        {"wakes while faced", AUAmordazar::AMORDAZAR_ENCARANDO, {VOZ_RECHAZO}},
    };
    for (const Caso& c : casos) {
        a.PonEstado(PALABRA_CRIATURA, AccionCuerpoACuerpo::CRIATURA_ATONTADO);
        ASSERT_TRUE(amordazar->ProcesaOrden(&orden)) << c.nombre;
        ASSERT_EQ(amordazar->GetEstado(), AUAmordazar::AMORDAZAR_ACERCANDOSE) << c.nombre;
        if (c.despiertaEn == AUAmordazar::AMORDAZAR_ENCARANDO) Llega(*amordazar);
        voces.voces.clear();
        a.QuitaEstado(PALABRA_CRIATURA, AccionCuerpoACuerpo::CRIATURA_ATONTADO);
        Llega(*amordazar);
        EXPECT_FALSE(amordazar->IsActiva()) << c.nombre;
        EXPECT_EQ(voces.voces, c.voces) << c.nombre;
        EXPECT_TRUE(recA->eventos.empty()) << c.nombre;
    }

    // Knocked out all along: gagged, then the done reply once the animation ends.
    a.PonEstado(PALABRA_CRIATURA, AccionCuerpoACuerpo::CRIATURA_ATONTADO);
    ASSERT_TRUE(amordazar->ProcesaOrden(&orden));
    Llega(*amordazar);
    Llega(*amordazar);
    EXPECT_EQ(recA->eventos, (Eventos{AUAmordazar::EVENTO_AMORDAZADO}));
    EXPECT_EQ(AnimacionPuesta(), ANIM_AMORDAZAR);
    for (int32_t i = 0; i < 100 && amordazar->IsActiva(); ++i) {
        Anima();
        amordazar->Paso();
    }
    EXPECT_FALSE(amordazar->IsActiva());
}

// ---- Drugging and bottles --------------------------------------------------------------------------

// A box of bottles takes the drug once: it marks itself drugged when told, and the second order
// is refused. Standing, the commando squats first and stands up after pouring at the mark.
TEST_F(CuerpoACuerpo, BoxOfBottlesIsDruggedOnlyOnce)
{
    AUNarcotizar* narcotizar = Accion<AUNarcotizar>();
    ASSERT_NE(narcotizar, nullptr);
    int32_t narcotico[2] = {5, 0};
    Lleva(TPB_NARCOTICOS, narcotico);
    uint8_t caja[4] = {0, 0, 0, 0};
    a.SetTipoCompor(TPB_CAJADEBOTELLAS, &caja);
    recA->alRecibir = [&](int32_t c) {
        if (c == AUNarcotizar::EVENTO_NARCOTIZADO) caja[0] = 1;
    };
    Orden orden = OrdenBicho(V_NARCOTIZA_A_BICHO, &a);
    ASSERT_TRUE(narcotizar->ProcesaOrden(&orden));
    ASSERT_EQ(narcotizar->GetEstado(), AUNarcotizar::NARCOTIZAR_ACERCANDOSE);
    Llega(*narcotizar);
    ASSERT_EQ(narcotizar->GetEstado(), AUNarcotizar::NARCOTIZAR_ENCARANDO);
    Llega(*narcotizar);
    ASSERT_EQ(narcotizar->GetEstado(), AUNarcotizar::NARCOTIZAR_AGACHANDOSE);
    EXPECT_EQ(AnimacionPuesta(), ANIM_DE_PIE_A_CUCLILLAS);
    for (int32_t i = 0; i < 100 && narcotizar->IsActiva() && recA->eventos.empty(); ++i) {
        Anima();
        narcotizar->Paso();
    }
    EXPECT_EQ(recA->eventos, (Eventos{AUNarcotizar::EVENTO_NARCOTIZADO}));
    EXPECT_EQ(AnimacionPuesta(), ANIM_CUCLILLAS_ACTIVIDAD);
    EXPECT_TRUE(Animando()) << "poured at the mark, before the end";
    EXPECT_EQ(narcotico[0], 4);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(narcotico)[AUNarcotizar::BYTE_CAJA_NARCOTIZADA], 1);
    for (int32_t i = 0; i < 100 && narcotizar->GetEstado() == AUNarcotizar::NARCOTIZAR_ECHANDO; ++i) {
        Anima();
        narcotizar->Paso();
    }
    EXPECT_EQ(AnimacionPuesta(), ANIM_CUCLILLAS_A_DE_PIE);

    narcotizar->Finaliza(FIN_PROPIO);
    voces.voces.clear();
    ASSERT_TRUE(narcotizar->ProcesaOrden(&orden));
    EXPECT_FALSE(narcotizar->IsActiva());
    EXPECT_EQ(voces.voces, (std::vector<int32_t>{VOZ_RECHAZO}));
    EXPECT_EQ(recA->eventos.size(), 1u);
    a.SetTipoCompor(0, nullptr);
}

// Crouched, the commando pours at once (no squatting) and stays down at the end.
TEST_F(CuerpoACuerpo, CrouchedDruggingSkipsTheSquat)
{
    AUNarcotizar* narcotizar = Accion<AUNarcotizar>();
    ASSERT_NE(narcotizar, nullptr);
    int32_t narcotico[2] = {5, 0};
    Lleva(TPB_NARCOTICOS, narcotico);
    a.SetTipoCompor(TPB_BOTELLA, nullptr);
    comando->GetEstadoLogico()->SetEstado(EL_AGACHADO, nullptr);
    comando->SetEstadoFisico(FST_AGACHADO);
    Orden orden = OrdenBicho(V_NARCOTIZA_A_BICHO, &a);
    ASSERT_TRUE(narcotizar->ProcesaOrden(&orden));
    Llega(*narcotizar);
    Llega(*narcotizar);
    EXPECT_EQ(narcotizar->GetEstado(), AUNarcotizar::NARCOTIZAR_ECHANDO);
    EXPECT_EQ(AnimacionPuesta(), ANIM_CUCLILLAS_ACTIVIDAD);
    for (int32_t i = 0; i < 100 && narcotizar->IsActiva(); ++i) {
        Anima();
        narcotizar->Paso();
        EXPECT_NE(AnimacionPuesta(), ANIM_CUCLILLAS_A_DE_PIE);
    }
    EXPECT_FALSE(narcotizar->IsActiva());
    EXPECT_EQ(recA->eventos, (Eventos{AUNarcotizar::EVENTO_NARCOTIZADO}));
    EXPECT_EQ(comando->GetEstadoFisico(), FST_AGACHADO);
    a.SetTipoCompor(0, nullptr);
}

// From the inventory the dose is poured at once and the character is free again; the last dose
// takes the narcotic away, and with it capability 55.
TEST_F(CuerpoACuerpo, LastDoseFromTheInventoryClearsTheNarcoticCapability)
{
    AUNarcotizar* narcotizar = Accion<AUNarcotizar>();
    ASSERT_NE(narcotizar, nullptr);
    int32_t datosNarcotico[2] = {1, 0};
    Bicho* narcotico = Lleva(TPB_NARCOTICOS, datosNarcotico);
    Bicho* botella = Lleva(TPB_BOTELLA, nullptr);
    Receptor* recBotella = new Receptor;
    botella->PonCompor(recBotella);
    ParametrosPersonaje antes;
    narcotizar->EntregaResultado(&antes);
    EXPECT_TRUE(antes.IsCapacidad(AUNarcotizar::CAPACIDAD_NARCOTICO));
    EXPECT_EQ(antes.dosisNarcotico, 1);

    Orden orden = OrdenDe(V_NARCOTIZA_DESDE_INVENTARIO);
    orden.Get<ParametrosDosBichos>()->bichoA = botella;
    orden.Get<ParametrosDosBichos>()->bichoB = narcotico;
    ASSERT_TRUE(narcotizar->ProcesaOrden(&orden));
    EXPECT_EQ(recBotella->eventos, (Eventos{AUNarcotizar::EVENTO_NARCOTIZADO}));
    EXPECT_FALSE(narcotizar->IsActiva());
    EXPECT_FALSE(EnAccion()) << "nothing keeps the character busy";
    EXPECT_FALSE(Llevado(narcotico));
    EXPECT_EQ(narcotico->GetVisible(), 0);
    ParametrosPersonaje despues;
    narcotizar->EntregaResultado(&despues);
    EXPECT_FALSE(despues.IsCapacidad(AUNarcotizar::CAPACIDAD_NARCOTICO));
    EXPECT_TRUE(despues.IsCapacidad(AUNarcotizar::CAPACIDAD_NARCOTIZAR));
    botella->PonCompor(nullptr);
}

// A throw into another scenario needs no turn and the bottle is still placed there, hidden and
// told of its flight; a stop before the mark throws at once.
TEST_F(CuerpoACuerpo, BottleThrowsIntoAnotherScenarioAndOnAStop)
{
    AUUsarBotella* usarBotella = Accion<AUUsarBotella>();
    ASSERT_NE(usarBotella, nullptr);
    struct Caso {
        const char* nombre;
        bool otroEscenario;
        bool parar;
    } casos[] = {
        {"into another scenario", true, false},
        {"stopped before the mark", false, true},
    };
    for (const Caso& c : casos) {
        Bicho* botella = Lleva(TPB_BOTELLA, nullptr);
        Receptor* recBotella = new Receptor;
        recBotella->fuente = comando;
        botella->PonCompor(recBotella);
        // Behind the commando, so that a throw in his own scenario would need a turn.
        const int32_t escena = c.otroEscenario ? fondo : exterior;
        Orden orden = OrdenPunto(V_PON_BOTELLA_EN_POSICION, escena, 2450.0f, 1300.0f);
        ASSERT_NE(orden.Get<ParametrosPunto>()->pos.poligono, nullptr) << c.nombre;
        compor->DetieneMovimiento();
        ASSERT_TRUE(usarBotella->ProcesaOrden(&orden)) << c.nombre;
        ASSERT_EQ(usarBotella->GetEstado(), AUUsarBotella::BOTELLA_LANZANDO) << c.nombre;
        EXPECT_EQ(compor->GetEstadoMovimiento() == GM_EN_CURSO, !c.otroEscenario) << c.nombre << ": the turn";
        if (c.parar) {
            Orden para = OrdenDe(V_DEJA_DE_IR);
            ASSERT_TRUE(usarBotella->ProcesaOrden(&para)) << c.nombre;
            EXPECT_FALSE(usarBotella->IsActiva()) << c.nombre;
        } else {
            for (int32_t i = 0; i < 100 && !usarBotella->IsLanzada() && usarBotella->IsActiva(); ++i) {
                Anima();
                usarBotella->Paso();
            }
        }
        // Put down (its own event), then thrown once.
        ASSERT_FALSE(recBotella->eventos.empty()) << c.nombre;
        EXPECT_EQ(recBotella->eventos.back(), AUUsarBotella::EVENTO_LANZADA) << c.nombre;
        EXPECT_EQ(std::count(recBotella->eventos.begin(), recBotella->eventos.end(), AUUsarBotella::EVENTO_LANZADA), 1)
            << c.nombre;
        EXPECT_EQ(recBotella->valores.back(), 1) << c.nombre;
        EXPECT_FALSE(Llevado(botella)) << c.nombre;
        EXPECT_EQ(botella->GetPoligono(), orden.Get<ParametrosPunto>()->pos.poligono) << c.nombre;
        EXPECT_EQ(botella->GetVisible(), 0) << c.nombre;
        usarBotella->Finaliza(FIN_PROPIO);
        botella->PonCompor(nullptr);
    }
}

// ---- Dazzling, questioning, knocking -----------------------------------------------------------------

// An enemy behind the commando: he turns first, and dazzles it (with the mirror's value) once the
// turn is done; without a mirror the turn is all.
TEST_F(CuerpoACuerpo, DazzleBehindTurnsFirst)
{
    AUDeslumbrar* deslumbrar = Accion<AUDeslumbrar>();
    ASSERT_NE(deslumbrar, nullptr);
    comando->SetPosicion(comando->GetPosicion(), comando->GetPoligono(), 0);  // facing east, b is west
    for (const bool conEspejo : {false, true}) {
        recB->eventos.clear();
        int32_t espejo = 7;
        if (conEspejo) Lleva(TPB_ESPEJO, &espejo);
        Orden orden = OrdenBicho(V_DESLUMBRA_BICHO, &b);
        ASSERT_TRUE(deslumbrar->ProcesaOrden(&orden));
        ASSERT_EQ(compor->GetEstadoMovimiento(), GM_EN_CURSO) << "turning";
        deslumbrar->Paso();
        EXPECT_TRUE(recB->eventos.empty());
        EXPECT_TRUE(deslumbrar->IsActiva());
        Llega(*deslumbrar);
        EXPECT_FALSE(deslumbrar->IsActiva());
        EXPECT_EQ(recB->eventos, conEspejo ? Eventos{AUDeslumbrar::EVENTO_DESLUMBRADO} : Eventos{});
        if (conEspejo) EXPECT_EQ(recB->valores.back(), 7);
    }
}

// The question identifier comes from "PREGUNTA" (empty: 0) and survives the end of a run: a
// second questioning asks the same question; an answer raises nothing without a mission logic.
TEST_F(CuerpoACuerpo, QuestionIdentifierIsReadAndKept)
{
    struct Caso {
        const char* texto;
        uint32_t pregunta;
    } casos[] = {
        {"[ .PREGUNTA PUEN ]", CodigoCuatro("PUEN")},
        {"[ .PREGUNTA \"\" ]", 0},
        {"[ ]", 0},
    };
    for (const Caso& c : casos) EXPECT_EQ(Propia<AUInterrogar>(c.texto)->GetPregunta(), c.pregunta) << c.texto;

    AUInterrogar* interrogar = Accion<AUInterrogar>();
    ASSERT_NE(interrogar, nullptr);
    EXPECT_FALSE(interrogar->IsActiva()) << "configured, never run";
    a.SetEstado(PALABRA_COMPOR_1, AUInterrogar::CLASE_INTERROGABLE | AUInterrogar::CLASE_DISPUESTO);
    Orden orden = OrdenBicho(V_INTERROGA_A_BICHO, &a);
    Orden pregunta = OrdenDe(V_PREGUNTA_A_BICHO);
    for (int32_t vez = 0; vez < 2; ++vez) {
        recA->eventos.clear();
        ASSERT_TRUE(interrogar->ProcesaOrden(&orden)) << vez;
        ASSERT_EQ(interrogar->GetEstado(), AUInterrogar::INTERROGAR_ACERCANDOSE) << vez;
        Llega(*interrogar);
        Llega(*interrogar);
        EXPECT_FALSE(interrogar->IsActiva()) << vez;
        EXPECT_EQ(compor->GetModo(), MODO_INTERROGANDO) << vez;
        ASSERT_TRUE(interrogar->ProcesaOrden(&pregunta)) << vez;
        EXPECT_EQ(recA->eventos, (Eventos{AUInterrogar::EVENTO_INTERROGADO, AUInterrogar::EVENTO_PREGUNTA})) << vez;
        EXPECT_EQ(uint32_t(recA->valores.back()), CodigoCuatro("PUEN")) << vez;
        compor->SetEnemigoInterrogado(nullptr);
    }

    // A creature that cannot be questioned: refused.
    a.SetEstado(PALABRA_COMPOR_1, 0);
    voces.voces.clear();
    ASSERT_TRUE(interrogar->ProcesaOrden(&orden));
    EXPECT_FALSE(interrogar->IsActiva());
    EXPECT_EQ(voces.voces, (std::vector<int32_t>{VOZ_RECHAZO}));
}

// The edge of the knockable wall nearest the point, and a knock point 15 units in front of it.
struct ParedGolpeable {
    TramoPoligono* tramo = nullptr;
    PosMundo punto;
};

ParedGolpeable BuscaPared(GeometriaEscenario* g)
{
    ParedGolpeable mejor;
    float mejorD = 1e30f;
    for (uint32_t i = 0; g != nullptr && i < g->numPoligonos; ++i) {
        PoligonoMapa& p = g->poligonos[i];
        for (uint16_t j = 0; p.tramos != nullptr && j < p.numTramos; ++j) {
            TramoPoligono& t = p.tramos[j];
            if ((t.flags & TRAMO_GOLPEABLE) == 0) continue;
            const float mx = (t.origen->x + t.destino->x) * 0.5f;
            const float my = (t.origen->y + t.destino->y) * 0.5f;
            const float d = (mx - 1470.0f) * (mx - 1470.0f) + (my - 900.0f) * (my - 900.0f);
            if (d >= mejorD || t.GetLongitud() < 20.0f) continue;
            const float l = t.GetLongitud();
            // The inside of the polygon is on the left of its edge.
            const float x = mx - t.dy / l * 15.0f;
            const float y = my + t.dx / l * 15.0f;
            PoligonoMapa* dentro = g->GetPoligonoEnPunto(x, y);
            if (dentro == nullptr || !dentro->IsTransitable()) continue;
            mejorD = d;
            mejor.tramo = &t;
            mejor.punto = {x, y, dentro->GetAlturaEn(x, y), dentro};
        }
    }
    return mejor;
}

// A loud knock against the wall side-steps first and sounds "PUFU" once at the "GOLPE" mark; a
// knock while lying has no animation and sounds once, on the next tick; a crouched knock, whose
// animation has no mark, sounds once however long it plays.
TEST_F(CuerpoACuerpo, WallKnocks)
{
    AUGolpearPared* golpear = Propia<AUGolpearPared>("[ ]").release();
    std::unique_ptr<AUGolpearPared> propio(golpear);
    GeometriaEscenario* g = comando->GetPoligono()->geometria;
    const ParedGolpeable pared = BuscaPared(g);
    ASSERT_NE(pared.tramo, nullptr) << "the demo's walls can be knocked on";
    Ruidos();

    MotorPared lateral;
    lateral.SetBicho(comando);
    comando->SetMotor(&lateral);
    Orden fuerte = OrdenDe(V_GOLPEA_FUERTE_PARED_DESDE_PARED);
    fuerte.Get<ParametrosPared>()->tramo = pared.tramo;
    fuerte.Get<ParametrosPared>()->pos = pared.punto;
    ASSERT_TRUE(golpear->ProcesaOrden(&fuerte));
    EXPECT_EQ(golpear->GetEstado(), AUGolpearPared::GOLPEAR_DESPLAZANDOSE);
    EXPECT_TRUE(lateral.Hizo("IrPegadoAPared 0"));
    golpear->Paso();
    EXPECT_EQ(golpear->GetEstado(), AUGolpearPared::GOLPEAR_DESPLAZANDOSE) << "side-stepping";
    lateral.estadoMotor = MOV_TERMINADO;
    golpear->Paso();
    ASSERT_EQ(golpear->GetEstado(), AUGolpearPared::GOLPEAR_GOLPEANDO);
    EXPECT_EQ(AnimacionPuesta(), ANIM_GOLPEAR_PARED_DESDE_PARED);
    std::vector<uint32_t> oidos;
    for (int32_t i = 0; i < 100 && golpear->IsActiva(); ++i) {
        Anima();
        golpear->Paso();
        for (uint32_t r : Ruidos()) oidos.push_back(r);
    }
    EXPECT_EQ(oidos, (std::vector<uint32_t>{CodigoCuatro("PUFU")}));
    comando->SetMotor(&motor);

    struct Caso {
        const char* nombre;
        int32_t postura;
        int32_t animacion;
    } casos[] = {
        {"lying", EL_TUMBADO, -1},
        {"crouched", EL_AGACHADO, ANIM_GOLPEAR_PARED_EN_TIERRA},
    };
    for (const Caso& c : casos) {
        comando->GetEstadoLogico()->SetEstado(c.postura, nullptr);
        Orden suave = OrdenDe(V_GOLPEA_PARED);
        suave.Get<ParametrosPared>()->tramo = pared.tramo;
        suave.Get<ParametrosPared>()->pos = pared.punto;
        ASSERT_TRUE(golpear->ProcesaOrden(&suave)) << c.nombre;
        ASSERT_EQ(golpear->GetEstado(), AUGolpearPared::GOLPEAR_ANDANDO) << c.nombre;
        Llega(*golpear);
        ASSERT_EQ(golpear->GetEstado(), AUGolpearPared::GOLPEAR_ENCARANDO) << c.nombre;
        EXPECT_EQ(compor->GetEstadoMovimiento(), GM_EN_CURSO) << c.nombre << ": turning to the wall";
        Llega(*golpear);
        ASSERT_EQ(golpear->GetEstado(), AUGolpearPared::GOLPEAR_GOLPEANDO) << c.nombre;
        EXPECT_TRUE(Ruidos().empty()) << c.nombre;
        if (c.animacion >= 0) EXPECT_EQ(AnimacionPuesta(), c.animacion) << c.nombre;
        oidos.clear();
        int32_t ticks = 0;
        for (; ticks < 100 && golpear->IsActiva(); ++ticks) {
            golpear->Paso();
            for (uint32_t r : Ruidos()) oidos.push_back(r);
            Anima();
        }
        EXPECT_EQ(oidos, (std::vector<uint32_t>{CodigoCuatro("PUNE")})) << c.nombre;
        if (c.animacion < 0)
            EXPECT_EQ(ticks, 1) << c.nombre;
        else
            EXPECT_GT(ticks, 2) << c.nombre;
    }
}

// ---- Saving ------------------------------------------------------------------------------------

// Each close action saves its running state and reads it back the same. A state out of its table,
// a cut block, or a victim the world no longer knows is refused: the action is left idle and bound
// to nobody.
TEST_F(CuerpoACuerpo, SavedCloseActionsReadBackAndDamageIsRefused)
{
    NombresCuerpo nombres;
    nombres.mundo = GetMundoGrabaCarga();
    MundoGrabaCarga* antes = nombres.mundo;
    PonMundoGrabaCarga(&nombres);
    auto guarda = [](AccionUsuario& a) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a.Serializa(d, f); });
    };
    auto carga = [](AccionUsuario& a, const std::vector<uint8_t>& b) {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a.Serializa(d, f); }, b);
    };
    nombres.nombres = {{"Comando", comando}, {"VictimaA", &a}, {"BotellaB", &b}};
    AccionUsuario base;
    ASSERT_EQ(base.Configura(nullptr), 0);
    ASSERT_EQ(base.Engancha(comando, compor), 0);
    const size_t inicio = guarda(base).size();

    int32_t dosis = 3;
    Lleva(TPB_JERINGUILLA, &dosis);
    int32_t datosNarcotico[2] = {3, 0};
    Lleva(TPB_NARCOTICOS, datosNarcotico);
    Bicho* botella = Lleva(TPB_BOTELLA, nullptr);
    nombres.nombres.push_back({botella->GetNombre(), botella});
    b.SetTipoCompor(TPB_BOTELLA, nullptr);  // b lies there as a bottle to drug
    a.PonEstado(PALABRA_CRIATURA, AccionCuerpoACuerpo::CRIATURA_ATONTADO);
    a.SetEstado(PALABRA_COMPOR_1, AUInterrogar::CLASE_INTERROGABLE);

    struct Caso {
        const char* que;
        std::function<std::unique_ptr<AccionUsuario>()> crea;
        Orden orden;
        int32_t estadoMalo;
        const char* victima;  // the name whose loss fails the load, when the action has one
    };
    const Caso casos[] = {
        {"neck", [] { return std::make_unique<AURomperCuello>(); }, OrdenBicho(V_ROMPE_CUELLO, &a), 8, "VictimaA"},
        {"stun", [] { return std::make_unique<AUAtontar>(); }, OrdenBicho(V_ATONTA, &a), 5, "VictimaA"},
        {"syringe", [] { return std::make_unique<AUUsarJeringuilla>(); }, OrdenBicho(V_USA_JERINGUILLA, &a), 5,
         "VictimaA"},
        {"gag", [] { return std::make_unique<AUAmordazar>(); }, OrdenBicho(V_AMORDAZA, &a), 4, "VictimaA"},
        {"drug", [] { return std::make_unique<AUNarcotizar>(); }, OrdenBicho(V_NARCOTIZA_A_BICHO, &b), 6, "BotellaB"},
        {"bottle", [] { return std::make_unique<AUUsarBotella>(); },
         OrdenPunto(V_PON_BOTELLA_EN_POSICION, exterior, 1500.0f, 950.0f), 3, nullptr},
        {"dazzle", [] { return std::make_unique<AUDeslumbrar>(); }, OrdenBicho(V_DESLUMBRA_BICHO, &a), 2, "VictimaA"},
        {"question", [] { return std::make_unique<AUInterrogar>(); }, OrdenBicho(V_INTERROGA_A_BICHO, &a), 4,
         "VictimaA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::unique_ptr<AccionUsuario> accion = c.crea();
        ASSERT_EQ(accion->Configura(nullptr), 0);
        ASSERT_EQ(accion->Engancha(comando, compor), 0);
        ASSERT_TRUE(accion->ProcesaOrden(&c.orden));
        ASSERT_TRUE(accion->IsActiva());
        const std::vector<uint8_t> bytes = guarda(*accion);
        ASSERT_GE(bytes.size(), inicio + 4);
        std::unique_ptr<AccionUsuario> leida = c.crea();
        ASSERT_EQ(carga(*leida, bytes), 0);
        EXPECT_TRUE(leida->IsActiva());
        EXPECT_EQ(guarda(*leida), bytes);
        for (const int32_t malo : {c.estadoMalo, -1}) {
            std::vector<uint8_t> mala = bytes;
            std::memcpy(&mala[inicio], &malo, 4);
            std::unique_ptr<AccionUsuario> rota = c.crea();
            EXPECT_EQ(carga(*rota, mala), 1) << malo;
            EXPECT_FALSE(rota->IsActiva()) << malo;
            EXPECT_EQ(rota->GetBicho(), nullptr) << malo;
        }
        std::unique_ptr<AccionUsuario> cortada = c.crea();
        EXPECT_EQ(carga(*cortada, std::vector<uint8_t>(bytes.begin(), bytes.end() - 1)), 1);
        EXPECT_FALSE(cortada->IsActiva());
        if (c.victima != nullptr) {
            const auto guardados = nombres.nombres;
            std::erase_if(nombres.nombres, [&](const auto& n) { return n.first == c.victima; });
            std::unique_ptr<AccionUsuario> huerfana = c.crea();
            EXPECT_EQ(carga(*huerfana, bytes), 1) << "the victim is gone";
            EXPECT_FALSE(huerfana->IsActiva());
            EXPECT_EQ(huerfana->GetBicho(), nullptr);
            nombres.nombres = guardados;
        }
        accion->Finaliza(FIN_PROPIO);
    }
    b.SetTipoCompor(0, nullptr);
    PonMundoGrabaCarga(antes);
}

}  // namespace
