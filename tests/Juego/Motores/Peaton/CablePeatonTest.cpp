// Hanging from cables: taking hold, moving hand over hand at 2 units a tick, turning round at 10
// degrees a tick, the clamp onto the cable, linked cables, the pad, letting go over floor, over a
// gap (the landing places beside the cable) and over deep water, and the wounded fall.
//
// The ground is a 3 by 3 grid of 100-unit boxes; the middle row runs along x at y 100..200, and
// the cable hangs over it at height 150 from x 20 to x 280. Each test says which boxes are
// walkable and which are deep water.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Personajes/CarasPersonajes.h"
#include "base/AngulosBinarios.h"
#include "PeatonEnSala.h"

namespace {

constexpr float ALTURA_CABLE = 150.0f;
constexpr uint32_t GRADO = 11930464u;

class CablePeaton : public prueba::PeatonEnSala, public ServiciosCable {
protected:
    void SetUp() override
    {
        prueba::ConAnimador::SetUp();
        demo::MallaSector malla;
        for (int32_t j = 0; j < 3; ++j)
            for (int32_t i = 0; i < 3; ++i)
                prueba::Caja(malla, 100.0f * static_cast<float>(i), 100.0f * static_cast<float>(j),
                             100.0f * static_cast<float>(i + 1), 100.0f * static_cast<float>(j + 1), 0.0f);
        lista = prueba::CargaEscena(malla.Termina("CABLES", {}));
        ASSERT_TRUE(lista);
        for (int32_t k = 0; k < 9; ++k) casillas[k] = &prueba::Poligono(*lista->GetGeometria(0), k);
        sala = Casilla(0, 1);
        PonServiciosCable(this);
        Tiende(cable, {{20.0f, 150.0f, ALTURA_CABLE}, {280.0f, 150.0f, ALTURA_CABLE}});
        bichoCable.SetNombre("Cable");
        bichoCable.SetPoligono(Casilla(0, 1));
        bichoCable.PonPosicion({20.0f, 150.0f, 0.0f});
    }
    void TearDown() override
    {
        PonServiciosCable(nullptr);
        prueba::PeatonEnSala::TearDown();
    }
    // The box at column i (x) and row j (y).
    PoligonoMapa* Casilla(int32_t i, int32_t j) { return casillas[3 * j + i]; }
    void NoPisable(PoligonoMapa* p) { p->flags &= ~POLIGONO_TRANSITABLE; }
    void Agua(PoligonoMapa* p) { p->tipoTerreno = TERRENO_AGUA; }

    static void Tiende(Cable& c, const std::vector<Vector3D>& puntos)
    {
        c.nodos.clear();
        for (const Vector3D& p : puntos) {
            NodoCable n;
            n.x = p.x;
            n.y = p.y;
            n.z = p.z;
            const NodoCable& a = c.nodos.empty() ? n : c.nodos.front();
            n.distancia = (p.x - a.x) * (p.x - a.x) + (p.y - a.y) * (p.y - a.y);
            c.nodos.push_back(n);
        }
        for (size_t i = 0; i + 1 < c.nodos.size(); ++i)
            c.nodos[i].longitud = std::hypot(c.nodos[i + 1].x - c.nodos[i].x, c.nodos[i + 1].y - c.nodos[i].y);
        c.numNodos = static_cast<int32_t>(c.nodos.size());
        c.configurado = 1;
    }

    bool PuedeColgarse(Bicho*) override { return true; }
    Cable* GetCableDe(Bicho* b) override
    {
        if (b == &bichoCable) return &cable;
        Motor* m = b != nullptr ? b->GetMotor() : nullptr;
        return m != nullptr ? m->GetCableActual() : nullptr;
    }

    // The soldier standing under the cable at x, facing +x, then hanging from it, still.
    void Cuelga(float x)
    {
        cable.QuitaBicho(&yo);
        otro.QuitaBicho(&yo);
        Prepara({"COLGARSE_BARRA", "PARAR_EN_BARRA", "SALTO_BARANDA_T3", "SALTO_BARANDA_T4", "CAIDA_GRANDE",
                 "CAER_BARRA_DE_CABEZA", "CAIDA_DE_CABEZA", "CABLE_CAERSE_HERIDO_T1", "CABLE_CAERSE_HERIDO_T2",
                 "CABLE_CAERSE_HERIDO_T3", "EXPLOSION_0"},
                x);
        PoligonoMapa* p = Casilla(static_cast<int32_t>(x / 100.0f), 1);
        yo.SetPoligono(p);
        yo.PonPosicion({x, 150.0f, 0.0f});
        yo.SetMotor(&motor);
        motor.CuelgaDeBarra2(&bichoCable);
        ASSERT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
        Anda();
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_BARRA_QUIETO);
        ASSERT_EQ(motor.GetActividad(), ACT_BARRA);
    }
    std::vector<int32_t> Anda(int32_t maximo = 400)
    {
        std::vector<int32_t> estados{motor.GetEstadoPeaton()};
        for (int32_t i = 0; i < maximo && motor.GetEstadoMotor() == MOV_EN_CURSO; ++i) {
            motor.InicioTick();
            if (estados.back() != motor.GetEstadoPeaton()) estados.push_back(motor.GetEstadoPeaton());
        }
        return estados;
    }
    void HastaSalirDe(const std::vector<int32_t>& de, int32_t maximo = 400)
    {
        for (int32_t i = 0; i < maximo; ++i) {
            bool dentro = false;
            for (int32_t e : de) dentro = dentro || motor.GetEstadoPeaton() == e;
            if (!dentro) return;
            motor.InicioTick();
        }
    }

    PoligonoMapa* casillas[9] = {};
    Bicho bichoCable;
    Cable cable, otro;
};

// Taking hold from the ground registers the character on the cable, hanging below it.
TEST_F(CablePeaton, TakingHoldFromTheGroundHangsBelowTheCable)
{
    Cuelga(50.0f);
    EXPECT_EQ(cable.GetBichos(), std::vector<Bicho*>{&yo});
    EXPECT_EQ(motor.GetCableActual(), &cable);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_PASANDO_CABLE);
}

// Toward the end it faces: 2 units a tick, stopped within 2 units of the end; a cable linked at
// that end takes the character on without stopping, facing along the new cable.
TEST_F(CablePeaton, MovingAlongGoes2UnitsATickAndOnToALinkedCable)
{
    Cuelga(50.0f);
    const Vector3D fin{280.0f, 150.0f, 0.0f};
    ASSERT_TRUE(motor.CableIrA(&fin));
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_BARRA_HACIA_EXTREMO);
    for (int32_t i = 1; i <= 5; ++i) {
        motor.InicioTick();
        EXPECT_NEAR(yo.GetPosicion().x, 50.0f + 2.0f * static_cast<float>(i), 1e-3f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().y, 150.0f);
    }
    Anda();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_BARRA_QUIETO);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_GE(yo.GetPosicion().x, 278.0f - 1e-3f);
    EXPECT_EQ(motor.GetAnimacionActual(), ANIM_PARAR_EN_BARRA);

    // Linked: the second cable goes from (280, 150) up to (280, 290), reached by its first node.
    Cuelga(50.0f);
    Tiende(otro, {{280.0f, 150.0f, ALTURA_CABLE}, {280.0f, 290.0f, ALTURA_CABLE}});
    cable.cableFin = &otro;
    cable.finUnidoPorPrimero = 1;
    ASSERT_TRUE(motor.CableIrA(&fin));
    for (int32_t i = 0; i < 400 && motor.GetCableActual() == &cable; ++i) motor.InicioTick();
    EXPECT_EQ(motor.GetCableActual(), &otro);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_BARRA_HACIA_EXTREMO) << "no stop at the joint";
    EXPECT_EQ(otro.GetBichos(), std::vector<Bicho*>{&yo});
    EXPECT_TRUE(cable.GetBichos().empty());
    EXPECT_LE(DiferenciaAngulos(yo.GetAngulo(), 0x40000000u), 2u) << "facing the new cable's last node";
    motor.InicioTick();
    EXPECT_NEAR(yo.GetPosicion().y, 152.0f, 1e-3f);
    cable.cableFin = nullptr;
}

// A point behind the character turns it round at 10 degrees a tick (18 ticks) before it moves;
// a stop asked for during the turn waits for the turn's end.
TEST_F(CablePeaton, TurningRoundTakes18TicksAndDefersAStop)
{
    Cuelga(150.0f);
    const Vector3D inicio{20.0f, 150.0f, 0.0f};
    ASSERT_TRUE(motor.CableIrA(&inicio));
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_BARRA_GIRANDO);
    EXPECT_EQ(motor.GetVelocidadGiro(), 119304647u) << "10 degrees a tick";
    int32_t ticks = 0;
    while (motor.GetEstadoPeaton() == EP_BARRA_GIRANDO && ticks < 40) {
        motor.InicioTick();
        ++ticks;
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 150.0f) << "no move while turning";
    }
    EXPECT_EQ(ticks, 18);
    EXPECT_LE(DiferenciaAngulos(yo.GetAngulo(), 0x80000000u), GRADO);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_BARRA_HACIA_EXTREMO);

    Cuelga(150.0f);
    ASSERT_TRUE(motor.CableIrA(&inicio));
    motor.InicioTick();
    motor.FinalizaMovimientoSiPuede();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_BARRA_GIRANDO) << "the stop waits";
    Anda();
    EXPECT_LE(DiferenciaAngulos(yo.GetAngulo(), 0x80000000u), GRADO);
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 150.0f);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
}

// The target is clamped onto the first-to-last line: off the cable to its nearest point, beyond
// an end to that end; a target where the character hangs stops it at once.
TEST_F(CablePeaton, TargetsAreClampedOntoTheCable)
{
    struct Caso {
        const char* que;
        Vector3D punto;
        float x;
    } const casos[] = {
        {"off the cable", {120.0f, 40.0f, 0.0f}, 120.0f},
        {"beyond the last end", {400.0f, 150.0f, 0.0f}, 280.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Cuelga(50.0f);
        ASSERT_TRUE(motor.CableIrA2(&c.punto));
        Anda();
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_BARRA_QUIETO);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, c.x);
        EXPECT_FLOAT_EQ(yo.GetPosicion().y, 150.0f);
    }
    Cuelga(50.0f);
    const Vector3D aqui = yo.GetPosicion();
    ASSERT_TRUE(motor.CableIrA2(&aqui));
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_BARRA_QUIETO);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
}

// On a sagging two-node cable the character hangs lowest at mid-span, (sag + load) / 2 below the
// straight line, the load counting only while someone is on the cable.
TEST_F(CablePeaton, MidSpanHangsHalfTheSagAndLoadLower)
{
    cable.elasticidad = 30.0f;
    cable.flecha = 10.0f;
    Cuelga(100.0f);
    const Vector3D medio{150.0f, 150.0f, 0.0f};
    ASSERT_TRUE(motor.CableIrA2(&medio));
    Anda();
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 150.0f);
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, ALTURA_CABLE - (30.0f + 10.0f) / 2.0f - motor.GetAlturaNormal());
    EXPECT_FLOAT_EQ(motor.AlturaColgadoCable(medio), ALTURA_CABLE - (30.0f + 10.0f) / 2.0f - motor.GetAlturaNormal());
    cable.QuitaBicho(&yo);
    EXPECT_FLOAT_EQ(motor.AlturaColgadoCable(medio), ALTURA_CABLE - 30.0f / 2.0f - motor.GetAlturaNormal());
}

// Letting go over floor lands on the same polygon, below the character; the drop ends with the
// landing animation.
TEST_F(CablePeaton, ADropOverFloorLandsOnTheSamePolygon)
{
    Cuelga(50.0f);
    PoligonoMapa* debajo = yo.GetPoligono();
    EXPECT_TRUE(motor.IsEnCableSobreTransitable());
    motor.SueltaCable(0);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_CAYENDO_DE_PALO);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_CAYENDO);
    EXPECT_TRUE(cable.GetBichos().empty());
    EXPECT_EQ(motor.GetCableActual(), nullptr);
    HastaSalirDe({EP_CAYENDO_DE_PALO});
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_ATERRIZANDO);
    EXPECT_EQ(yo.GetPoligono(), debajo);
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 50.0f);
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, 0.0f);
    EXPECT_TRUE(motor.GetAnimacionActual() == ANIM_CAIDA_GRANDE || motor.GetAnimacionActual() == ANIM_SALTO_BARANDA_T4);
}

// The landing animation of a drop: a fall that hurts (every fall of an ally) lands with the big
// landing; any other with the short one, started a tick before touch-down when the fall does not
// hurt. An ally already out of action takes no hit, but its fall still counts as hurting.
TEST_F(CablePeaton, ADropLandsBigOrShortByWhetherTheFallHurts)
{
    struct Caso {
        const char* que;
        int32_t bando;
        uint32_t entidad;
        int32_t animacion;
        bool antes;  // the short landing started while still falling
    } const casos[] = {
        {"a neutral soldier", BANDO_NEUTRAL, 0, ANIM_SALTO_BARANDA_T4, true},
        {"an enemy soldier", BANDO_ALEMAN, 0, ANIM_SALTO_BARANDA_T4, true},
        {"an ally", BANDO_ALIADO, 0, ANIM_CAIDA_GRANDE, false},
        {"an ally out of action", BANDO_ALIADO, 0x20, ANIM_SALTO_BARANDA_T4, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Cuelga(50.0f);
        yo.SetBando(c.bando);
        yo.SetEstado(PALABRA_ENTIDAD, c.entidad);
        motor.SueltaCable(0);
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_CAYENDO_DE_PALO);
        bool antes = false;
        for (int32_t i = 0; i < 100 && motor.GetEstadoPeaton() == EP_CAYENDO_DE_PALO; ++i) {
            antes = antes || motor.GetAnimacionActual() == ANIM_SALTO_BARANDA_T4;
            motor.InicioTick();
        }
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_ATERRIZANDO);
        EXPECT_EQ(motor.GetAnimacionActual(), c.animacion);
        EXPECT_EQ(antes, c.antes);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, 0.0f);
        yo.SetEstado(PALABRA_ENTIDAD, 0);
        yo.SetBando(BANDO_NEUTRAL);
    }
}

// Over a gap the landing is looked for 80 units to the left of the cable, then right, forward
// and back; the first walkable one wins. None: the character stays hanging.
TEST_F(CablePeaton, ADropOverAGapLandsBesideTheCable)
{
    struct Caso {
        const char* que;
        int32_t i, j;  // the only walkable box besides the middle row's ends
        float x, y;  // where the landing tries end, before being pulled inward
    } const casos[] = {
        {"left", 1, 2, 150.0f, 230.0f},
        {"right", 1, 0, 150.0f, 70.0f},
        {"forward", 2, 1, 230.0f, 150.0f},
        {"back", 0, 1, 70.0f, 150.0f},
    };
    const auto todas = [&](bool pisable) {
        for (PoligonoMapa* p : casillas)
            p->flags = pisable ? (p->flags | POLIGONO_TRANSITABLE) : (p->flags & ~POLIGONO_TRANSITABLE);
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        todas(true);
        Cuelga(150.0f);
        todas(false);
        Casilla(c.i, c.j)->flags |= POLIGONO_TRANSITABLE;
        motor.SueltaCable(0);
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_CAYENDO_DE_PALO);
        HastaSalirDe({EP_CAYENDO_DE_PALO});
        EXPECT_EQ(yo.GetPoligono(), Casilla(c.i, c.j));
        EXPECT_NEAR(yo.GetPosicion().x, c.x, 5.0f);
        EXPECT_NEAR(yo.GetPosicion().y, c.y, 5.0f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, 0.0f);
    }
    todas(true);
    Cuelga(150.0f);
    todas(false);
    motor.SueltaCable(0);
    EXPECT_EQ(motor.GetActividad(), ACT_BARRA) << "no landing place: still hanging";
    EXPECT_EQ(cable.GetBichos(), std::vector<Bicho*>{&yo});
}

// A drop onto a creature standing below: put beside it when there is room; with no room the
// character takes its hit and still comes down to the floor, never left standing in the air.
TEST_F(CablePeaton, ADropOntoACreatureEndsBesideItOrOnTheFloor)
{
    struct Caso {
        const char* que;
        float radio;  // of the creature standing below
        int32_t estado;
    } const casos[] = {
        {"room beside", 12.0f, EP_FINALIZANDO},
        {"no room", 60.0f, EP_ATERRIZANDO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        for (PoligonoMapa* p : casillas) p->flags &= ~POLIGONO_TRANSITABLE;
        PoligonoMapa* medio = Casilla(1, 1);
        medio->flags |= POLIGONO_TRANSITABLE;
        Cuelga(150.0f);
        yo.SetTipoColision(5);
        Bicho debajo;
        auto* v = new VolumenColision;
        v->SetCilindro(44.0f, c.radio);
        debajo.SetVolumenColision(v);
        debajo.SetTipoColision(1);
        debajo.SetPoligono(medio);
        debajo.PonPosicion({150.0f, 150.0f, 0.0f});
        medio->ocupantes.Libera();
        medio->ocupantes.Inicializa(4, 4);
        medio->flags |= POLIGONO_HAY_BICHOS_ESQUIVAR;
        const int32_t i = medio->ocupantes.Anade(1);
        medio->ocupantes[i] = std::make_unique<ReferenciaSolido>();
        medio->ocupantes[i]->SetBicho(&debajo);
        motor.SueltaCable(0);
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_CAYENDO_DE_PALO);
        HastaSalirDe({EP_CAYENDO_DE_PALO});
        EXPECT_EQ(motor.GetEstadoPeaton(), c.estado);
        EXPECT_EQ(motor.GetActividad(), c.estado == EP_FINALIZANDO ? ACT_LIBRE : ACT_AIRE);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, 0.0f) << "on the floor";
        if (c.estado == EP_FINALIZANDO)
            EXPECT_GT(std::hypot(yo.GetPosicion().x - 150.0f, yo.GetPosicion().y - 150.0f), c.radio);
        medio->ocupantes.Libera();
        medio->flags &= ~POLIGONO_HAY_BICHOS_ESQUIVAR;
    }
}

// Over deep water the character dives head first; made helpless over deep water it falls wounded
// and floats dead.
TEST_F(CablePeaton, DeepWaterTakesAHeadFirstDiveOrTheDeadFloat)
{
    Agua(Casilla(2, 1));
    Cuelga(250.0f);
    motor.SueltaCable(0);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_CAYENDO_DE_BARRA);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_SALTANDO);
    EXPECT_EQ(motor.GetAnimacionActual(), ANIM_CAER_BARRA_DE_CABEZA);
    HastaSalirDe({EP_CAYENDO_DE_BARRA});
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_CAYENDO_DE_CABEZA);
    EXPECT_EQ(motor.GetAnimacionActual(), ANIM_CAIDA_DE_CABEZA);
    HastaSalirDe({EP_CAYENDO_DE_CABEZA});
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, 0.0f) << "down in the water";
    EXPECT_EQ(yo.GetPoligono(), Casilla(2, 1));

    Cuelga(250.0f);
    motor.CaeIndefenso();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_CAE_HERIDO_CABLE_T1);
    EXPECT_TRUE(cable.GetBichos().empty());
    HastaSalirDe({EP_CAE_HERIDO_CABLE_T1, EP_CAE_HERIDO_CABLE_T2});
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_MUERTO_AGUA);
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, 0.0f);
}

// The pad: input along the faced end moves 2 units a tick; a tick without input stops the
// character on the cable; pushing more than 90 degrees away turns it about and stops it.
TEST_F(CablePeaton, ThePadMovesTurnsAboutAndStops)
{
    Cuelga(150.0f);
    motor.PadEnCable(10 * GRADO, 5.0f, false);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_PAD_BARRA);
    motor.InicioTick();
    EXPECT_NEAR(yo.GetPosicion().x, 152.0f, 1e-3f);
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_BARRA_QUIETO) << "no input, stopped";
    EXPECT_NEAR(yo.GetPosicion().x, 152.0f, 1e-3f);

    motor.PadEnCable(0x80000000u, 5.0f, false);
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_PAD_BARRA_GIRANDO);
    EXPECT_EQ(motor.IsHaciaPrimerNodo(), 1);
    HastaSalirDe({EP_PAD_BARRA_GIRANDO});
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_BARRA_QUIETO);
    EXPECT_EQ(yo.GetAngulo(), 0x80000000u);
    EXPECT_NEAR(yo.GetPosicion().x, 152.0f, 1e-3f);
}

// ---- Poles ---------------------------------------------------------------------------------------

// A pole 200 high in the middle box at (150, 150), facing +x: one climbs it from 18 units behind.
class PostePeaton : public CablePeaton {
protected:
    void SetUp() override
    {
        CablePeaton::SetUp();
        auto* c = new ComporPoste;
        c->altura = 200.0f;
        c->posicionOclusor = {160.0f, 150.0f, 0.0f};
        poste.PonCompor(c);
        poste.PonTipoCompor(TIPO_COMPOR_POSTE);
        poste.SetNombre("Poste");
        poste.SetPoligono(Casilla(1, 1));
        poste.PonPosicion({150.0f, 150.0f, 0.0f});
        poste.SetAngulo(0);
    }
    // The soldier standing at (x, y) facing +x.
    void DePie(float x, float y)
    {
        Prepara({"EMPIEZA_SUBIR_PALO", "TERMINA_BAJAR_PALO", "SALTO_BARANDA_T3", "SALTO_BARANDA_T4", "EXPLOSION_0",
                 "SAL_PALO_POR_ARRIBA"},
                x);
        yo.SetPoligono(Casilla(static_cast<int32_t>(x / 100.0f), static_cast<int32_t>(y / 100.0f)));
        yo.PonPosicion({x, y, 0.0f});
        yo.SetMotor(&motor);
    }
    Bicho poste;
    InteraccionPersonajes interaccionPoste;
};

// Facing the pole within a degree the climb starts in the same call; otherwise the character turns
// first. Either way it is put on the standing point and ends still on the pole, 20 below the top
// less its height (the pole carries no cable).
TEST_F(PostePeaton, ClimbingStartsAtOnceWhenFacingAndStopsBelowTheTop)
{
    struct Caso {
        const char* que;
        float x, y;
        uint32_t angulo;  // the soldier's heading; the pole lies at heading 0 from (100, 150)
        int32_t estado;
    } const casos[] = {
        {"facing", 100.0f, 150.0f, 0, EP_PALO_EMPEZANDO},
        {"within a degree left", 100.0f, 150.0f, GRADO - 1000u, EP_PALO_EMPEZANDO},
        {"within a degree right", 100.0f, 150.0f, 0u - (GRADO - 1000u), EP_PALO_EMPEZANDO},
        {"just over a degree off", 100.0f, 150.0f, GRADO + 1000u, EP_PALO_GIRANDO},
        {"side on", 132.0f, 110.0f, 0, EP_PALO_GIRANDO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        DePie(c.x, c.y);
        yo.SetAngulo(c.angulo);
        ASSERT_EQ(motor.AgarraPoste(&poste, 1), &poste);
        EXPECT_EQ(motor.GetEstadoPeaton(), c.estado);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 132.0f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().y, 150.0f);
        Anda();
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_PALO_QUIETO);
        EXPECT_EQ(motor.GetActividad(), ACT_PALO);
        // Facing the pole as seen from where the character stood.
        const auto haciaPoste = static_cast<uint32_t>(AnguloDeVector(150.0f - c.x, 150.0f - c.y));
        EXPECT_LE(DiferenciaAngulos(yo.GetAngulo(), haciaPoste), GRADO);
        ASSERT_TRUE(motor.SalDePaloPorArriba(1));
        Anda();
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_PALO_QUIETO);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, 200.0f - 44.0f - 20.0f);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_TREPANDO);
    }
}

// A pole carrying a cable at its top, climbed with the use-cable flag: the climb goes on up to where
// the hands reach the cable and over onto it, hanging there facing the cable's end nearer the pole,
// whichever way the cable's nodes run. Interrupted during the pass over, the character is put on
// the cable at once. Without the flag the climb stays on the pole below its top.
TEST_F(PostePeaton, ClimbingWithTheCableEndsHangingFacingTheNearerNode)
{
    struct Caso {
        const char* que;
        bool poleFirst;  // the cable's first node at the pole
        int32_t usaCable;
        bool interrumpe;
    } const casos[] = {
        {"first node at the pole", true, 1, false},
        {"last node at the pole", false, 1, false},
        {"interrupted passing over", true, 1, true},
        {"without the flag", true, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const Vector3D enPoste{150.0f, 150.0f, 200.0f}, lejos{280.0f, 150.0f, 200.0f};
        Tiende(otro, c.poleFirst ? std::vector<Vector3D>{enPoste, lejos} : std::vector<Vector3D>{lejos, enPoste});
        GetComporPoste(&poste)->cable = &otro;
        DePie(190.0f, 150.0f);
        yo.SetAngulo(0x80000000u);
        ASSERT_EQ(motor.AgarraPoste(&poste, 1), &poste);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 168.0f) << "on the cable's line, 18 from the pole";
        Anda();
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_PALO_QUIETO);
        ASSERT_TRUE(motor.SalDePaloPorArriba(c.usaCable));
        HastaSalirDe({EP_PALO_MOVIENDO});
        if (c.usaCable == 0) {
            EXPECT_EQ(motor.GetEstadoPeaton(), EP_PALO_QUIETO);
            EXPECT_FLOAT_EQ(yo.GetPosicion().z, 200.0f - 44.0f - 20.0f);
            EXPECT_TRUE(otro.GetBichos().empty());
            continue;
        }
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_PALO_A_BARRA);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_PASANDO_CABLE);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, 200.0f - motor.GetAlturaNormal()) << "the hands at the cable";
        const Vector3D fin{280.0f, 150.0f, 0.0f};
        if (c.interrumpe) {
            ASSERT_TRUE(motor.CableIrA(&fin));
            EXPECT_EQ(motor.GetActividad(), ACT_BARRA);
            EXPECT_EQ(otro.GetBichos(), std::vector<Bicho*>{&yo});
            EXPECT_EQ(motor.GetEstadoPeaton(), EP_BARRA_GIRANDO) << "faces the pole, turns round for the far end";
            otro.QuitaBicho(&yo);
            continue;
        }
        Anda();
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_BARRA_QUIETO_2);
        EXPECT_EQ(motor.GetActividad(), ACT_BARRA);
        EXPECT_EQ(motor.GetCable(), &otro);
        EXPECT_EQ(otro.GetBichos(), std::vector<Bicho*>{&yo});
        EXPECT_LE(DiferenciaAngulos(yo.GetAngulo(), 0x80000000u), GRADO) << "toward the node at the pole";
        EXPECT_EQ(motor.IsHaciaPrimerNodo(), c.poleFirst ? 1 : 0);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 168.0f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, 200.0f - motor.GetAlturaNormal());
        EXPECT_EQ(interaccionPoste.GetPosteMotor(&yo), nullptr) << "no longer on the pole";
        otro.QuitaBicho(&yo);
    }
}

// A cable's own post: the character turns to face it, climbs it and goes over onto the cable facing
// its farther end; a character without a cylinder volume is refused.
TEST_F(CablePeaton, ClimbingACablesPostGoesOverOntoTheCable)
{
    Prepara({"EMPIEZA_SUBIR_PALO", "SAL_PALO_POR_ARRIBA"}, 60.0f);
    yo.SetPoligono(Casilla(0, 1));
    yo.PonPosicion({60.0f, 150.0f, 0.0f});
    yo.SetMotor(&motor);
    ASSERT_TRUE(motor.SubeAPalo(&bichoCable));
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_POSTE_CABLE_GIRANDO) << "the post is behind";
    // Settling on the post before the climb already reports the motor done: follow the states.
    std::vector<int32_t> estados{motor.GetEstadoPeaton()};
    for (int32_t i = 0; i < 400 && estados.back() != EP_BARRA_QUIETO_2; ++i) {
        motor.InicioTick();
        if (estados.back() != motor.GetEstadoPeaton()) estados.push_back(motor.GetEstadoPeaton());
    }
    EXPECT_EQ(estados, (std::vector<int32_t>{EP_POSTE_CABLE_GIRANDO, EP_POSTE_CABLE_EMPEZANDO, EP_POSTE_CABLE_SUBIENDO,
                                             EP_PALO_A_BARRA, EP_BARRA_QUIETO_2}));
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(cable.GetBichos(), std::vector<Bicho*>{&yo});
    EXPECT_EQ(motor.IsHaciaPrimerNodo(), 0);
    EXPECT_LE(DiferenciaAngulos(yo.GetAngulo(), 0u), GRADO) << "toward the far end";
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 60.0f);
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, ALTURA_CABLE - motor.GetAlturaNormal());
    cable.QuitaBicho(&yo);

    Prepara({"EMPIEZA_SUBIR_PALO"}, 60.0f);
    yo.SetPoligono(Casilla(0, 1));
    yo.PonPosicion({60.0f, 150.0f, 0.0f});
    yo.SetVolumenColision(nullptr);
    EXPECT_FALSE(motor.SubeAPalo(&bichoCable));
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
}

// Any operation during "EMPIEZA_SUBIR_PALO" leaves the character still on the pole before it starts.
TEST_F(PostePeaton, AnInterruptedStartLeavesTheCharacterOnThePole)
{
    DePie(100.0f, 150.0f);
    ASSERT_EQ(motor.AgarraPoste(&poste, 0), &poste);
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_PALO_EMPEZANDO);
    ASSERT_TRUE(motor.SalDePaloPorArriba(0));
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_PALO_MOVIENDO) << "settled, then climbing";
    EXPECT_EQ(motor.GetActividad(), ACT_PALO);
    motor.InicioTick();
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, 2.0f);
}

// Climbing down from above floor that cannot be walked first goes back over the foot of the climb;
// at the foot the character steps off and walks again.
TEST_F(PostePeaton, ClimbingDownReturnsOverTheFootAndStepsOff)
{
    DePie(90.0f, 150.0f);
    ASSERT_EQ(motor.AgarraPoste(&poste, 0), &poste);
    Anda();
    ASSERT_TRUE(motor.SalDePaloPorArriba(0));
    for (int32_t i = 0; i < 10; ++i) motor.InicioTick();
    const float alto = yo.GetPosicion().z;
    ASSERT_GT(alto, 0.0f);
    InteraccionPersonajes interaccion;
    EXPECT_EQ(interaccion.GetPosteMotor(&yo), &poste) << "the game sees the pole climbed";
    motor.Para();
    Casilla(1, 1)->flags &= ~POLIGONO_TRANSITABLE;
    motor.BajaPalo();
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 90.0f) << "over the foot of the climb";
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, alto);
    EXPECT_EQ(yo.GetPoligono(), Casilla(0, 1));
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_PALO_MOVIENDO);
    Anda();
    EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
    EXPECT_TRUE(motor.GetEstadoPeaton() == EP_FINALIZANDO || motor.GetEstadoPeaton() == EP_NORMAL);
    EXPECT_TRUE(motor.IsMovimientoLibre());
    EXPECT_EQ(interaccion.GetPosteMotor(&yo), nullptr);
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, 0.0f);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
    Casilla(1, 1)->flags |= POLIGONO_TRANSITABLE;
}

// Made helpless up the pole the character falls wounded in three phases and ends dead on the floor.
TEST_F(PostePeaton, HelplessOnThePoleFallsWoundedToTheFloor)
{
    DePie(100.0f, 150.0f);
    ASSERT_EQ(motor.AgarraPoste(&poste, 0), &poste);
    Anda();
    ASSERT_TRUE(motor.SalDePaloPorArriba(0));
    Anda();
    ASSERT_GT(yo.GetPosicion().z, 100.0f);
    motor.CaeIndefenso();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_CAE_HERIDO_POSTE_T1);
    EXPECT_TRUE(motor.IsInmovilizado());
    EXPECT_EQ(yo.GetEstadoFisico(), FST_CAYENDO);
    std::vector<int32_t> fases{motor.GetEstadoPeaton()};
    for (int32_t i = 0; i < 400 && motor.GetEstadoPeaton() != EP_MUERTO; ++i) {
        motor.InicioTick();
        if (fases.back() != motor.GetEstadoPeaton()) fases.push_back(motor.GetEstadoPeaton());
    }
    EXPECT_EQ(fases, (std::vector<int32_t>{EP_CAE_HERIDO_POSTE_T1, EP_CAE_HERIDO_POSTE_T2, EP_CAE_HERIDO_POSTE_T3,
                                           EP_MUERTO}));
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, 0.0f);
}

}  // namespace
