// Going to look at a reported point and searching the spot a changed object points to: where the
// soldier walks and how, the sniper told to cover the point, the sweep's length, a soldier who may
// not leave his place, the search record's waypoint and the stimulus that starts the search.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../Mundo/SonidoFisicoCallado.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/RelacionesBichos.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/IA/TiposEstimulo.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "MundoSoldadoPrueba.h"
#include "data/FicheroDatos.h"

namespace {

class ComporOyente : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        eventos.push_back(codigo);
        if (codigo == 207 && parametro != nullptr) punto = *static_cast<PosicionObjetivo*>(parametro);
    }
    std::vector<int32_t> eventos;
    PosicionObjetivo punto;
};

constexpr const char* SOLDADO = ".ANIMACION AleFus.ani .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]";
constexpr const char* QUIETO = ".QUEDARSE_EN_EL_SITIO 1 .ANIMACION AleFus.ani .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]";

class InvestigacionSoldadoTest : public prueba_ia::MundoSoldado {
protected:
    ~InvestigacionSoldadoTest() override
    {
        mundo.Listas().GetBichos().GetElementos().Vacia();
        GetRelacionesBichos().Vacia();
    }
    // A character at (x, y) in the world's list, hearing its events, with those general flags.
    Bicho& Personaje(float x, float y, uint32_t flags = 0)
    {
        otros.push_back(std::make_unique<Bicho>());
        Bicho& b = *otros.back();
        b.SetNombre(("Otro" + std::to_string(otros.size())).c_str());
        b.SetEscenario(0);
        b.PonPosicion({x, y, 0.0f});
        b.SetPoligono(escenas.Suelo(0));
        if (flags != 0) b.PonEstado(PALABRA_ENTIDAD, flags);
        oyentes.push_back(new ComporOyente);
        b.PonCompor(oyentes.back());
        mundo.Listas().GetBichos().GetElementos().Anade(&b);
        return b;
    }
    static ReferenciaObjetivo Ref(Bicho& b)
    {
        ReferenciaObjetivo r;
        r.SetBichoEnPosicion(&b, {b.GetPosicion(), b.GetPoligono()});
        return r;
    }
    static size_t Veces(const ComporOyente* o, int32_t codigo)
    {
        return size_t(std::count(o->eventos.begin(), o->eventos.end(), codigo));
    }
    static int32_t Bloqueo(ComporAlemanScript& s, int32_t tipo) { return s.GetSentidos()->memoria[tipo].ticksBloqueo; }

    std::vector<std::unique_ptr<Bicho>> otros;
    std::vector<ComporOyente*> oyentes;
};

TEST_F(InvestigacionSoldadoTest, LookingAtAPoint100UnitsAwayWalksCrouchedTo140ThenSweeps200Ticks)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    const Vector3D aqui = soldado.GetPosicion();
    Bicho& ruido = Personaje(aqui.x + 100.0f, aqui.y);
    s.IniciaIrAVer(Ref(ruido), nullptr);
    EXPECT_EQ(s.bloque.actividad, 7);
    EXPECT_EQ(s.bloque.faseActividad, 33);
    const GestorMovimiento& g = *s.GetGestorMovimiento();
    EXPECT_NEAR(g.GetPosicionObjetivo().x, aqui.x + 140.0f, 0.01f);
    EXPECT_NEAR(g.GetPosicionObjetivo().y, aqui.y, 0.01f);
    // Once the walk is over: the wide sweep, 200 ticks, then back to his post.
    s.GetGestorMovimiento()->Cancela();
    int32_t ticks = 0;
    while (s.bloque.estado == SOLDADO_ACTIVIDAD && ticks < 1000) {
        s.ActualizaIrAVer();
        ++ticks;
        if (ticks == 1) EXPECT_EQ(s.bloque.faseActividad, 34);
    }
    EXPECT_EQ(ticks, 202) << "the tick that ends the walk, 200 of sweep, the tick that ends";
    EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
}

TEST_F(InvestigacionSoldadoTest, TheNearestLivingSniperIsToldToCoverThePoint)
{
    struct Caso {
        const char* nombre;
        std::vector<std::pair<float, uint32_t>> francotiradores;  // x, and 0x21 when dead
        int32_t avisado;  // index of the one told, -1 none
    } const casos[] = {
        {"no sniper", {}, -1},
        {"one", {{900.0f, 0}}, 0},
        {"the nearer of two", {{900.0f, 0}, {600.0f, 0}}, 1},
        {"the nearer one is dead", {{900.0f, 0}, {600.0f, 0x21}}, 0},
        {"equal distances: the first", {{700.0f, 0}, {300.0f, 0}}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        mundo.Listas().GetBichos().GetElementos().Vacia();
        otros.clear();
        oyentes.clear();
        ComporAlemanScript& s = CreaSoldado(SOLDADO);
        Bicho& ruido = Personaje(500.0f, 200.0f);
        std::vector<ComporOyente*> suyos;
        for (const auto& [x, fuera] : c.francotiradores) {
            Bicho& f = Personaje(x, 200.0f, ENTIDAD_ARMA_LARGA);
            if (fuera != 0) f.PonEstado(PALABRA_ENTIDAD, fuera);
            suyos.push_back(oyentes.back());
        }
        s.IniciaIrAVer(Ref(ruido), nullptr);
        EXPECT_EQ(s.bloque.actividad, 7) << "he goes whether a sniper covers him or not";
        for (size_t i = 0; i < suyos.size(); ++i) {
            EXPECT_EQ(Veces(suyos[i], 207), int32_t(i) == c.avisado ? 1u : 0u) << i;
            if (int32_t(i) == c.avisado) EXPECT_FLOAT_EQ(suyos[i]->punto.posicion.x, 500.0f);
        }
    }
}

TEST_F(InvestigacionSoldadoTest, ASoldierWhoMayNotLeaveHisPlaceBlocksTheBodyKindsAndShrugs)
{
    ComporAlemanScript& s = CreaSoldado(QUIETO);
    Bicho& cuerpo = Personaje(300.0f, 200.0f);
    cuerpo.PonEstado(PALABRA_ENTIDAD, 0x1);
    s.IniciaIrAVer(Ref(cuerpo), nullptr);
    EXPECT_EQ(s.bloque.actividad, 42);
    for (int32_t t : {30, 31, 35, 36}) EXPECT_EQ(Bloqueo(s, t), 3000) << t;
}

TEST_F(InvestigacionSoldadoTest, TheSearchWalksBesideTheSpotFacesItsAngleAndEndsWhenTheWalkFails)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    Bicho& objeto = Personaje(300.0f, 200.0f);
    RegistroBusqueda r;
    r.bicho = &objeto;
    r.angulo = 90.0f;
    r.palabras[0] = 7;
    r.posicion = {{300.0f, 200.0f, 0.0f}, escenas.Suelo(0)};
    s.IniciaBuscarPunto(r);
    EXPECT_EQ(s.bloque.actividad, 15);
    EXPECT_EQ(s.bloque.faseActividad, 57);
    const GestorMovimiento& g = *s.GetGestorMovimiento();
    EXPECT_NEAR(g.GetPosicionObjetivo().x, 300.0f, 0.01f);
    EXPECT_NEAR(g.GetPosicionObjetivo().y, 210.0f, 0.01f) << "10 units the way the angle points";
    EXPECT_EQ(s.args.act15Ente.GetObjetivo(), &objeto);
    int32_t palabra = 0;
    std::memcpy(&palabra, s.args.act15Datos + 4, sizeof palabra);
    EXPECT_EQ(palabra, 7) << "handed on unchanged";
    // A walk that ends unaccomplished gives the search up.
    s.GetGestorMovimiento()->Cancela();
    s.ActualizaBuscarPunto();
    EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
    EXPECT_EQ(s.args.act15Ente.GetObjetivo(), nullptr);
}

TEST_F(InvestigacionSoldadoTest, AChangedObjectStartsTheSearchWithItsRecord)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    Bicho& objeto = Personaje(300.0f, 200.0f);
    Estimulo e;
    e.tipo = 39;
    e.clase = GetTipoEstimulo(39).clase;
    e.recuerdo.objeto.Enlaza(&objeto);
    const float angulo = 180.0f;
    std::memcpy(&e.recuerdo.datos[0], &angulo, sizeof angulo);
    e.recuerdo.posicion = {{300.0f, 200.0f, 0.0f}, escenas.Suelo(0)};
    Sentidos& sen = *s.GetSentidos();
    sen.cola.Vacia();
    ASSERT_TRUE(sen.cola.AnadeAlFinal(e));
    sen.frenteNuevo = 1;
    ASSERT_TRUE(s.ReaccionaAEstimulo(false));
    EXPECT_EQ(s.bloque.actividad, 15);
    EXPECT_NEAR(s.GetGestorMovimiento()->GetPosicionObjetivo().x, 290.0f, 0.01f);
    EXPECT_EQ(s.args.act15Bicho, &objeto);
}

}  // namespace
