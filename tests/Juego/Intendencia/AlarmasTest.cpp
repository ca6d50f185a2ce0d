// Alarms and noise reactions: an alarm's siren over its life (full volume, the fall to its floor,
// the timed countdown, the fade-out), the alarms' reading and saved form, the kinds of noise each
// reaction lets through, and the demo mission's guard post: a noise there raises "ALRM", whose rule
// sets the abort flag and sounds the siren, which a saved game carries as one siren the alarm
// still stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IntendenciaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Intendencia/Alarmas.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Intendencia/ReaccionesRuido.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mision/MisionPrueba.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/Registros.h"
#include "data/Configuracion.h"
#include "data/FicheroDatos.h"
#include "platform/SalidaAudio.h"
#include "sound/DispositivoSonido.h"
#include "sound/GestorDatosSonido.h"
#include "sound/GestorSndFis.h"
#include "sound/GestorSonidosStatic.h"

namespace {

using namespace prueba_intendencia;

// The options' sound volume, the siren's full volume.
constexpr float VOLUMEN = 0.8f;

class AlarmaLeida : public ::testing::Test {
protected:
    void SetUp() override
    {
        anterior = g_Configuracion;
        opciones.volEfectosJuego = VOLUMEN;
        g_Configuracion = &opciones;
    }
    void TearDown() override { g_Configuracion = anterior; }
    Alarmas& Lee(const char* texto)
    {
        EXPECT_EQ(fichero.LeeTexto(texto, nullptr), 0) << texto;
        EXPECT_EQ(alarmas.Lee(fichero.GetRaiz()), 0);
        return alarmas;
    }
    Configuracion opciones;
    Configuracion* anterior = nullptr;
    FicheroDatosTexto fichero;
    Alarmas alarmas;
};

TEST_F(AlarmaLeida, ASirenOverItsLifeAsATable)
{
    const float suelo = 0.4f * VOLUMEN;
    const float paso = (VOLUMEN - suelo) * 0.013333334f;
    // What happens before each run of ticks, then the state and volume after it.
    enum Accion { NADA, ENCIENDE, ENCIENDE_CON_TIEMPO, APAGA_PROGRESIVO };
    struct Tramo {
        Accion accion;
        int32_t ticks;
        int32_t estado;
        float volumen;
    };
    const struct {
        const char* caso;
        std::vector<Tramo> tramos;
    } casos[] = {
        {"full volume for 126 ticks, then the fall to 40 per cent in 75",
         {{ENCIENDE, 125, Alarma::SONANDO, VOLUMEN},
          {NADA, 1, Alarma::SONANDO, VOLUMEN},
          {NADA, 1, Alarma::SONANDO, 74 * paso + suelo},
          {NADA, 73, Alarma::SONANDO, 1 * paso + suelo},
          {NADA, 1, Alarma::SONANDO, suelo},
          {NADA, 1000, Alarma::SONANDO, suelo}}},
        {"switched off before its fall: it fades at volume 0",
         {{ENCIENDE, 50, Alarma::SONANDO, VOLUMEN},
          {APAGA_PROGRESIVO, 1, Alarma::APAGANDOSE, 0.0f},
          {NADA, 48, Alarma::APAGANDOSE, 0.0f},
          {NADA, 1, Alarma::APAGADA, 0.0f}}},
        {"a timed alarm fades from its floor at the end of its countdown",
         {{ENCIENDE_CON_TIEMPO, 299, Alarma::SONANDO, suelo},
          {NADA, 1, Alarma::APAGANDOSE, suelo},
          {NADA, 25, Alarma::APAGANDOSE, suelo * 25 * 0.02f},
          {NADA, 24, Alarma::APAGANDOSE, suelo * 1 * 0.02f},
          {NADA, 1, Alarma::APAGADA, 0.0f}}},
        {"switched on while fading it goes off at once",
         {{ENCIENDE, 10, Alarma::SONANDO, VOLUMEN},
          {APAGA_PROGRESIVO, 0, Alarma::APAGANDOSE, VOLUMEN},
          {ENCIENDE, 0, Alarma::APAGADA, VOLUMEN}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Alarma& a = *Lee("[ .LISTA_ALARMAS ( [ .NOMBRE A .TIEMPO 300 ] ) ]").GetAlarma(0);
        int32_t tramo = 0;
        for (const Tramo& t : c.tramos) {
            SCOPED_TRACE(tramo++);
            if (t.accion == ENCIENDE) a.Enciende();
            if (t.accion == ENCIENDE_CON_TIEMPO) {
                a.conTiempo = 1;
                a.restante = a.duracion;
                a.Enciende();
            }
            if (t.accion == APAGA_PROGRESIVO) a.IniciaApagado();
            for (int32_t i = 0; i < t.ticks; ++i) alarmas.Actualiza();
            EXPECT_EQ(a.estado, t.estado);
            EXPECT_NEAR(a.volumen, t.volumen, 1e-5f);
        }
    }
}

TEST_F(AlarmaLeida, SwitchingOnASoundingAlarmChangesNothing)
{
    Alarma& a = *Lee("[ .LISTA_ALARMAS ( [ .NOMBRE A ] ) ]").GetAlarma(0);
    a.Enciende();
    for (int32_t i = 0; i < 20; ++i) a.Actualiza();
    a.SetAudible(false);
    a.Enciende();
    EXPECT_EQ(a.ciclo, 20);
    EXPECT_EQ(a.audible, 0);
    // Off at once: lights off and nothing left counting.
    a.Apaga();
    EXPECT_EQ(a.estado, Alarma::APAGADA);
    EXPECT_EQ(a.conTiempo, 0);
}

TEST_F(AlarmaLeida, ReadingAndNames)
{
    Lee("[ .LISTA_ALARMAS ( [ .LUCES ( L1 ) ] [ .NOMBRE Sirena .LUCES ( L1 "
        "UNA_LUZ_DE_NOMBRE_MUCHO_MAS_LARGO_QUE_TREINTA_Y_UNO ) .TIEMPO 40 ] [ .NOMBRE SIRENA ] ) ]");
    ASSERT_EQ(alarmas.GetNumAlarmas(), 3);
    const Alarma& sinNombre = *alarmas.GetAlarma(0);
    EXPECT_EQ(sinNombre.configurada, 0);
    EXPECT_EQ(sinNombre.GetNombre(), nullptr);
    EXPECT_EQ(sinNombre.duracion, Alarma::TIEMPO_POR_DEFECTO);
    const Alarma& sirena = *alarmas.GetAlarma(1);
    EXPECT_EQ(sirena.duracion, 40);
    ASSERT_EQ(sirena.GetNumLuces(), 2);
    EXPECT_STREQ(sirena.GetLuz(1).nombre, "UNA_LUZ_DE_NOMBRE_MUCHO_MAS_LAR");
    // By name whatever its case, the first one; a nameless alarm is never found.
    EXPECT_EQ(alarmas.GetIndiceAlarma("sirena"), 1);
    EXPECT_EQ(alarmas.GetIndiceAlarma(""), -1);
    EXPECT_EQ(alarmas.GetIndiceAlarma("OTRA"), -1);
    EXPECT_EQ(alarmas.GetAlarma(3), nullptr);
    EXPECT_EQ(alarmas.GetAlarma(-1), nullptr);
    // No list: no alarms.
    Alarmas vacias;
    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto("[ ]", nullptr), 0);
    EXPECT_EQ(vacias.Lee(f.GetRaiz()), 0);
    EXPECT_EQ(vacias.GetNumAlarmas(), 0);
}

TEST_F(AlarmaLeida, ASoundingAlarmThroughASave)
{
    Lee("[ .LISTA_ALARMAS ( [ .NOMBRE A .LUCES ( L1 L2 ) ] [ ] ) ]");
    Alarma& a = *alarmas.GetAlarma(0);
    a.conTiempo = 1;
    a.restante = 300;
    a.Enciende();
    for (int32_t i = 0; i < 140; ++i) alarmas.Actualiza();
    const std::vector<uint8_t> bloque = Graba(alarmas);
    Alarmas leidas;
    ASSERT_EQ(Carga(leidas, bloque, bloque.size()), 0);
    EXPECT_EQ(Graba(leidas), bloque);
    const Alarma& b = *leidas.GetAlarma(0);
    EXPECT_EQ(b.estado, Alarma::SONANDO);
    EXPECT_EQ(b.restante, a.restante);
    EXPECT_EQ(b.ciclo, a.ciclo);
    EXPECT_EQ(b.enRampa, 1);
    EXPECT_FLOAT_EQ(b.volumen, a.volumen);
    EXPECT_STREQ(b.GetNombre(), "A");
    EXPECT_STREQ(b.GetLuz(1).nombre, "L2");
    EXPECT_EQ(leidas.GetAlarma(1)->GetNombre(), nullptr);
    for (size_t n = 0; n < bloque.size(); ++n) {
        Alarmas corta;
        EXPECT_NE(Carga(corta, bloque, n), 0) << n;
    }
    // A state outside the three is refused.
    std::vector<uint8_t> malo = bloque;
    malo[1 + 4 + 4 + 1 + 1 + 4 + 4] = 7;  // the first alarm's state
    Alarmas mala;
    EXPECT_NE(Carga(mala, malo, malo.size()), 0);
}

TEST(ReaccionesRuido, KindsOfNoiseEachReactionLetsThroughAsATable)
{
    // Noise kinds 1 to 3 are shots, 8 explosions.
    const struct {
        const char* tipo;
        int32_t codigo;
        std::vector<int32_t> oidos;
    } casos[] = {
        {"SOLO_EXPLOSIONES", 0, {8}},
        {"todo_peligro", 1, {1, 2, 3, 5, 8}},
        {"NO_DISPAROS", 2, {5, 8}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(ReaccionesRuido::GetTipo(c.tipo), c.codigo);
        std::vector<int32_t> oidos;
        for (int32_t ruido : {1, 2, 3, 5, 8})
            if (ReaccionesRuido::IsRuidoAceptado(c.codigo, ruido)) oidos.push_back(ruido);
        EXPECT_EQ(oidos, c.oidos);
    }
    EXPECT_EQ(ReaccionesRuido::GetTipo("OTRO"), -1);
    EXPECT_STREQ(ReaccionesRuido::GetNombreTipo(2), "NO_DISPAROS");
    EXPECT_STREQ(ReaccionesRuido::GetNombreTipo(3), "DESCONOCIDO");
    EXPECT_STREQ(ReaccionesRuido::GetNombreTipo(-1), "DESCONOCIDO");
}

// ---- The demo mission's guard post --------------------------------------------------------------

class GaritaDemo : public prueba_mision::EntornoMision {
protected:
    void SetUp() override
    {
        InicializaRegistrosClases();
        EntornoMision::SetUp();
        ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
        g_Mundo->Actualiza();
    }
    void TearDown() override
    {
        InstalacionJuego::RetiraMision(&mision);
        EntornoMision::TearDown();
    }
    Intendencia& Logica() { return *g_Mundo->Gestores().GetIntendencia().get(); }
    PoligonoMapa* Suelo(float x, float y)
    {
        GeometriaEscenario* g = g_Mundo->GetGeometriaEscenarioPorNombre("EXTERIOR");
        return g ? g->GetPoligonoBajoPunto(x, y, 0) : nullptr;
    }
    uint8_t Flag(const char* nombre)
    {
        const FlagsIntendencia& f = *Logica().GetFlags();
        return f.GetValor(f.GetIndiceFlag(nombre));
    }
};

TEST_F(GaritaDemo, TheDemosAlarmAndReactionAreRead)
{
    const Alarmas& alarmas = *Logica().GetAlarmas();
    ASSERT_EQ(alarmas.GetNumAlarmas(), 1);
    const Alarma& sirena = *alarmas.GetAlarma(0);
    EXPECT_STREQ(sirena.GetNombre(), "ALRM");
    ASSERT_EQ(sirena.GetNumLuces(), 2);
    // The lamps were found on the first tick.
    EXPECT_NE(sirena.GetLuz(0).bicho.Get(), nullptr);
    EXPECT_NE(sirena.GetLuz(1).bicho.Get(), nullptr);
    const ReaccionesRuido& reacciones = *Logica().GetReacciones();
    ASSERT_EQ(reacciones.GetNumReacciones(), 1);
    const ReaccionesRuido::Reaccion& r = reacciones.GetReaccion(0);
    EXPECT_EQ(r.escenario, g_Mundo->GetNumEscenario("EXTERIOR"));
    EXPECT_EQ(r.zona, g_Mundo->GetGeometriaEscenarioPorNombre("EXTERIOR")->BuscaIndiceZona("GARITA"));
    EXPECT_GE(r.zona, 0);
    EXPECT_EQ(r.evento, Codigo("ALRM"));
    EXPECT_EQ(r.alarma, -1);
    EXPECT_EQ(r.tipo, ReaccionesRuido::TODO_PELIGRO);
}

// Noises of each kind made at the guard post, and one made elsewhere: only kinds 1, 2, 3, 5 and 8
// there reach the reaction, whose event sets the abort flag and sounds the siren on the next tick.
TEST_F(GaritaDemo, NoisesAtTheGuardPostRaiseTheAlarmAsATable)
{
    const struct {
        int32_t tipo;
        float x, y;
        bool alarma;
    } casos[] = {
        {1, 920, 450, true},  {2, 920, 450, true},  {3, 920, 450, true},  {5, 920, 450, true},  {8, 920, 450, true},
        {4, 920, 450, false}, {6, 920, 450, false}, {7, 920, 450, false}, {9, 920, 450, false}, {5, 1300, 700, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " at " + std::to_string(int(c.x)));
        ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
        g_Mundo->Actualiza();
        PoligonoMapa* suelo = Suelo(c.x, c.y);
        ASSERT_NE(suelo, nullptr);
        EXPECT_EQ(Flag("ALARMA_DADA"), 0);
        EmiteRuidoConTipo(c.tipo, 100, {c.x, c.y, 0}, suelo, nullptr, 1);
        g_Mundo->Actualiza();
        EXPECT_EQ(Flag("ALARMA_DADA"), c.alarma ? 1 : 0);
        EXPECT_EQ(Logica().GetAlarmas()->GetAlarma(0)->IsSonando(), c.alarma);
    }
}

// Two reactions of the same zone starting two alarms: only the one with the longer time left is
// heard; a second noise restarts the countdown of a sounding alarm without restarting its siren.
TEST_F(GaritaDemo, TwoAlarmsStartedByReactions)
{
    FicheroDatosTexto f;
    ASSERT_EQ(
        f.LeeTexto("[ .ALARMAS [ .LISTA_ALARMAS ( [ .NOMBRE CORTA .TIEMPO 100 ] [ .NOMBRE LARGA .TIEMPO 300 ] ) ] "
                   ".REACTS ( [ .ESC EXTERIOR .ZONA GARITA .EVENTO EVAA .ALARMA larga .TIPO TODO_PELIGRO ] "
                   "[ .ESC EXTERIOR .ZONA GARITA .EVENTO EVBB .ALARMA CORTA .TIPO SOLO_EXPLOSIONES ] "
                   "[ .ESC EXTERIOR .ZONA NINGUNA .EVENTO EVCC ] ) ]",
                   nullptr),
        0);
    Intendencia logica;
    ASSERT_EQ(logica.Carga(f.GetRaiz()), 0);
    const ReaccionesRuido& r = *logica.GetReacciones();
    ASSERT_EQ(r.GetNumReacciones(), 3);
    EXPECT_EQ(r.GetReaccion(2).zona, -1);
    Alarma& corta = *logica.GetAlarmas()->GetAlarma(0);
    Alarma& larga = *logica.GetAlarmas()->GetAlarma(1);
    Ruido explosion;
    explosion.tipo = 8;
    explosion.poligono = Suelo(920, 450);
    logica.ProcesaRuido(&explosion);
    EXPECT_TRUE(larga.IsSonando());
    EXPECT_TRUE(corta.IsSonando());
    EXPECT_EQ(larga.audible, 1);
    EXPECT_EQ(corta.audible, 0);
    EXPECT_EQ(r.ultimaAlarma, 0);
    for (int32_t i = 0; i < 30; ++i) logica.GetAlarmas()->Actualiza();
    const int32_t ciclo = larga.ciclo;
    Ruido disparo;
    disparo.tipo = 1;
    disparo.poligono = explosion.poligono;
    logica.ProcesaRuido(&disparo);
    EXPECT_EQ(larga.restante, 300);
    EXPECT_EQ(larga.ciclo, ciclo);
    EXPECT_EQ(corta.restante, 70);
    // The reactions through a save, checked against the alarms present.
    FlujoEscrituraMemoria escritura(1024, 1024);
    ASSERT_EQ(logica.GetReacciones()->GrabaCarga(1, &escritura, logica.GetAlarmas()), 0);
    uint32_t tamano = 0;
    const uint8_t* datos = escritura.GetDatos(tamano);
    const std::vector<uint8_t> bloque(datos, datos + tamano);
    ReaccionesRuido leidas;
    FlujoLecturaMemoria lector;
    lector.SetDatos(bloque.data(), uint32_t(bloque.size()));
    ASSERT_EQ(leidas.GrabaCarga(0, &lector, logica.GetAlarmas()), 0);
    EXPECT_EQ(leidas.ultimaAlarma, 1);
    EXPECT_EQ(leidas.GetReaccion(1).alarma, 0);
    FlujoLecturaMemoria sinAlarmas;
    sinAlarmas.SetDatos(bloque.data(), uint32_t(bloque.size()));
    EXPECT_NE(leidas.GrabaCarga(0, &sinAlarmas, nullptr), 0);
}

// The demo's objective: a member of the squad standing in the building (zone "OBJETIVO") meets it.
TEST_F(GaritaDemo, TheSquadInTheBuildingMeetsTheObjective)
{
    EXPECT_EQ(Flag("OBJETIVO_CUMPLIDO"), 0);
    Bicho* espia = g_Mundo->BuscaBicho("ESPIA");
    ASSERT_NE(espia, nullptr);
    PoligonoMapa* suelo = Suelo(1800, 1700);
    ASSERT_NE(suelo, nullptr);
    espia->SetPosicion({1800, 1700, 0}, suelo, 0);
    g_Mundo->Actualiza();
    EXPECT_EQ(Flag("OBJETIVO_CUMPLIDO"), 1);
    EXPECT_EQ(Flag("ALARMA_DADA"), 0);
}

// The guard post with the program's sound stack on the silent output, so that the siren plays.
class SirenaDemo : public GaritaDemo {
protected:
    void SetUp() override
    {
        GaritaDemo::SetUp();
        ASSERT_EQ(registro.Inicializa("DATA\\SONIDOS\\", "DATA\\SONIDOS\\"), 0);
        ASSERT_EQ(dispositivo.AbreEnSalida(plataforma::CreaSalidaAudioNula(22050)), 0);
        ASSERT_EQ(estaticos.Inicializa(&dispositivo, &registro, 16), 0);
        registroAnterior = g_GestorDatosSonido;
        estaticosAnteriores = g_GestorSonidosStatic;
        g_GestorDatosSonido = &registro;
        g_GestorSonidosStatic = &estaticos;
        instalado = true;
        ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
        g_Mundo->Actualiza();
    }
    void TearDown() override
    {
        GaritaDemo::TearDown();
        if (instalado) {
            g_GestorSonidosStatic = estaticosAnteriores;
            g_GestorDatosSonido = registroAnterior;
        }
        estaticos.Libera();
        dispositivo.Libera();
        registro.Libera();
    }
    Alarma& Sirena() { return *Logica().GetAlarmas()->GetAlarma(0); }
    // The sirens the world's sound manager keeps.
    std::vector<int32_t> SirenasMundo()
    {
        std::vector<int32_t> manejadores;
        for (const auto& r : g_Mundo->Gestores().GetGestorSndFis()->GetRegistrados())
            if (r->manejador != 0 && r->codigo == Codigo("ALRM")) manejadores.push_back(r->manejador);
        return manejadores;
    }
    // The siren sounds the static manager plays.
    int32_t SirenasSonando() const
    {
        int32_t n = 0;
        for (uint32_t h = 1; h < estaticos.GetSiguienteManejador(); ++h) {
            const int32_t c = estaticos.BuscaCanalManejador(h);
            const DescriptorSonido* d =
                c >= 0 ? &estaticos.GetCanal(uint32_t(c)).descriptor : estaticos.BuscaEsperando(h);
            if (estaticos.IsActivo(h) && d && d->datos && d->datos->codigo == Codigo("ALRM")) ++n;
        }
        return n;
    }

    GestorDatosSonido registro;
    DispositivoSonido dispositivo;
    GestorSonidosStatic estaticos;
    GestorDatosSonido* registroAnterior = nullptr;
    GestorSonidosStatic* estaticosAnteriores = nullptr;
    bool instalado = false;
};

// A game saved while the siren sounds, and while it fades, loads with the one siren the alarm
// holds, which it stops when it goes off.
TEST_F(SirenaDemo, ASavedGameKeepsTheOneSirenTheAlarmStopsAsATable)
{
    const struct {
        const char* caso;
        bool apagandose;
    } casos[] = {{"sounding", false}, {"fading", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
        g_Mundo->Actualiza();
        EmiteRuidoConTipo(8, 100, {920, 450, 0}, Suelo(920, 450), nullptr, 1);
        for (int32_t t = 0; t < 20; ++t) g_Mundo->Actualiza();
        ASSERT_TRUE(Sirena().IsSonando());
        if (c.apagandose) {
            Sirena().IniciaApagado();
            for (int32_t t = 0; t < 10; ++t) g_Mundo->Actualiza();
            ASSERT_EQ(Sirena().estado, Alarma::APAGANDOSE);
        }
        ASSERT_EQ(SirenasMundo(), std::vector<int32_t>{Sirena().sirena});
        const int32_t antes = Sirena().sirena;
        ASSERT_EQ(mision.GrabaPartida("OUTPUT\\SIRENA.SAV"), 0);
        ASSERT_EQ(mision.CargaPartida("OUTPUT\\SIRENA.SAV"), 0);
        EXPECT_EQ(Sirena().sirena, antes);
        EXPECT_EQ(SirenasMundo(), std::vector<int32_t>{antes});
        EXPECT_TRUE(g_Mundo->Gestores().GetGestorSndFis()->IsSonidoRegistradoActivo(antes));
        EXPECT_EQ(SirenasSonando(), 1);
        if (c.apagandose)
            for (int32_t t = 0; t < Alarma::TICKS_APAGADO; ++t) g_Mundo->Actualiza();
        else
            Sirena().Apaga();
        EXPECT_EQ(Sirena().estado, Alarma::APAGADA);
        EXPECT_TRUE(SirenasMundo().empty());
        EXPECT_EQ(SirenasSonando(), 0);
    }
}

TEST_F(GaritaDemo, AReactionNamingAScenarioTheWorldDoesNotHaveFailsTheLoad)
{
    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto("[ .REACTS ( [ .ESC NINGUNO .ZONA GARITA .EVENTO EVAA ] ) ]", nullptr), 0);
    Intendencia logica;
    EXPECT_NE(logica.Carga(f.GetRaiz()), 0);
    EXPECT_FALSE(logica.IsCargada());
}

}  // namespace
