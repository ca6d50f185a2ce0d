// End to end over the demo map north and south of the wooden fence, with the game's own motor and
// the orders through the mission's dispatcher: the commando, on the grass between the fence and
// the house south of it, vaults the fence northward, walks up the ramp of the rock by the river,
// climbs its ledge onto the top, runs from there to the grass of the river's bank below, jumping
// down the cliff at its edge (a landing from that height is heard), vaults the fence back
// southward, presses his back to the house's north wall and slides along it round the house's
// corner onto its west wall. Per tick: position, physical state, the motor's movement state and
// the landing noises heard so far; the run equals a stored reference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <utility>
#include <sstream>
#include <vector>

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Intendencia/CambiosSectores.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Personajes/AccionUsuario.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "base/CLista.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"
#include "data/ParGlobal.h"

namespace {

constexpr float Y_VALLA = 1582.0f;
constexpr float SALTO_VALLA = 22.14f;  // a vault starts this far from the railing
constexpr float CIMA = 200.0f;  // the rock's top

class SaltosDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        comando = escena.GetMundo().BuscaBicho("Comando");
        valla = escena.GetMundo().BuscaBicho("VallaMadera");
        ASSERT_NE(comando, nullptr);
        ASSERT_NE(valla, nullptr);
        geometria = valla->GetPoligono()->geometria;
        // The global parameters, as the game's start-up reads them: the landing noise's height.
        ASSERT_EQ(parametros.Inicializa(), 0);
        parametrosAntes = g_ParGlobal;
        g_ParGlobal = &parametros;
    }
    void TearDown() override { g_ParGlobal = parametrosAntes; }
    PoligonoMapa* Suelo(float x, float y) const
    {
        PoligonoMapa* p = geometria->GetPoligonoEnPuntoFiltro(
            x, y, [](const PoligonoMapa* q, const void*) { return q->IsTransitable(); }, nullptr);
        EXPECT_NE(p, nullptr) << x << " " << y;
        return p;
    }
    PosMundo En(float x, float y) const
    {
        PoligonoMapa* p = Suelo(x, y);
        return {x, y, p != nullptr ? p->GetAlturaEn(x, y) : 0.0f, p};
    }
    // The edge of the polygon from (x0, y0) to (x1, y1).
    static TramoPoligono* Tramo(PoligonoMapa* p, float x0, float y0, float x1, float y1)
    {
        for (uint16_t i = 0; p != nullptr && i < p->numTramos; ++i) {
            const TramoPoligono& t = p->tramos[i];
            if (t.origen->x == x0 && t.origen->y == y0 && t.destino->x == x1 && t.destino->y == y1)
                return &p->tramos[i];
        }
        return nullptr;
    }
    MotorPeaton* Motor() const { return static_cast<MotorPeaton*>(comando->GetMotor()); }
    void Envia(const Orden& orden) { escena.GetMision().GetDespachador()->EnviaOrden(comando, orden); }
    void SaltaValla(float yDesde, float yHasta)
    {
        Orden orden;
        ASSERT_TRUE(orden.SetTipo(V_SALTA_VALLA));
        ParametrosValla* p = orden.Get<ParametrosValla>();
        p->valla = valla;
        p->posA = En(2750.0f, yDesde);
        p->posB = En(2750.0f, yHasta);
        Envia(orden);
    }
    void Ve(float x, float y, bool corriendo = false)
    {
        Orden orden;
        ASSERT_TRUE(orden.SetTipo(V_VETE_A_PUNTO));
        orden.Get<ParametrosPunto>()->pos = En(x, y);
        orden.correr = corriendo ? 1 : 0;
        Envia(orden);
    }
    // The landing noises of the commando ("CAAL") in the world so far, each counted once.
    void CuentaAterrizajes()
    {
        GestorRuidos* ruidos = escena.GetMundo().Gestores().GetGestorRuidos().get();
        for (CLista<Ruido*>* lista : {&ruidos->pendientes, &ruidos->activos}) {
            CIteradorLista<Ruido*> it;
            for (it.Inicia(lista, true); !it.IsFinal(); it.Avanza()) {
                const Ruido* r = it.Actual();
                if (r->codigo != CodigoCuatroLetras("CAAL") || r->bicho != comando) continue;
                if (oidos.insert(r->id).second) donde = r->posicion;
            }
            it.Termina();
        }
    }
    // Whether the commando still runs an action or moves.
    bool Ocupado() const
    {
        auto* compor = dynamic_cast<ComporUsuario*>(comando->GetCompor());
        AccionUsuario* accion = compor != nullptr ? compor->GetAccionActual() : nullptr;
        return (accion != nullptr && accion->IsActiva()) || Motor()->GetEstadoMotor() == MOV_EN_CURSO;
    }
    // Ticks until the commando is done with his order (at least `minimo`, at most `maximo`), a line each.
    void Ticks(int32_t minimo, int32_t maximo)
    {
        for (int32_t i = 0; i < maximo; ++i) {
            escena.Tick();
            ++tick;
            CuentaAterrizajes();
            const Vector3D& p = comando->GetPosicion();
            char linea[160];
            std::snprintf(linea, sizeof linea, "%d %.2f %.2f %.2f fst %d state %d heard %d\n", tick, p.x, p.y, p.z,
                          comando->GetEstadoFisico(), Motor()->GetEstadoPeaton(), static_cast<int32_t>(oidos.size()));
            recorrido << linea;
            pasos.push_back(p);
            estados.push_back(Motor()->GetEstadoPeaton());
            if (i + 1 >= minimo && !Ocupado()) break;
        }
    }

    escena_demo::EscenaDemo escena;
    ParGlobal parametros;
    ParGlobal* parametrosAntes = nullptr;
    Bicho* comando = nullptr;
    Bicho* valla = nullptr;
    GeometriaEscenario* geometria = nullptr;
    std::set<int32_t> oidos;
    Vector3D donde;
    int32_t tick = 0;
    std::ostringstream recorrido;
    std::vector<Vector3D> pasos;  // the position after each tick, from tick 1
    std::vector<int32_t> estados;  // the motor's movement state after each tick
};

TEST_F(SaltosDemo, TheCommandoVaultsClimbsJumpsDownAndSlidesRoundTheHousesCorner)
{
    // The commando has no safe fall height yet (no character parameters give one), so every landing
    // of his would hurt him: the floors he lands on are made soft, as a mattress is.
    for (const auto& [x, y] : {std::pair{2750.0f, 1560.0f}, {2750.0f, 1620.0f}, {2730.0f, 1245.0f}})
        escena.GetMundo().Gestores().GetCambiosSectores()->PonFlagsSector(Suelo(x, y), POLIGONO_COLCHONETA);
    comando->SetPosicion({2750.0f, 1625.0f, 0.0f}, Suelo(2750.0f, 1625.0f), 0xC0000000u);  // facing north
    Ticks(2, 2);

    // Over the fence northward: from the south side, landing on the grass north of it.
    SaltaValla(Y_VALLA + SALTO_VALLA, Y_VALLA - SALTO_VALLA);
    Ticks(20, 300);
    ASSERT_LT(comando->GetPosicion().y, Y_VALLA) << recorrido.str();
    EXPECT_EQ(comando->GetEstadoFisico(), FST_ANDANDO);
    ASSERT_GT(comando->GetVida(), 0);

    // Up the ramp to the foot of the ledge, then onto the top.
    Ve(2730.0f, 1400.0f);
    Ticks(20, 400);
    PoligonoMapa* rampa = Suelo(2730.0f, 1400.0f);
    PoligonoMapa* cima = Suelo(2730.0f, 1300.0f);
    ASSERT_EQ(comando->GetPoligono(), rampa) << recorrido.str();
    TramoPoligono* repisa = rampa->BuscaTramoVecino(cima);
    ASSERT_NE(repisa, nullptr);
    ASSERT_NE(repisa->gemelo, nullptr) << "the ledge's edge has a twin";
    EXPECT_NE(repisa->flags & TRAMO_ENCARAMABLE, 0u);
    Orden encaramate;
    ASSERT_TRUE(encaramate.SetTipo(V_ENCARAMATE));
    encaramate.Get<ParametrosDosPuntos>()->posA = En(2730.0f, 1340.0f);
    encaramate.Get<ParametrosDosPuntos>()->posB = En(2730.0f, 1310.0f);
    Envia(encaramate);
    Ticks(20, 300);
    ASSERT_EQ(comando->GetPoligono(), cima) << recorrido.str();
    EXPECT_FLOAT_EQ(comando->GetPosicion().z, CIMA);

    // Down the cliff onto the grass of the river's bank: a jump, then a fall long enough to be heard.
    ASSERT_EQ(oidos.size(), 0u);
    // A running walk straight over the cliff's edge (the commando jumps cliffs): he runs to the
    // edge and jumps off it there, never stepping off it onto the grass below in one tick.
    ASSERT_NE(Tramo(cima, 2690.0f, 1260.0f, 2770.0f, 1260.0f), nullptr);
    ASSERT_TRUE(dynamic_cast<ComporUsuario*>(comando->GetCompor())->IsSaltaAcantilados());
    const int32_t antesDelSalto = tick;
    Ve(2730.0f, 1245.0f, true);
    Ticks(20, 300);
    bool salto = false;
    for (size_t i = size_t(antesDelSalto); i + 1 < pasos.size(); ++i) {
        EXPECT_LT(std::fabs(pasos[i + 1].z - pasos[i].z), 50.0f) << "a drop in one tick\n" << recorrido.str();
        salto = salto || estados[i + 1] == EP_SALTANDO_PRECIPICIO;
    }
    EXPECT_TRUE(salto) << recorrido.str();
    PoligonoMapa* orilla = Suelo(2730.0f, 1245.0f);
    ASSERT_EQ(comando->GetPoligono(), orilla) << recorrido.str();
    EXPECT_FLOAT_EQ(comando->GetPosicion().z, 0.0f);
    EXPECT_GE(CIMA - 23.5f, parametros.GetDatoFloat(parametros.BuscaDato("DISTANCIA_CAIDA_CON_RUIDO"), 1e9f))
        << "the fall from the end of the jump's arc is long enough to be heard";
    ASSERT_EQ(oidos.size(), 1u) << "the landing was heard, once\n" << recorrido.str();
    EXPECT_LT(donde.y, 1260.0f);
    EXPECT_TRUE(orilla->ContienePunto({donde.x, donde.y}));

    // Back over the fence southward.
    SaltaValla(Y_VALLA - SALTO_VALLA, Y_VALLA + SALTO_VALLA);
    Ticks(20, 600);
    ASSERT_GT(comando->GetPosicion().y, Y_VALLA) << recorrido.str();

    // Against the house's north wall (its foot from (2840, 1650) to (2670, 1650)), then along it
    // westward round the corner onto its west wall (from (2670, 1650) to (2670, 1770)).
    PoligonoMapa* delante = Suelo(2750.0f, 1620.0f);
    PoligonoMapa* oeste = Suelo(2655.0f, 1700.0f);
    TramoPoligono* norte = Tramo(delante, 2840.0f, 1650.0f, 2670.0f, 1650.0f);
    TramoPoligono* lado = Tramo(oeste, 2670.0f, 1650.0f, 2670.0f, 1770.0f);
    ASSERT_NE(norte, nullptr);
    ASSERT_NE(lado, nullptr);
    Orden pegate;
    ASSERT_TRUE(pegate.SetTipo(V_PEGATE_A_PARED));
    pegate.Get<ParametrosPared>()->tramo = norte;
    pegate.Get<ParametrosPared>()->pos = En(2760.0f, 1640.0f);
    Envia(pegate);
    Ticks(20, 300);
    ASSERT_EQ(Motor()->GetActividad(), ACT_PARED) << recorrido.str();
    EXPECT_EQ(comando->GetEstadoFisico(), FST_PEGADO_PARED);
    EXPECT_NEAR(comando->GetPosicion().y, 1649.9f, 1e-3f);
    Orden desliza;
    ASSERT_TRUE(desliza.SetTipo(V_VES_SOBRE_PARED));
    desliza.Get<ParametrosPared>()->tramo = norte;
    desliza.Get<ParametrosPared>()->pos = En(2669.0f, 1700.0f);
    Envia(desliza);
    Ticks(20, 300);
    EXPECT_EQ(Motor()->GetActividad(), ACT_PARED) << recorrido.str();
    EXPECT_EQ(Motor()->GetTramoPared(), lado);
    EXPECT_NEAR(comando->GetPosicion().x, 2669.9f, 1e-3f);
    EXPECT_NEAR(comando->GetPosicion().y, 1700.0f, 2.0f);
    EXPECT_EQ(oidos.size(), 1u);
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "saltos_demo.txt"));
}

// A walk ordered from the rock's top to the grass of the river's bank below: the planner goes down
// by the ledge, and the hop down it ends on the ramp just past the ledge (not at the ramp's far
// end), whence the commando walks round the rock onto the grass.
TEST_F(SaltosDemo, AWalkFromTheTopHopsDownTheLedgeOntoTheRampJustPastIt)
{
    constexpr float Y_REPISA = 1330.0f;  // the ledge, from the top down onto the ramp
    PoligonoMapa* cima = Suelo(2730.0f, 1300.0f);
    PoligonoMapa* rampa = Suelo(2730.0f, 1400.0f);
    PoligonoMapa* orilla = Suelo(2730.0f, 1245.0f);
    comando->SetPosicion({2730.0f, 1300.0f, CIMA}, cima, 0xC0000000u);
    Ticks(2, 2);
    Ve(2730.0f, 1245.0f);
    bool enRampa = false;
    Vector3D antes = comando->GetPosicion();
    for (int32_t i = 0; i < 600 && (i < 20 || Ocupado()); ++i) {
        Ticks(1, 1);
        const Vector3D& p = comando->GetPosicion();
        ASSERT_LT(std::hypot(p.x - antes.x, p.y - antes.y), 35.0f) << "a jump across the map\n" << recorrido.str();
        antes = p;
        // The first tick standing on the ramp's floor.
        if (enRampa || comando->GetPoligono() != rampa || std::fabs(p.z - rampa->GetAlturaEn(p.x, p.y)) > 3.0f)
            continue;
        enRampa = true;
        EXPECT_GT(p.y, Y_REPISA) << recorrido.str();
        EXPECT_LT(p.y, Y_REPISA + 20.0f) << "the hop down ends just past the ledge\n" << recorrido.str();
    }
    EXPECT_TRUE(enRampa) << recorrido.str();
    EXPECT_EQ(comando->GetPoligono(), orilla) << recorrido.str();
    EXPECT_NEAR(comando->GetPosicion().x, 2730.0f, 2.0f);
    EXPECT_NEAR(comando->GetPosicion().y, 1245.0f, 2.0f);
}

}  // namespace
