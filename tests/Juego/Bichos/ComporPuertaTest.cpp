// The hinged door: what it reads from its node, then on the demo mission's two doors by the west
// side of the building (one padlocked, one locked with a key that can be forced and rings an alarm
// when forced): opening for a character in its zone, forcing, kicks and knock-downs, the pair's
// closing, the alarm's time, the recent users, and the saved block of a door caught mid-swing.
#include "Juego/Bichos/ComporPuerta.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../comun/GrabaEnMemoria.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mundo/Mundo.h"
#include "comun/EscenaDemo.h"
#include "data/FicheroDatos.h"
#include "data/ParGlobal.h"

namespace {

struct Leida {
    FicheroDatosTexto fichero;
    ComporPuerta compor;
    int32_t resultado = 1;
    explicit Leida(const std::string& texto)
    {
        if (fichero.LeeTexto(texto.c_str(), nullptr) == 0) resultado = compor.Inicializa(fichero.GetRaiz());
    }
};

TEST(ComporPuerta, ReadsItsKeysWithTheirDefaults)
{
    using Campo = std::function<int32_t(const DatosPuerta&)>;
    const Campo tipo = [](const DatosPuerta& d) { return d.tipoPuerta; };
    const Campo antes = [](const DatosPuerta& d) { return d.animAntesEntrar; };
    const Campo despues = [](const DatosPuerta& d) { return d.animDespuesEntrar; };
    const Campo modo = [](const DatosPuerta& d) { return d.modoAlEntrar; };
    const Campo derribable = [](const DatosPuerta& d) { return int32_t(d.derribable); };
    const Campo salida = [](const DatosPuerta& d) { return int32_t(d.salidaDada); };
    const Campo mejor = [](const DatosPuerta& d) { return int32_t(d.mejorAnguloDado); };
    const Campo soplete = [](const DatosPuerta& d) { return int32_t(d.abribleConSoplete); };
    struct Caso {
        const char* nombre;
        const char* texto;
        Campo campo;
        int32_t esperado;
    };
    const Caso casos[] = {
        {"no kind is a door", "[ .X 0 ]", tipo, ComporPuerta::PUERTA},
        {"an unknown kind is a door", "[ .TIPO_PUERTA VENTANUCO ]", tipo, ComporPuerta::PUERTA},
        {"a hole", "[ .TIPO_PUERTA AGUJERO ]", tipo, ComporPuerta::AGUJERO},
        {"a ladder door", "[ .TIPO_PUERTA PUERTA_ESCALA ]", tipo, ComporPuerta::PUERTA_ESCALA},
        {"no animation before entering", "[ .X 0 ]", antes, 2},
        {"an unknown animation before entering", "[ .ANIM_ANTES_ENTRAR SALTAR ]", antes, 2},
        {"a hatch opened before entering", "[ .ANIM_ANTES_ENTRAR ABRIR_ESCOTILLA ]", antes, 1},
        {"no animation after entering", "[ .X 0 ]", despues, 1},
        {"a slide after entering", "[ .ANIM_DESPUES_ENTRAR BAJADA_TOBOGAN ]", despues, 0},
        {"no entry mode", "[ .X 0 ]", modo, 0},
        {"swimming in", "[ .MODO_AL_ENTRAR NADAR ]", modo, 4},
        {"crouching in", "[ .MODO_AL_ENTRAR AGACHARSE ]", modo, 3},
        {"breakable by default", "[ .X 0 ]", derribable, 1},
        {"not breakable", "[ .TIPO_NO_DERRIBABLE 1 ]", derribable, 0},
        {"no exit", "[ .ANGULO 90 ]", salida, 0},
        {"an exit", "[ .POS [ .XYZ ( 1 2 3 ) ] ]", salida, 1},
        // The best angle is read with the exit only.
        {"a best angle without exit", "[ .MEJOR_ANGULO 90 ]", mejor, 0},
        {"a best angle with exit", "[ .POS [ .XYZ ( 1 2 3 ) ] .MEJOR_ANGULO 90 ]", mejor, 1},
        {"a blowtorch door", "[ .ABRIBLE_CON_SOPLETE 1 .CAMBIO_MAPA AGUJERO_PARED ]", soplete, 1},
    };
    for (const Caso& c : casos) {
        Leida l(c.texto);
        ASSERT_EQ(l.resultado, 0) << c.nombre;
        EXPECT_EQ(c.campo(l.compor.GetDatos()), c.esperado) << c.nombre;
        EXPECT_EQ(l.compor.GetEstado(), ComporPuerta::CERRADA) << c.nombre;
        EXPECT_EQ(l.compor.GetDatos().cerrada, 1) << c.nombre;
    }
}

// The demo mission's doors, a character to stand in their zones and one to stand beside them.
class PuertaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        Mundo& m = escena.GetMundo();
        candado = m.BuscaBicho("PuertaCandado");
        cerrada = m.BuscaBicho("PuertaCerrada");
        comando = m.BuscaBicho("Comando");
        for (Bicho* b : {candado, cerrada, comando}) ASSERT_NE(b, nullptr);
        pCandado = dynamic_cast<ComporPuerta*>(candado->GetCompor());
        pCerrada = dynamic_cast<ComporPuerta*>(cerrada->GetCompor());
        ASSERT_NE(pCandado, nullptr);
        ASSERT_NE(pCerrada, nullptr);
    }
    void Ticks(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) escena.Tick();
    }
    // Ticks until the door is in the state: how many it took (-1 after `maximo`).
    int32_t Hasta(const ComporPuerta& p, int32_t estado, int32_t maximo)
    {
        for (int32_t i = 0; i <= maximo; ++i) {
            if (p.GetEstado() == estado) return i;
            escena.Tick();
        }
        return -1;
    }
    // The commando stands on the door, working on it with the value (0: he lets it go).
    void EnPuerta(Bicho* puerta, int32_t valor)
    {
        comando->SetPosicion(puerta->GetPosicion(), puerta->GetPoligono(), comando->GetAngulo());
        if (valor != 0)
            comando->SetObjetoManipulado(puerta, valor);
        else
            comando->QuitaObjetoManipulado();
    }
    void Aparta()
    {
        comando->QuitaObjetoManipulado();
        Vector3D lejos = comando->GetPosicion();
        lejos.x -= 200.0f;
        comando->SetPosicion(lejos, comando->GetPoligono(), comando->GetAngulo());
    }
    // The two doors as the two sides of one opening.
    void Enlaza()
    {
        candado->RecibeEvento(ComporPuerta::EVENTO_ENLAZA, cerrada);
        cerrada->RecibeEvento(ComporPuerta::EVENTO_ENLAZA, candado);
    }

    escena_demo::EscenaDemo escena;
    Bicho* candado = nullptr;
    Bicho* cerrada = nullptr;
    Bicho* comando = nullptr;
    ComporPuerta* pCandado = nullptr;
    ComporPuerta* pCerrada = nullptr;
};

TEST_F(PuertaDemo, TheMissionsDoorListGivesTheLocksAndTheDoorsPublishTheirRecords)
{
    for (Bicho* b : {candado, cerrada}) {
        EXPECT_EQ(b->GetTipoCompor(), TIPO_COMPOR_PUERTA);
        EXPECT_EQ(b->GetDatosTipo(), &dynamic_cast<ComporPuerta*>(b->GetCompor())->GetDatos());
        EXPECT_NE(b->GetBitsListas() & LISTA_SELE, 0) << b->GetNombre();
        EXPECT_GE(dynamic_cast<ComporPuerta*>(b->GetCompor())->GetIdZona(), 0);
    }
    EXPECT_EQ(pCandado->GetDatos().candada, 1);
    EXPECT_EQ(pCandado->GetDatos().cerradaConLlave, 0);
    EXPECT_EQ(pCerrada->GetDatos().cerradaConLlave, 1);
    EXPECT_EQ(pCerrada->GetDatos().forzable, 1);
    EXPECT_EQ(pCerrada->GetDatos().inutilizada, 0);
}

TEST_F(PuertaDemo, OpensForACharacterInItsZoneAndClosesWhenHeLeaves)
{
    EnPuerta(cerrada, ComporPuerta::MANIPULA_ABRIR);
    ASSERT_GE(Hasta(*pCerrada, ComporPuerta::GIRANDO, 3), 1);
    EXPECT_EQ(pCerrada->GetTicksGiro(), ComporPuerta::TICKS_GIRO);
    EXPECT_EQ(Hasta(*pCerrada, ComporPuerta::ABIERTA, 20), ComporPuerta::TICKS_GIRO);
    EXPECT_EQ(pCerrada->GetDatos().cerrada, 0);
    // While he stands there it stays open; then it closes at once.
    Ticks(3);
    EXPECT_EQ(pCerrada->GetEstado(), ComporPuerta::ABIERTA);
    Aparta();
    ASSERT_GE(Hasta(*pCerrada, ComporPuerta::GIRANDO, 3), 1);
    EXPECT_EQ(Hasta(*pCerrada, ComporPuerta::CERRADA, 20), ComporPuerta::TICKS_GIRO);
    EXPECT_EQ(pCerrada->GetDatos().cerrada, 1);

    EnPuerta(candado, ComporPuerta::MANIPULA_ABRIR);
    Ticks(3);
    EXPECT_EQ(pCandado->GetEstado(), ComporPuerta::CERRADA) << "padlocked";
}

TEST_F(PuertaDemo, OnlyAKeyLockedForceableDoorIsForcedAndItsSwingsAreShorterThen)
{
    candado->RecibeEvento(ComporPuerta::EVENTO_FORZADA, nullptr);
    EXPECT_EQ(pCandado->GetEstado(), ComporPuerta::CERRADA);
    EXPECT_FALSE(pCandado->IsEntornada());

    const uint32_t cerradaAngulo = pCerrada->GetAnguloHoja(0);
    cerrada->RecibeEvento(ComporPuerta::EVENTO_FORZADA, nullptr);
    EXPECT_EQ(pCerrada->GetEstado(), ComporPuerta::FORZANDOSE);
    EXPECT_EQ(pCerrada->GetDatos().cerradaConLlave, 0);
    EXPECT_EQ(pCerrada->GetDatos().forzable, 0);
    EXPECT_TRUE(pCerrada->IsEntornada());
    // The door joins the ticking list on the next tick.
    const int32_t forzado = Hasta(*pCerrada, ComporPuerta::CERRADA, 5);
    EXPECT_GE(forzado, ComporPuerta::TICKS_FORZADO);
    EXPECT_LE(forzado, ComporPuerta::TICKS_FORZADO + 1);
    EXPECT_EQ(pCerrada->GetAnguloHoja(0) - cerradaAngulo, 2u * 0x05555555u) << "15 degrees ajar";
    // Forced once, it is forced no more.
    cerrada->RecibeEvento(ComporPuerta::EVENTO_FORZADA, nullptr);
    EXPECT_EQ(pCerrada->GetEstado(), ComporPuerta::CERRADA);

    EnPuerta(cerrada, ComporPuerta::MANIPULA_ABRIR);
    ASSERT_GE(Hasta(*pCerrada, ComporPuerta::GIRANDO, 3), 1);
    EXPECT_EQ(Hasta(*pCerrada, ComporPuerta::ABIERTA, 20), ComporPuerta::TICKS_GIRO_ENTORNADA);
}

TEST_F(PuertaDemo, TheAlarmRingsOncePerForceAndStopsOnTime)
{
    // Without the game's global parameters the alarm is off; the door reads its node again with
    // the demo's (the alarm's time and noise), as the game has them.
    EXPECT_EQ(pCerrada->GetDatos().alarmaAlForzar, 0);
    ParGlobal parametros;
    parametros.Inicializa();
    FicheroDatosTexto nodo;
    ASSERT_EQ(nodo.LeeTexto("[ .POS [ .ESC INTERIOR .XYZ ( 60 80 0 ) ] .FORZABLE 1 .ALARMAR_AL_FORZAR 1 ]", nullptr),
              0);
    pCerrada->QuitaDueno();
    ParGlobal* anteriores = g_ParGlobal;
    g_ParGlobal = &parametros;
    ASSERT_EQ(pCerrada->Inicializa(nodo.GetRaiz()), 0);
    g_ParGlobal = anteriores;
    ASSERT_EQ(pCerrada->SetDueno(cerrada), 0);
    pCerrada->PostActualiza();
    ASSERT_EQ(pCerrada->GetDatos().alarmaAlForzar, 1);
    ASSERT_EQ(pCerrada->GetDatos().cerradaConLlave, 1);
    const int32_t duracion = pCerrada->GetTicksAlarma();
    ASSERT_EQ(duracion, 250);
    EXPECT_EQ(pCandado->GetDatos().alarmaAlForzar, 0);
    cerrada->RecibeEvento(ComporPuerta::EVENTO_FORZADA, nullptr);
    EXPECT_TRUE(pCerrada->IsAlarmaSonando());
    // The forcing ends after two ticks with nobody about: the door still ticks its alarm down.
    Ticks(duracion - 1);
    EXPECT_TRUE(pCerrada->IsAlarmaSonando());
    EXPECT_NE(cerrada->GetBitsListas() & LISTA_EJEC, 0);
    Ticks(2);
    EXPECT_FALSE(pCerrada->IsAlarmaSonando());
    Ticks(2);
    EXPECT_EQ(cerrada->GetBitsListas() & LISTA_EJEC, 0) << "idle again";
    cerrada->RecibeEvento(ComporPuerta::EVENTO_FORZADA, nullptr);
    EXPECT_FALSE(pCerrada->IsAlarmaSonando());
}

TEST_F(PuertaDemo, AKnockDownDuringAKickWaitsATickAndBreaksBothSides)
{
    Enlaza();
    candado->RecibeEvento(ComporPuerta::EVENTO_CANDADO_CORTADO, nullptr);
    EnPuerta(cerrada, ComporPuerta::MANIPULA_PATADA);
    for (int32_t i = 0; i < 3 && !pCerrada->IsPateada(); ++i) Ticks(1);
    ASSERT_TRUE(pCerrada->IsPateada());
    cerrada->RecibeEvento(ComporPuerta::EVENTO_DERRIBO, nullptr);
    EXPECT_TRUE(pCerrada->IsDerriboPendiente());
    EXPECT_EQ(pCerrada->GetDatos().derribada, 0);
    Ticks(1);
    for (ComporPuerta* p : {pCerrada, pCandado}) {
        EXPECT_EQ(p->GetEstado(), ComporPuerta::DERRIBADA);
        EXPECT_EQ(p->GetDatos().derribada, 1);
        EXPECT_EQ(p->GetDatos().cerrada, 0);
        EXPECT_EQ(p->GetDatos().cerradaConLlave, 0);
    }
    // A knocked-down door never swings again.
    EnPuerta(cerrada, ComporPuerta::MANIPULA_ABRIR);
    Ticks(3);
    EXPECT_EQ(pCerrada->GetEstado(), ComporPuerta::DERRIBADA);
}

TEST_F(PuertaDemo, AnExplosionBreaksBothSidesAndOtherImpactsNothing)
{
    Enlaza();
    ImpactoBicho impacto;
    // A bullet, and the fire a flamethrower's flame gives whatever touches it: the door stays.
    for (int32_t codigo : {1, int32_t(ComporLlama::PLANTILLA_IMPACTO_FUEGO)}) {
        DescImpacto otro;
        otro.Inicializa(codigo);
        impacto.descriptor = &otro;
        cerrada->RecibeEvento(ComporPuerta::EVENTO_IMPACTO, &impacto);
        EXPECT_EQ(pCerrada->GetEstado(), ComporPuerta::CERRADA) << codigo;
    }
    DescImpacto explosion;
    explosion.codigo = 8;
    impacto.descriptor = &explosion;
    cerrada->RecibeEvento(ComporPuerta::EVENTO_IMPACTO, &impacto);
    EXPECT_EQ(pCerrada->GetEstado(), ComporPuerta::DERRIBADA);
    EXPECT_EQ(pCandado->GetEstado(), ComporPuerta::DERRIBADA);
}

TEST_F(PuertaDemo, APairClosesOnlyWhenBothZonesAreEmpty)
{
    Enlaza();
    const uint32_t cerradas[2] = {pCerrada->GetAnguloHoja(0), pCandado->GetAnguloHoja(0)};
    candado->RecibeEvento(ComporPuerta::EVENTO_CANDADO_CORTADO, nullptr);
    EXPECT_EQ(pCerrada->GetDatos().candada, 0);
    EnPuerta(cerrada, ComporPuerta::MANIPULA_ABRIR);
    ASSERT_GE(Hasta(*pCerrada, ComporPuerta::ABIERTA, 20), 1);
    EXPECT_EQ(pCandado->GetEstado(), ComporPuerta::ABIERTA) << "both sides swing together";
    // He crosses to the other side's zone and stays: the pair stays open until the timer runs out.
    EnPuerta(candado, 0);
    Ticks(5);
    EXPECT_EQ(pCerrada->GetEstado(), ComporPuerta::ABIERTA);
    EXPECT_EQ(pCandado->GetEstado(), ComporPuerta::ABIERTA);
    const int32_t abierta = Hasta(*pCerrada, ComporPuerta::GIRANDO, 40);
    EXPECT_GE(abierta, ComporPuerta::TICKS_ABIERTA - 6);
    EXPECT_LE(abierta, ComporPuerta::TICKS_ABIERTA - 4) << "30 ticks at most";
    EXPECT_EQ(pCandado->GetEstado(), ComporPuerta::GIRANDO);
    EXPECT_EQ(Hasta(*pCerrada, ComporPuerta::CERRADA, 20), ComporPuerta::TICKS_GIRO);
    EXPECT_EQ(pCandado->GetEstado(), ComporPuerta::CERRADA);
    EXPECT_EQ(pCerrada->GetAnguloHoja(0), cerradas[0]) << "no leaf past its stop";
    EXPECT_EQ(pCandado->GetAnguloHoja(0), cerradas[1]);
}

// The demo's west pair, linked by the world as its base names them: each side leads to the
// other's scenario, and a character working on the outer door swings both.
TEST_F(PuertaDemo, TheWorldLinksTheDemosPairAndBothSidesSwingTogether)
{
    Mundo& m = escena.GetMundo();
    Bicho* fuera = m.BuscaBicho("PuertaOeste");
    Bicho* dentro = m.BuscaBicho("PuertaOesteDentro");
    ASSERT_NE(fuera, nullptr);
    ASSERT_NE(dentro, nullptr);
    auto* pFuera = dynamic_cast<ComporPuerta*>(fuera->GetCompor());
    auto* pDentro = dynamic_cast<ComporPuerta*>(dentro->GetCompor());
    ASSERT_NE(pFuera, nullptr);
    ASSERT_NE(pDentro, nullptr);
    EXPECT_EQ(pFuera->GetEnlazada(), pDentro);
    EXPECT_EQ(pDentro->GetEnlazada(), pFuera);
    EXPECT_EQ(pFuera->GetDatos().escenarioSalida, dentro->GetEscenario());
    EXPECT_EQ(pDentro->GetDatos().escenarioSalida, fuera->GetEscenario());
    ASSERT_NE(pFuera->GetDatos().poligonoSalida, nullptr);
    ASSERT_NE(pDentro->GetDatos().poligonoSalida, nullptr);
    for (const ComporPuerta* p : {pFuera, pDentro}) {
        EXPECT_EQ(p->GetDatos().candada, 0);
        EXPECT_EQ(p->GetDatos().cerradaConLlave, 0);
    }
    EnPuerta(fuera, ComporPuerta::MANIPULA_ABRIR);
    ASSERT_GE(Hasta(*pFuera, ComporPuerta::ABIERTA, 20), 1);
    EXPECT_EQ(pDentro->GetEstado(), ComporPuerta::ABIERTA);
}

TEST_F(PuertaDemo, AUserHeadingForTheDoorNeverAgesOut)
{
    // Someone works on the door a moment, so that it ticks.
    cerrada->RecibeEvento(ComporPuerta::EVENTO_MANIPULADA, nullptr);
    cerrada->RecibeEvento(ComporPuerta::EVENTO_SOLTADA, nullptr);
    for (int32_t i = 0; i < 3 * ComporPuerta::EDAD_MAXIMA_USUARIO; ++i) {
        cerrada->RecibeEvento(EVENTO_CONDUCIDO_HACIA, comando);
        Ticks(1);
    }
    ASSERT_EQ(pCerrada->GetUsuarios().size(), 1u);
    EXPECT_NE(cerrada->GetBitsListas() & LISTA_VISI, 0);
    // Left alone, he is dropped on the 51st tick after his last refresh (one tick is gone).
    Ticks(ComporPuerta::EDAD_MAXIMA_USUARIO - 1);
    EXPECT_EQ(pCerrada->GetUsuarios().size(), 1u);
    Ticks(1);
    EXPECT_TRUE(pCerrada->GetUsuarios().empty());
    EXPECT_EQ(pCerrada->GetDatos().pasando.GetCuenta(), 0);
    Ticks(2);
    EXPECT_EQ(cerrada->GetBitsListas() & (LISTA_VISI | LISTA_EJEC), 0);
}

TEST_F(PuertaDemo, ADoorSavedMidSwingLoadsToTheSameBytes)
{
    Enlaza();
    cerrada->RecibeEvento(ComporPuerta::EVENTO_FORZADA, nullptr);
    Ticks(3);
    EnPuerta(cerrada, ComporPuerta::MANIPULA_ABRIR);
    cerrada->RecibeEvento(EVENTO_CONDUCIDO_HACIA, comando);
    Ticks(5);
    ASSERT_EQ(pCerrada->GetEstado(), ComporPuerta::GIRANDO);
    const auto graba = [&](ComporPuerta& p) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return p.Serializa(d, f); });
    };
    for (ComporPuerta* p : {pCerrada, pCandado}) {
        const std::vector<uint8_t> bytes = graba(*p);
        ComporPuerta cargada;
        bool todo = false;
        ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }, bytes, &todo),
                  0);
        EXPECT_TRUE(todo);
        EXPECT_EQ(cargada.GetEstado(), p->GetEstado());
        EXPECT_EQ(graba(cargada), bytes);
        // Every shorter block fails and leaves the door released.
        for (size_t n : {size_t(0), size_t(5), bytes.size() / 2, bytes.size() - 1}) {
            ComporPuerta corta;
            const std::vector<uint8_t> parte(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return corta.Serializa(d, f); }, parte), 0)
                << n;
            EXPECT_FALSE(corta.IsInicializado()) << n;
        }
        cargada.QuitaDuenoBase();
        // The loaded copy took the owner's kind data: the door gives it its own again.
        p->PublicaTipo();
    }
}

}  // namespace
