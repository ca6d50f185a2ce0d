// The grenadier's throws, the knock and the decoy, searching the nearby points, freeing a comrade
// and the telephone, on a small world built in code.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../Geometria/EscenaPrueba.h"
#include "Juego/Armas/ColaGranadas.h"
#include "Juego/Bichos/ConoVision.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosDispositivos.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/IA/ActividadTablas.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/RelacionesBichos.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/IA/TiposEstimulo.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Script/ZonasAlarma.h"
#include "MundoSoldadoPrueba.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"

namespace {

constexpr const char* SOLDADO = ".ANIMACION AleFus.ani .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]";
constexpr const char* QUIETO = ".QUEDARSE_EN_EL_SITIO 1 .ANIMACION AleFus.ani .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]";
constexpr uint32_t GRANADERO = 0x1000000;

// Hears every event with its parameter's first word when it is a telephone call.
class ComporOyente : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        eventos.push_back(codigo);
        if (codigo == 236 && parametro != nullptr) llamante = static_cast<LlamadaTelefono*>(parametro)->llamante;
    }
    size_t Cuenta(int32_t codigo) const { return size_t(std::count(eventos.begin(), eventos.end(), codigo)); }
    std::vector<int32_t> eventos;
    Bicho* llamante = nullptr;
};

class GranadasSoldadoTest : public prueba_ia::MundoSoldado {
protected:
    GranadasSoldadoTest()
    {
        PonPropio(mundo.Gestores().GetGestorSndFis(), reinterpret_cast<GestorSndFis*>(&marcaSonido),
                  [](GestorSndFis*) {});
        PonPropio(mundo.Gestores().GetGestorRuidos(), new GestorRuidos);
        mundo.Gestores().GetGestorRuidos()->Inicializa();
        PonPropio(mundo.Gestores().GetZonasAlarma(), new ZonasAlarma);
        mundo.Gestores().GetZonasAlarma()->Inicializa(750);
        auto* cola = new ColaGranadas;
        cola->Inicializa();
        PonPropio(mundo.Gestores().GetAvisosZona(), cola);
        PonCaraSonidoFisico(&sonidos);
    }
    ~GranadasSoldadoTest() override
    {
        for (auto& [bicho, compor] : otros) compor->QuitaDueno();
        mundo.Listas().GetBichos().GetElementos().Vacia();
        GetRelacionesBichos().Vacia();
        PonCaraSonidoFisico(nullptr);
        mundo.Gestores().GetGestorRuidos().reset();
        mundo.Gestores().GetGestorSndFis().reset();
    }
    ComporAlemanScript& Soldado(const std::string& claves = SOLDADO) { return CreaSoldado(claves); }
    ComporAlemanScript& Granadero(int32_t granadas)
    {
        ComporAlemanScript& s = Soldado();
        s.numGranadas = granadas;
        soldado.PonEstado(PALABRA_ENTIDAD, GRANADERO);
        return s;
    }
    // A second soldier standing at (x, y).
    ComporAlemanScript& Otro(float x, float y)
    {
        auto bicho = std::make_unique<Bicho>();
        bicho->SetNombre(("Otro" + std::to_string(otros.size())).c_str());
        bicho->SetEscenario(0);
        bicho->PonPosicion({x, y, 0.0f});
        bicho->SetPoligono(escenas.Suelo(0));
        auto fichero = std::make_unique<FicheroDatosTexto>();
        EXPECT_EQ(fichero->LeeTexto((std::string("[ ") + SOLDADO + " ]").c_str(), nullptr), 0);
        auto c = std::make_unique<ComporAlemanScript>();
        EXPECT_EQ(c->Inicializa(fichero->GetRaiz()), 0);
        ficheros.push_back(std::move(fichero));
        EXPECT_EQ(c->SetDueno(bicho.get()), 0);
        c->Actualiza();
        otros.emplace_back(std::move(bicho), std::move(c));
        return *otros.back().second;
    }
    // A bicho at (x, y) that hears its events.
    Bicho& Cosa(float x, float y, ComporOyente** oyente = nullptr)
    {
        cosas.push_back(std::make_unique<Bicho>());
        Bicho& b = *cosas.back();
        b.SetNombre(("Cosa" + std::to_string(cosas.size())).c_str());
        b.SetEscenario(0);
        b.PonPosicion({x, y, 0.0f});
        b.SetPoligono(escenas.Suelo(0));
        auto* o = new ComporOyente;
        b.PonCompor(o);
        if (oyente != nullptr) *oyente = o;
        return b;
    }
    static void Estimula(ComporAlemanScript& s, int32_t tipo, Bicho* objetivo, const PosicionObjetivo& pos = {})
    {
        Estimulo e;
        e.tipo = tipo;
        e.clase = GetTipoEstimulo(tipo).clase;
        if (objetivo != nullptr) e.objetivo.SetBicho(objetivo);
        e.posicion = pos;
        Sentidos& sen = *s.GetSentidos();
        sen.cola.Vacia();
        ASSERT_TRUE(sen.cola.AnadeAlFinal(e));
        sen.frenteNuevo = 1;
    }
    PosicionObjetivo Punto(float x, float y) const { return {{x, y, 0.0f}, escenas.Suelo(0)}; }
    static ReferenciaObjetivo Ref(Bicho& b)
    {
        ReferenciaObjetivo r;
        r.SetBichoEnPosicion(&b, {b.GetPosicion(), b.GetPoligono()});
        return r;
    }
    ColaGranadas& Cola() { return *mundo.Gestores().GetAvisosZona(); }
    GranadaEnCola* Primera()
    {
        return Cola().GetCuenta() > 0 ? CLista<GranadaEnCola*>::Valor(Cola().GetLista().GetPrimero()) : nullptr;
    }
    size_t Voces(const char* codigo) const
    {
        return size_t(std::count(sonidos.sonados.begin(), sonidos.sonados.end(), codigo));
    }
    // Ticks the activity until the soldier leaves it (at most `limite` ticks); the ticks taken.
    template <typename Paso>
    int32_t HastaQueAcabe(ComporAlemanScript& s, Paso paso, int32_t limite = 2000)
    {
        const int32_t actividad = s.bloque.actividad;
        int32_t ticks = 0;
        while (s.bloque.estado == SOLDADO_ACTIVIDAD && s.bloque.actividad == actividad && ticks < limite) {
            (s.*paso)();
            ++ticks;
        }
        return ticks;
    }

    int marcaSonido = 0;
    prueba_ia::SonidosContados sonidos;
    std::vector<std::unique_ptr<Bicho>> cosas;
    std::vector<std::pair<std::unique_ptr<Bicho>, std::unique_ptr<ComporAlemanScript>>> otros;
};

// ---- Grenades ---------------------------------------------------------------------------------

TEST_F(GranadasSoldadoTest, AThrowAtAReachablePointThrowsOnceAndTheBlastComesTenTicksLater)
{
    ComporAlemanScript& s = Granadero(3);
    ASSERT_TRUE(s.IniciaActividadEnPosicion(10, Punto(300, 200)));
    ASSERT_EQ(s.bloque.actividad, 10);
    EXPECT_EQ(s.bloque.faseActividad, 44) << "reachable from where he stands";
    EXPECT_NE(s.marcaMundo, -1) << "the blast is announced while the grenade is on its way";
    ASSERT_NE(mundo.GetAnunciosExplosion().Busca(s.marcaMundo), nullptr);
    EXPECT_EQ(mundo.GetAnunciosExplosion().Busca(s.marcaMundo)->posicion.x, 300.0f);
    EXPECT_EQ(Cola().GetCuenta(), 0) << "nothing flies before the animation ends";
    HastaQueAcabe(s, &ComporAlemanScript::ActualizaGranada);
    EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
    EXPECT_EQ(s.numGranadas, 2);
    EXPECT_TRUE(soldado.IsEstado(PALABRA_ENTIDAD, GRANADERO)) << "grenades are left";
    ASSERT_EQ(Cola().GetCuenta(), 1) << "exactly one throw";
    EXPECT_EQ(Primera()->posicion.x, 300.0f);
    EXPECT_EQ(Primera()->mecha, 10);
    EXPECT_EQ(Primera()->dato, 100.0f);
    EXPECT_EQ(Primera()->fuente, &soldado);
    // The fuse burns ten ticks, then the grenade goes off and leaves the queue.
    for (int32_t t = 1; t < 10; ++t) {
        Cola().Actualiza();
        ASSERT_EQ(Cola().GetCuenta(), 1) << t;
    }
    Cola().Actualiza();
    EXPECT_EQ(Cola().GetCuenta(), 0);
    EXPECT_EQ(Voces("AL07"), 1u);
}

TEST_F(GranadasSoldadoTest, TheArcGoesOverAWallTheStraightLineCannotPassUnlessItRisesAboveTheApex)
{
    // A wall across the way (x 100 to 200) between two grounds at 0: the straight line 10 above the
    // ground meets its face, and the arc goes through the apex 200 above the midpoint. The wall is
    // either an occluder block 50 high covered by a floor (sight passes over that floor, never
    // between the block and it), or a raised floor whose step face stops what runs below its top.
    struct Caso {
        const char* nombre;
        bool oclusor;
        float altura;  // the covering floor's height, or the raised floor's
        bool alcanza;
    } casos[] = {
        {"an occluder covered at 60", true, 60.0f, true},
        {"an occluder covered at 400", true, 400.0f, false},
        {"a step 100 high", false, 100.0f, true},
        {"a step 250 high", false, 250.0f, false},
    };
    ComporAlemanScript& s = Soldado();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 100, 100, 0);
        if (c.oclusor) {
            prueba::Caja(malla, 100, 0, 200, 100, 50, POLIGONO_OCLUSOR | POLIGONO_OCLUSOREXPLOS);
        } else {
            prueba::Caja(malla, 100, 0, 200, 100, c.altura);
        }
        prueba::Caja(malla, 200, 0, 300, 100, 0);
        if (c.oclusor) prueba::Caja(malla, 80, 10, 220, 90, c.altura, POLIGONO_TRANSITABLE, true);
        std::unique_ptr<ListaGeometriasEscenario> lista = prueba::CargaEscena(malla.Termina("M", {}));
        ASSERT_TRUE(lista);
        GeometriaEscenario& g = *lista->GetGeometria(0);
        PonPropio(mundo.Gestores().GetGeometrias(), lista.release());
        soldado.PonPosicion({5, 50, 10});
        soldado.SetPoligono(&prueba::Poligono(g, 0));
        EXPECT_FALSE(g.IsLineaVisionLibre({5, 50, 10}, {295, 50, 10})) << "the straight line is stopped";
        EXPECT_EQ(s.PuedeLanzarA({{295, 50, 10}, &prueba::Poligono(g, 2)}), c.alcanza);
        EXPECT_FALSE(s.PuedeLanzarA({{295, 50, 10}, nullptr})) << "a point in no scenario";
    }
    soldado.SetPoligono(escenas.Suelo(0));
}

TEST_F(GranadasSoldadoTest, TheLastGrenadeAtATargetEndsTheThrowAndTheGrenadierFlag)
{
    ComporAlemanScript& s = Granadero(1);
    Bicho& blanco = Cosa(350, 220);
    ASSERT_TRUE(s.IniciaActividadSobreObjetivo(10, Ref(blanco)));
    ASSERT_EQ(s.bloque.faseActividad, 43);
    // The point follows the target until the throw.
    blanco.PonPosicion({360, 230, 0});
    HastaQueAcabe(s, &ComporAlemanScript::ActualizaGranada);
    EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
    EXPECT_EQ(s.numGranadas, 0);
    EXPECT_FALSE(soldado.IsEstado(PALABRA_ENTIDAD, GRANADERO));
    ASSERT_EQ(Cola().GetCuenta(), 1);
    EXPECT_EQ(Primera()->posicion.x, 360.0f);
    // Without the flag the reactions no longer offer a throw.
    Estimula(s, 3, &blanco, Punto(360, 230));
    EXPECT_FALSE(s.ReaccionaAEstimulo(false));
}

TEST_F(GranadasSoldadoTest, TheLastGrenadeAtAPointOrOfAReadyMadeThrowEndsItAndTheGrenadierFlag)
{
    // A throw at a point from where he stands (activity 10), and a ready-made throw arrived at
    // its throw point (activity 11), each with the one grenade left.
    struct Caso {
        const char* nombre;
        int32_t actividad;
    } casos[] = {{"a throw at a point", 10}, {"a ready-made throw", 11}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const int32_t enCola = Cola().GetCuenta();
        ComporAlemanScript& s = Granadero(1);
        if (c.actividad == 10) {
            ASSERT_TRUE(s.IniciaActividadEnPosicion(10, Punto(300, 200)));
            ASSERT_EQ(s.bloque.faseActividad, 44);
            HastaQueAcabe(s, &ComporAlemanScript::ActualizaGranada);
        } else {
            s.IniciaLanzarGranada(Punto(100.5f, 200.25f), Punto(300, 200));
            s.EmpiezaActividad(11, 0);
            s.PonEstadoGranada(48, false);
            HastaQueAcabe(s, &ComporAlemanScript::ActualizaLanzarGranada);
        }
        EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO) << "no pause nor watch after the last grenade";
        EXPECT_EQ(s.numGranadas, 0);
        EXPECT_FALSE(soldado.IsEstado(PALABRA_ENTIDAD, GRANADERO));
        EXPECT_EQ(Cola().GetCuenta(), enCola + 1);
        // Without the flag the reactions no longer offer a throw, nor does a far group.
        Bicho& blanco = Cosa(350, 220);
        Estimula(s, 3, &blanco, Punto(350, 220));
        EXPECT_FALSE(s.ReaccionaAEstimulo(false));
    }
}

TEST_F(GranadasSoldadoTest, WithGrenadesLeftTheTargetIsThrownAtAgainAfterAPause)
{
    ComporAlemanScript& s = Granadero(2);
    Bicho& blanco = Cosa(350, 220);
    s.IniciaGranada(Ref(blanco));
    s.ActualizaGranada();
    ASSERT_EQ(s.bloque.faseActividad, 45) << "the pause between throws";
    Estimula(s, 3, &blanco, Punto(350, 220));
    for (int32_t t = 0; t < 15 && s.bloque.faseActividad == 45; ++t) s.ActualizaGranada();
    EXPECT_EQ(s.bloque.faseActividad, 43) << "a target taken during the pause is thrown at";
}

TEST_F(GranadasSoldadoTest, AFarPointIsWalkedToFirstAndAnUnreachableOneEndsTheActivity)
{
    ComporAlemanScript& s = Granadero(3);
    // 900 units or more: out of a throw's reach.
    s.IniciaActividadEnPosicion(10, Punto(1100.5f, 200.25f));
    ASSERT_EQ(s.bloque.actividad, 10);
    // Not thrown from here: he walks there (in this world the walk fails at once and he watches).
    EXPECT_EQ(s.bloque.faseActividad, 46);
    EXPECT_EQ(HastaQueAcabe(s, &ComporAlemanScript::ActualizaGranada), 100);
    EXPECT_EQ(Cola().GetCuenta(), 0);
    EXPECT_EQ(s.numGranadas, 3);
    // A point in no scenario: the walk fails at once and he watches, then goes back.
    ComporAlemanScript& t = Granadero(3);
    t.IniciaLanzarGranada({{300, 200, 0}, nullptr}, Punto(320, 200));
    EXPECT_EQ(t.bloque.estado, SOLDADO_PUESTO) << "an unreachable throw point ends the ready-made throw";
    EXPECT_EQ(Cola().GetCuenta(), 0);
}

TEST_F(GranadasSoldadoTest, TheReadyMadeThrowStopsOnANewStimulusAndThrowsAtTheTargetPoint)
{
    {
        ComporAlemanScript& s = Granadero(3);
        Bicho& otro = Cosa(400, 200);
        s.IniciaLanzarGranada(Punto(200, 200), Punto(320, 200));
        ASSERT_EQ(s.bloque.faseActividad, 47);
        Estimula(s, 25, &otro, Punto(400, 200));
        s.ActualizaLanzarGranada();
        EXPECT_NE(s.bloque.actividad == 11 && s.bloque.estado == SOLDADO_ACTIVIDAD, true)
            << "any new stimulus ends the run";
    }
    ComporAlemanScript& s = Granadero(3);
    s.IniciaLanzarGranada(Punto(100.5f, 200.25f), Punto(320, 200));
    // Arrived at the throw point.
    s.EmpiezaActividad(11, 0);
    s.PonEstadoGranada(48, false);
    s.ActualizaLanzarGranada();
    ASSERT_EQ(Cola().GetCuenta(), 1);
    EXPECT_EQ(Primera()->posicion.x, 320.0f) << "at the target point, not where he stands";
    EXPECT_EQ(s.bloque.faseActividad, 49);
    EXPECT_EQ(HastaQueAcabe(s, &ComporAlemanScript::ActualizaLanzarGranada), 15);
    EXPECT_EQ(s.numGranadas, 2);
}

TEST_F(GranadasSoldadoTest, AWindowThrowAtSomethingThatIsNotAWindowTouchesNothing)
{
    ComporAlemanScript& s = Granadero(2);
    ComporOyente* oyente = nullptr;
    Bicho& caja = Cosa(300, 200, &oyente);
    s.IniciaGranadaVentana(Ref(caja));
    ASSERT_EQ(s.bloque.faseActividad, 38);
    HastaQueAcabe(s, &ComporAlemanScript::ActualizaGranadaVentana, 3);
    EXPECT_EQ(oyente->Cuenta(232), 0u) << "no window: no window is told";
    EXPECT_EQ(Cola().GetCuenta(), 0) << "no other side: nothing explodes";
    s.LanzaGranadaVentana(nullptr);
    EXPECT_EQ(s.BuscaVentanaCercana(&caja), nullptr);
}

TEST_F(GranadasSoldadoTest, TheAnnouncementIsWithdrawnWhenItsLifeRunsOutOrANewOneIsMade)
{
    ComporAlemanScript& s = Granadero(3);
    s.AnunciaGranada(Punto(300, 200));
    const int32_t primera = s.marcaMundo;
    ASSERT_NE(primera, -1);
    s.AnunciaGranada(Punto(310, 200));
    EXPECT_EQ(mundo.GetAnunciosExplosion().Busca(primera), nullptr);
    EXPECT_EQ(mundo.GetAnunciosExplosion().GetAnuncios().size(), 1u);
    s.AnunciaGranada({{0, 0, 0}, nullptr});
    EXPECT_EQ(mundo.GetAnunciosExplosion().GetAnuncios().size(), 1u) << "no sector: nothing";
    s.ticksMarcaMundo = 1;
    s.Actualiza();
    EXPECT_TRUE(mundo.GetAnunciosExplosion().GetAnuncios().empty());
    EXPECT_EQ(s.marcaMundo, -1);
}

// ---- The knock and the decoy ------------------------------------------------------------------

TEST_F(GranadasSoldadoTest, ACalmSoldierLooksAtAKnockAndShrugsAnAlertOneWalksThere)
{
    struct Caso {
        const char* claves;
        int32_t faseTrasMirar;
    } casos[] = {{QUIETO, -1}, {SOLDADO, 62}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.claves);
        ComporAlemanScript& s = Soldado(c.claves);
        Estimula(s, 34, nullptr, Punto(300, 200));
        ASSERT_TRUE(s.ReaccionaAEstimulo(false));
        ASSERT_EQ(s.bloque.actividad, 16);
        EXPECT_EQ(s.bloque.faseActividad, 61);
        EXPECT_EQ(s.args.act16.pos.posicion.x, 300.0f);
        s.args.act16Bytes[0] = 1;  // the cone has turned
        for (int32_t t = 0; t < 5; ++t) {
            ASSERT_EQ(s.bloque.faseActividad, 61) << t;
            s.ActualizaInvestigarGolpe();
        }
        if (c.faseTrasMirar == -1)
            EXPECT_EQ(s.bloque.actividad, 42) << "the shrug";
        else
            EXPECT_EQ(s.bloque.faseActividad, c.faseTrasMirar);
    }
}

TEST_F(GranadasSoldadoTest, OnlyTheFirstDecoyIsAnnouncedAndAfterTheThirdDecoysAreIgnored)
{
    ComporAlemanScript& s = Soldado();
    Bicho& senuelo = Cosa(300, 200);
    for (int32_t i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        Estimula(s, 43, &senuelo, Punto(300, 200));
        ASSERT_TRUE(s.ReaccionaAEstimulo(false));
        EXPECT_EQ(s.bloque.actividad, 18);
        EXPECT_EQ(s.bloque.faseActividad, 67);
        EXPECT_EQ(s.args.act18Palabra2, i);
        EXPECT_EQ(s.args.ignoraSenuelos, i >= 3 ? 1 : 0);
        s.VuelveANormal();
    }
    EXPECT_EQ(Voces("AL04"), 1u);
    Estimula(s, 43, &senuelo, Punto(300, 200));
    EXPECT_FALSE(s.ReaccionaAEstimulo(false)) << "a fourth decoy is not reacted to";
}

TEST_F(GranadasSoldadoTest, TheThirdDecoyIsKickedOnlyFromWithinTenUnits)
{
    struct Caso {
        int32_t decoys;
        float distancia;
        bool patada;
    } casos[] = {{1, 5, false}, {3, 5, true}, {3, 10, true}, {3, 10.5f, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.decoys) + " " + std::to_string(c.distancia));
        ComporAlemanScript& s = Soldado();
        Bicho& senuelo = Cosa(soldado.GetPosicion().x + c.distancia, soldado.GetPosicion().y);
        Registro40 registro;
        registro.pos = {senuelo.GetPosicion(), senuelo.GetPoligono()};
        registro.bicho = &senuelo;
        s.args.act18Palabra2 = c.decoys - 1;
        s.IniciaInvestigarSenuelo(registro);
        ASSERT_EQ(s.bloque.actividad, 18);
        // Searching has just ended.
        s.PonFase(70);
        s.args.act18Byte2 = 1;
        s.ActualizaInvestigarSenuelo();
        if (c.patada) {
            EXPECT_EQ(s.bloque.faseActividad, 71);
        } else {
            EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
        }
    }
}

// ---- Searching the nearby points --------------------------------------------------------------

TEST_F(GranadasSoldadoTest, NearestPointFirstOtherScenariosLastEqualOnesInListOrder)
{
    ComporAlemanScript& s = Soldado();
    const Vector3D& p = soldado.GetPosicion();
    PoligonoMapa otro;  // in no scenario of his
    s.VaciaPuntosRegistro();
    const PosicionObjetivo puntos[] = {
        {{p.x + 500, p.y, 0}, &otro},
        {{p.x + 50, p.y, 0}, escenas.Suelo(0)},
        {{p.x, p.y + 30, 0}, escenas.Suelo(0)},
        {{p.x - 30, p.y, 0}, escenas.Suelo(0)},
        {{p.x + 10, p.y, 0}, &otro},
    };
    s.VaciaPuntosRegistro();
    for (const PosicionObjetivo& q : puntos) {
        s.puntos[size_t(s.numPuntos)] = q;
        ++s.numPuntos;
    }
    const float esperados[] = {p.y + 30, p.y, p.y, p.y, p.y};
    const float esperadosX[] = {p.x, p.x - 30, p.x + 50, p.x + 500, p.x + 10};
    for (int32_t i = 0; i < 5; ++i) {
        const PosicionObjetivo q = s.ExtraePuntoCercano();
        EXPECT_EQ(q.posicion.x, esperadosX[i]) << i;
        EXPECT_EQ(q.posicion.y, esperados[i]) << i;
    }
    EXPECT_EQ(s.numPuntos, 0);
    EXPECT_EQ(s.ExtraePuntoCercano().poligono, nullptr) << "an empty list gives an empty point";
}

TEST_F(GranadasSoldadoTest, OutdoorsOnlyNearPointsAreGatheredIndoorsEveryOne)
{
    Escenario* escenario = ::GetEscenarioGrafico(0);
    ASSERT_NE(escenario, nullptr);
    const Vector3D& p = soldado.GetPosicion();
    escenario->puntosInteresantes = {{{p.x + 100, p.y, 0}, escenas.Suelo(0)},
                                     {{p.x + 399, p.y, 0}, escenas.Suelo(0)},
                                     {{p.x + 400, p.y, 0}, escenas.Suelo(0)},
                                     {{p.x + 3000, p.y, 0}, escenas.Suelo(0)}};
    for (int32_t i = 0; i < 12; ++i) escenario->puntosInteresantes.push_back({{p.x + 3000, p.y, 0}, escenas.Suelo(0)});
    struct Caso {
        int32_t tipo;
        int32_t cuenta;
    } casos[] = {{Escenario::TIPO_2D, 2}, {Escenario::TIPO_3D, 16}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        escenario->tipo = c.tipo;
        ComporAlemanScript& s = Soldado();
        s.VaciaPuntosRegistro();
        EXPECT_TRUE(s.RecogePuntosRegistro());
        EXPECT_EQ(s.numPuntos, c.cuenta);
        EXPECT_GE(s.capacidadPuntos, s.numPuntos);
    }
    escenario->tipo = Escenario::TIPO_2D;
    escenario->puntosInteresantes = {{{p.x + 3000, p.y, 0}, escenas.Suelo(0)}};
    ComporAlemanScript& s = Soldado();
    s.IniciaRegistrar();
    EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO) << "nothing near: the search does not start";
    escenario->puntosInteresantes.clear();
}

TEST_F(GranadasSoldadoTest, TheSearchLooksAtEachPointAndItsEndDoesNotEndItAgain)
{
    Escenario* escenario = ::GetEscenarioGrafico(0);
    const Vector3D& p = soldado.GetPosicion();
    escenario->puntosInteresantes = {{{p.x + 100, p.y, 0}, escenas.Suelo(0)}, {{p.x + 50, p.y, 0}, escenas.Suelo(0)}};
    {
        // Points whose walk fails at once are dropped unvisited.
        ComporAlemanScript& s = Soldado();
        s.IniciaRegistrar();
        EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
        EXPECT_EQ(s.numPuntos, 0);
        EXPECT_EQ(s.args.act31Byte, 0);
    }
    ComporAlemanScript& s = Soldado();
    s.VaciaPuntosRegistro();
    ASSERT_TRUE(s.RecogePuntosRegistro());
    // At a point: he looks round for 100 ticks, then goes on to the next.
    s.EmpiezaActividad(31, 0);
    s.CambiaEstadoRegistrar(104, false);
    EXPECT_EQ(s.args.act31Palabra, 100);
    for (int32_t t = 0; t < 99; ++t) s.ActualizaRegistrar();
    EXPECT_EQ(s.bloque.faseActividad, 104);
    EXPECT_EQ(s.numPuntos, 2);
    s.ActualizaRegistrar();
    EXPECT_EQ(s.numPuntos, 0) << "both taken in turn, neither reachable here";
    EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
    // Ended from a phase that is not its own: one return to the routine, no second end.
    s.EmpiezaActividad(31, 0);
    s.args.act31Byte = 1;
    s.bloque.faseActividad = 5;
    s.CambiaEstadoRegistrar(103, true);
    EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
    EXPECT_EQ(s.args.act31Byte, 0);
    escenario->puntosInteresantes.clear();
}

// ---- Freeing a comrade and the telephone ------------------------------------------------------

// Sent to free him and done looking at him: the freeing starts.
void LlegaAlAtado(ComporAlemanScript& s)
{
    s.args.act4Bytes[1] = 0;
    s.GetConoVision()->estado = 11;
    s.ActualizaLiberar();
}

TEST_F(GranadasSoldadoTest, OfTwoSoldiersFreeingOneComradeOnlyTheFirstClaimsIt)
{
    ComporOyente* oyente = nullptr;
    const Vector3D p = soldado.GetPosicion();
    Bicho& atado = Cosa(p.x + 30, p.y, &oyente);
    atado.PonEstado(PALABRA_CRIATURA, 0x80000);
    ComporAlemanScript& uno = Soldado();
    ComporAlemanScript& dos = Otro(p.x, p.y + 20);
    uno.IniciaLiberar(Ref(atado));
    dos.IniciaLiberar(Ref(atado));
    ASSERT_EQ(uno.bloque.actividad, 4);
    ASSERT_EQ(dos.bloque.actividad, 4);
    EXPECT_EQ(uno.bloque.faseActividad, 22);
    LlegaAlAtado(uno);
    ASSERT_EQ(uno.bloque.faseActividad, 23);
    EXPECT_EQ(oyente->Cuenta(148), 1u) << "the first one frees him at once";
    EXPECT_TRUE(atado.IsEstado(PALABRA_ENTIDAD, 0x8000000)) << "claimed";
    LlegaAlAtado(dos);
    ASSERT_EQ(dos.bloque.faseActividad, 23);
    EXPECT_EQ(dos.args.act4Bytes[0], 0) << "the second one does not claim him";
    EXPECT_EQ(dos.args.act4Palabra, 69);
    EXPECT_EQ(HastaQueAcabe(dos, &ComporAlemanScript::ActualizaLiberar), 69) << "he stands for 69 ticks";
    EXPECT_EQ(oyente->Cuenta(148), 1u);
    EXPECT_TRUE(atado.IsEstado(PALABRA_ENTIDAD, 0x8000000)) << "the other's claim stays";
    HastaQueAcabe(uno, &ComporAlemanScript::ActualizaLiberar);
    EXPECT_EQ(oyente->Cuenta(148), 2u) << "told again at the end while still tied";
    EXPECT_FALSE(atado.IsEstado(PALABRA_ENTIDAD, 0x8000000)) << "the claim goes with its owner";
}

// A soldier of either kind tied up carries the tie bit (27) of his creature word, which his
// comrades' senses take for a tied comrade; the mark that one is freeing him is in his entity word,
// so the first soldier there claims and frees him, and the claim leaves the tie alone.
TEST_F(GranadasSoldadoTest, ASoldierTiedAsAPatrolSoldierIsClaimedAndFreed)
{
    ComporOyente* oyente = nullptr;
    const Vector3D p = soldado.GetPosicion();
    Bicho& atado = Cosa(p.x + 30, p.y, &oyente);
    atado.PonEstado(PALABRA_CRIATURA, 0x8000000);
    ComporAlemanScript& s = Soldado();
    s.IniciaLiberar(Ref(atado));
    ASSERT_EQ(s.bloque.faseActividad, 22);
    LlegaAlAtado(s);
    ASSERT_EQ(s.bloque.faseActividad, 23);
    EXPECT_EQ(oyente->Cuenta(148), 1u);
    EXPECT_TRUE(atado.IsEstado(PALABRA_ENTIDAD, 0x8000000)) << "claimed";
    EXPECT_TRUE(atado.IsEstado(PALABRA_CRIATURA, 0x8000000)) << "the claim is not the tie";
    HastaQueAcabe(s, &ComporAlemanScript::ActualizaLiberar);
    EXPECT_EQ(oyente->Cuenta(148), 2u) << "still tied at the end: told again";
    EXPECT_FALSE(atado.IsEstado(PALABRA_ENTIDAD, 0x8000000));
    EXPECT_TRUE(atado.IsEstado(PALABRA_CRIATURA, 0x8000000)) << "only the one tied unties himself";
}

TEST_F(GranadasSoldadoTest, AComradeCarriedTenUnitsAwayIsNotFreed)
{
    struct Caso {
        float arrastre;
        bool libera;
    } casos[] = {{9.5f, true}, {10.0f, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arrastre);
        ComporOyente* oyente = nullptr;
        const Vector3D p = soldado.GetPosicion();
        Bicho& atado = Cosa(p.x + 30, p.y, &oyente);
        atado.PonEstado(PALABRA_CRIATURA, 0x80000);
        ComporAlemanScript& s = Soldado();
        s.IniciaLiberar(Ref(atado));
        atado.PonPosicion({p.x + 30, p.y + c.arrastre, 0});
        LlegaAlAtado(s);
        EXPECT_EQ(s.bloque.estado == SOLDADO_ACTIVIDAD, c.libera);
        EXPECT_EQ(oyente->Cuenta(148), c.libera ? 1u : 0u);
        s.VuelveANormal();
        EXPECT_FALSE(atado.IsEstado(PALABRA_ENTIDAD, 0x8000000));
    }
}

TEST_F(GranadasSoldadoTest, ACallEndingOnTheWayAndTheWaitAfterHangingUp)
{
    ComporOyente* oyente = nullptr;
    Bicho& telefono = Cosa(300, 200, &oyente);
    ComporAlemanScript& s = Soldado();
    Estimula(s, 42, &telefono, Punto(300, 200));
    // The telephone is the stimulus' object.
    Estimulo e;
    s.GetSentidos()->cola.CopiaFrente(e);
    e.SetObjeto(&telefono);
    s.GetSentidos()->cola.Vacia();
    ASSERT_TRUE(s.GetSentidos()->cola.AnadeAlFinal(e));
    ASSERT_TRUE(s.ReaccionaAEstimulo(false));
    ASSERT_EQ(s.bloque.actividad, 35);
    EXPECT_EQ(s.bloque.faseActividad, 116);
    EXPECT_TRUE(s.flags & 0x100000);
    // The telephone hangs up while he walks: back to normal on the next tick, and it is told.
    s.RecibeEvento(240, nullptr);
    s.ActualizaTelefono();
    EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
    EXPECT_EQ(oyente->Cuenta(237), 1u);

    // Picked up, talked, hung up with no order: he stays in phase 120 until the call ends.
    s.flags |= 0x100000;
    s.IniciaTelefono(&telefono);
    s.FaseTelefono(118, true);
    s.args.telefonoPalabra = 1;
    s.ActualizaTelefono();
    ASSERT_EQ(s.bloque.faseActividad, 119);
    EXPECT_EQ(oyente->Cuenta(236), 1u);
    EXPECT_EQ(oyente->llamante, &soldado);
    EXPECT_EQ(s.args.telefonoPalabra, 50);
    for (int32_t t = 0; t < 50; ++t) s.ActualizaTelefono();
    ASSERT_EQ(s.bloque.faseActividad, 120);
    for (int32_t t = 0; t < 500; ++t) s.ActualizaTelefono();
    EXPECT_EQ(s.bloque.faseActividad, 120) << "waits for the call to end";
    // The call sends him somewhere.
    MensajeTelefono mensaje;
    mensaje.posicion = Punto(250, 250);
    s.RecibeEvento(241, &mensaje);
    s.ActualizaTelefono();
    EXPECT_EQ(s.bloque.faseActividad, 121);
    EXPECT_FALSE(s.flags & 0x200000);
    s.RecibeEvento(240, nullptr);
    s.VuelveANormal();
    EXPECT_FALSE(s.flags & 0x300000);
    EXPECT_EQ(s.args.act35, nullptr);
}

TEST_F(GranadasSoldadoTest, SavedThrowFieldsOutOfRangeAreRefused)
{
    ComporAlemanScript& s = Granadero(2);
    FlujoEscrituraMemoria bien(1024, 1024);
    ASSERT_EQ(s.Serializa(1, &bien), 0);
    struct Caso {
        const char* nombre;
        void (*estropea)(ComporAlemanScript&);
    } casos[] = {
        {"grenades", [](ComporAlemanScript& c) { c.numGranadas = -1; }},
        {"fuse", [](ComporAlemanScript& c) { c.args.act10Palabras[0] = 1 << 30; }},
        {"window timer", [](ComporAlemanScript& c) { c.args.act9Palabra = -5; }},
        {"announcement life", [](ComporAlemanScript& c) { c.ticksMarcaMundo = 1 << 30; }},
        {"throw again", [](ComporAlemanScript& c) { c.args.act10Palabras[1] = 7; }},
        {"claim", [](ComporAlemanScript& c) { c.args.act4Bytes[0] = 2; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ComporAlemanScript& origen = Granadero(2);
        c.estropea(origen);
        FlujoEscrituraMemoria escritura(1024, 1024);
        ASSERT_EQ(origen.Serializa(1, &escritura), 0);
        uint32_t n = 0;
        const uint8_t* datos = escritura.GetDatos(n);
        FlujoLecturaMemoria lectura;
        lectura.SetDatos(datos, n);
        ComporAlemanScript destino;
        EXPECT_NE(destino.Serializa(0, &lectura), 0);
    }
    uint32_t n = 0;
    const uint8_t* datos = bien.GetDatos(n);
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, n);
    ComporAlemanScript destino;
    EXPECT_EQ(destino.Serializa(0, &lectura), 0) << "the sound save loads";
    destino.QuitaDueno();
}

}  // namespace
