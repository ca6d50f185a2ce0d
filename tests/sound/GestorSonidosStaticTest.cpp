// The static sound manager: groups, stealing the channel of a quiet loop, the waiting list, volume
// changes that move loops on and off their channels, pause snapshots, ends reported inside a
// snapshot, the handle counter, and a closed device. Sounds play on the silent output under a
// clock moved by hand.
#include <gtest/gtest.h>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "sound/GestorDatosSonido.h"
#include "sound/GestorSonidosStatic.h"
#include "sound/ServiciosSonido.h"
#include "SonidoPrueba.h"

namespace {

uint32_t C(const char* codigo) { return GestorDatosSonido::Codigo(codigo); }

constexpr uint32_t kCorto = 2205;  // frames of the one-shot "CORT" (0.1 s)
constexpr int32_t kAmbiente = GestorSonidosStatic::AMBIENTE;

class GestorSonidosStaticTest : public prueba::EntornoSonido {
protected:
    void SetUp() override
    {
        prueba::EntornoSonido::SetUp();
        Sonido("LAZO.WAV", prueba::Wav(prueba::kFrecuencia));
        Sonido("CORTO.WAV", prueba::Wav(kCorto));
        Sonido("OTRO.WAV", prueba::Wav(1000));
        Lista("* LAZO lazo\r\n* CORT corto\r\n* OTRO otro\r\n");
        ASSERT_EQ(registro.Inicializa("DATA\\SONIDOS\\", "DATA\\SONIDOS\\"), 0);
        ASSERT_EQ(gestor.Inicializa(&dispositivo, &registro, 16), 0);
    }
    void TearDown() override
    {
        gestor.Libera();
        prueba::EntornoSonido::TearDown();
    }
    uint32_t Bucle(float volumen, int32_t grupo = kAmbiente, const char* codigo = "LAZO")
    {
        return gestor.Reproduce(C(codigo), grupo, GestorSonidosStatic::FLAG_BUCLE, 0.0f, volumen, "prueba", 1.0f, 0);
    }
    uint32_t Corto(int32_t grupo = kAmbiente, float volumen = 1.0f)
    {
        return gestor.Reproduce(C("CORT"), grupo, 0, 0.0f, volumen, nullptr, 1.0f, 0);
    }
    GestorDatosSonido registro;
    GestorSonidosStatic gestor;
};

}  // namespace

TEST_F(GestorSonidosStaticTest, GruposDeCanales)
{
    const struct {
        int32_t grupo, primero, ultimo;
        const char* nombre;
    } grupos[] = {{0, 8, 15, "INDEFINIDOS"}, {1, 0, 1, "MANEJADOS"}, {2, 2, 3, "NO MANEJADOS"}, {3, 4, 7, "AMBIENTE"}};
    for (const auto& g : grupos) {
        EXPECT_EQ(gestor.GetGrupo(g.grupo).primero, g.primero);
        EXPECT_EQ(gestor.GetGrupo(g.grupo).ultimo, g.ultimo);
        EXPECT_STREQ(gestor.GetGrupo(g.grupo).nombre, g.nombre);
        for (int32_t c = g.primero; c <= g.ultimo; ++c) EXPECT_EQ(gestor.GetGrupoCanal(uint32_t(c)), g.grupo);
    }
    // Fewer channels leave the later groups short or empty, never past the last channel.
    GestorSonidosStatic pocos;
    ASSERT_EQ(pocos.Inicializa(&dispositivo, &registro, 5), 0);
    EXPECT_EQ(pocos.GetGrupo(3).ultimo, 4);
    EXPECT_LT(pocos.GetGrupo(0).ultimo, pocos.GetGrupo(0).primero);
    EXPECT_EQ(pocos.Reproduce(C("LAZO"), 0, 1, 0.0f, 0.5f, nullptr, 1.0f, 0), 1u);  // waits: no channel
    EXPECT_EQ(pocos.GetNumEsperando(), 1);
}

// Four loud loops fill the ambient group: a fifth loop waits and a one-shot is dropped (its handle
// is not used up); stopping one loop starts the waiting one from its beginning on the freed channel.
TEST_F(GestorSonidosStaticTest, UnGrupoLlenoHaceEsperarALosBucles)
{
    uint32_t h[4];
    for (auto& x : h) x = Bucle(0.5f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(gestor.BuscaCanalManejador(h[i]), 4 + i);
    const uint32_t quinto = Bucle(0.5f);
    EXPECT_TRUE(gestor.IsActivo(quinto));
    EXPECT_FALSE(gestor.IsEnCanal(quinto));
    EXPECT_EQ(gestor.GetNumEsperando(), 1);
    const uint32_t siguiente = gestor.GetSiguienteManejador();
    EXPECT_EQ(Corto(), 0u);
    EXPECT_EQ(gestor.GetSiguienteManejador(), siguiente);
    Avanza(3000);
    gestor.Para(h[1]);
    EXPECT_FALSE(gestor.IsActivo(h[1]));
    EXPECT_EQ(gestor.BuscaCanalManejador(quinto), 5);
    EXPECT_EQ(gestor.GetPosicion(quinto), 0u);
    EXPECT_EQ(gestor.GetNumEsperando(), 0);
    EXPECT_EQ(gestor.GetPosicion(h[0]), 2u * 3000);
}

// A one-shot into a group of loops started below 0.1 takes the first one's channel; that loop
// waits. When the one-shot ends, the loop comes back (from its beginning) only if it is at 0.05
// or louder.
TEST_F(GestorSonidosStaticTest, UnSonidoRobaElCanalDeUnBucleCallado)
{
    for (float volumen : {0.04f, 0.05f}) {
        uint32_t h[4];
        for (auto& x : h) x = Bucle(volumen);
        Avanza(500);
        const uint32_t corto = Corto();
        ASSERT_NE(corto, 0u);
        EXPECT_EQ(gestor.BuscaCanalManejador(corto), 4);
        EXPECT_FALSE(gestor.IsEnCanal(h[0]));
        EXPECT_TRUE(gestor.IsActivo(h[0]));
        Avanza(kCorto + 10);
        gestor.Actualiza();
        EXPECT_FALSE(gestor.IsActivo(corto));
        if (volumen < GestorSonidosStatic::VOLUMEN_AUDIBLE) {
            EXPECT_FALSE(gestor.GetCanal(4).enUso) << volumen;
            EXPECT_EQ(gestor.GetNumEsperando(), 1) << volumen;
        } else {
            EXPECT_EQ(gestor.BuscaCanalManejador(h[0]), 4) << volumen;
            EXPECT_EQ(gestor.GetPosicion(h[0]), 0u) << volumen;
        }
        gestor.ParaTodo();
        EXPECT_EQ(dispositivo.GetNumStatics(), 0u);
    }
}

// Turned below 0.05 a loop leaves its channel and waits; turned up again it starts from its
// beginning on a free channel of its group. A one-shot turned to 0 keeps its channel, silent.
TEST_F(GestorSonidosStaticTest, ElVolumenLlevaLosBuclesAlaEsperaYDeVuelta)
{
    const uint32_t lazo = Bucle(0.5f);
    Avanza(1000);
    gestor.SetVolumen(lazo, 0.04f);
    EXPECT_FALSE(gestor.IsEnCanal(lazo));
    EXPECT_EQ(gestor.BuscaEsperando(lazo)->volumen, 0.04f);
    Avanza(1000);
    gestor.SetVolumen(lazo, 0.5f);
    EXPECT_EQ(gestor.BuscaCanalManejador(lazo), 4);
    EXPECT_EQ(gestor.GetPosicion(lazo), 0u);

    const uint32_t corto = Corto(GestorSonidosStatic::MANEJADOS);
    gestor.SetVolumen(corto, 0.0f);
    EXPECT_EQ(gestor.BuscaCanalManejador(corto), 0);
    EXPECT_EQ(dispositivo.GetVolumenBufferCentesimas(gestor.GetCanal(0).buffer), -10000);

    gestor.SetPan(lazo, 0.5f);
    gestor.SetFrecuencia(lazo, 0.5f);
    EXPECT_EQ(dispositivo.GetFrecuenciaBuffer(gestor.GetCanal(4).buffer), prueba::kFrecuencia / 2);
    EXPECT_EQ(gestor.GetCanal(4).descriptor.pan, 0.5f);
}

// When the window comes back the volumes are applied again: a loop keeps its channel, its place
// and its volume.
TEST_F(GestorSonidosStaticTest, AjustarVolumenesNoReiniciaLosBucles)
{
    const uint32_t lazo = Bucle(0.8f);
    const uint32_t otro = Bucle(0.3f);
    Avanza(1234);
    gestor.AjustaVolumenes();
    EXPECT_EQ(gestor.BuscaCanalManejador(lazo), 4);
    EXPECT_EQ(gestor.BuscaCanalManejador(otro), 5);
    EXPECT_EQ(gestor.GetPosicion(lazo), 2u * 1234);
    EXPECT_EQ(gestor.GetNumEsperando(), 0);
    EXPECT_EQ(dispositivo.GetVolumenBufferCentesimas(gestor.GetCanal(4).buffer), LinealACentesimas(0.8f));
    EXPECT_EQ(dispositivo.GetVolumenBufferCentesimas(gestor.GetCanal(5).buffer), LinealACentesimas(0.3f));
}

TEST_F(GestorSonidosStaticTest, LosManejadoresSaltanElCero)
{
    EXPECT_EQ(Corto(), 1u);
    gestor.SetSiguienteManejador(0xFFFFFFFFu);
    EXPECT_EQ(Corto(), 0xFFFFFFFFu);
    EXPECT_EQ(Corto(), 1u);
    EXPECT_TRUE(gestor.IsActivo(1u));
    EXPECT_FALSE(gestor.IsActivo(0u));
    // A code that is not registered, or a play while the start-up measure runs, starts nothing.
    EXPECT_EQ(gestor.Reproduce(C("NADA"), 0, 0, 0.0f, 1.0f, nullptr, 1.0f, 0), 0u);
    PonFuncionMidiendoArranque([] { return true; });
    EXPECT_EQ(Corto(), 0u);
    PonFuncionMidiendoArranque(nullptr);
    EXPECT_EQ(Corto(), 2u);
}

// Each pause takes everything (channels and waiting sounds) where it is; each resume stops what
// started since and brings back the latest pause, paused sounds still paused.
TEST_F(GestorSonidosStaticTest, LasPausasSeApilan)
{
    const uint32_t a = Bucle(0.5f);
    const uint32_t pausado = Bucle(0.5f);
    gestor.Pausa(pausado);
    for (int i = 0; i < 2; ++i) Bucle(0.5f);
    const uint32_t esperando = Bucle(0.5f);
    Avanza(700);
    gestor.PausaTodo();
    EXPECT_FALSE(gestor.IsActivo(a));
    EXPECT_FALSE(gestor.IsActivo(esperando));
    EXPECT_EQ(gestor.GetNumEsperando(), 0);
    const uint32_t b = Bucle(0.5f);
    EXPECT_EQ(gestor.BuscaCanalManejador(b), 4);  // the channels are free for other sounds
    Avanza(300);
    gestor.PausaTodo();
    const uint32_t c = Corto();
    Avanza(5000);  // nothing paused moves
    gestor.ReanudaTodo();
    EXPECT_FALSE(gestor.IsActivo(c));
    EXPECT_TRUE(gestor.IsActivo(b));
    EXPECT_EQ(gestor.GetPosicion(b), 2u * 300);
    EXPECT_FALSE(gestor.IsActivo(a));
    gestor.ReanudaTodo();
    EXPECT_FALSE(gestor.IsActivo(b));
    EXPECT_EQ(gestor.GetPosicion(a), 2u * 700);
    EXPECT_TRUE(gestor.IsPausado(pausado));
    EXPECT_FALSE(dispositivo.IsBufferSonando(gestor.GetCanal(5).buffer));
    EXPECT_TRUE(dispositivo.IsBufferSonando(gestor.GetCanal(4).buffer));
    EXPECT_TRUE(gestor.IsActivo(esperando));
    EXPECT_EQ(gestor.GetNumEsperando(), 1);
    EXPECT_EQ(gestor.GetNumInstantaneas(), 0u);
    gestor.Reanuda(pausado);
    EXPECT_TRUE(dispositivo.IsBufferSonando(gestor.GetCanal(5).buffer));
}

// A one-shot whose end was reached just before a pause is found inside the snapshot and released:
// it does not come back.
TEST_F(GestorSonidosStaticTest, UnFinInformadoTrasLaPausaNoVuelve)
{
    const uint32_t corto = Corto();
    const uint32_t lazo = Bucle(0.5f);
    Avanza(kCorto + 2);  // past the one-shot's last-frame mark (its buffer is rounded to 16 bytes)
    gestor.PausaTodo();
    gestor.Actualiza();
    gestor.ReanudaTodo();
    EXPECT_FALSE(gestor.IsActivo(corto));
    EXPECT_TRUE(gestor.IsActivo(lazo));
    EXPECT_EQ(dispositivo.GetNumStatics(), 1u);
    gestor.PausaTodo();
    gestor.PausaTodo();
    gestor.VaciaTodo();
    EXPECT_EQ(gestor.GetNumInstantaneas(), 0u);
    EXPECT_EQ(dispositivo.GetNumStatics(), 0u);
}

// A waiting sound whose buffer cannot be made keeps waiting, and says so; once it can, it plays.
TEST_F(GestorSonidosStaticTest, UnSonidoEnEsperaSinBufferSigueEsperando)
{
    uint32_t h[4];
    for (auto& x : h) x = Bucle(0.5f);
    const uint32_t otro = Bucle(0.5f, kAmbiente, "OTRO");
    EntradaSonido* entrada = registro.BuscaEntrada(C("OTRO"));
    std::vector<uint8_t> pcm = std::move(entrada->variantes[0]->pcm);
    entrada->variantes[0]->pcm.clear();  // no buffer can hold it now
    gestor.Para(h[0]);
    EXPECT_TRUE(gestor.IsActivo(otro));
    EXPECT_FALSE(gestor.IsEnCanal(otro));
    EXPECT_EQ(gestor.GetNumEsperando(), 1);
    EXPECT_EQ(gestor.GetEsperando().size(), 1u);
    EXPECT_FALSE(gestor.GetCanal(4).enUso);
    entrada->variantes[0]->pcm = std::move(pcm);
    gestor.SetVolumen(otro, 0.6f);
    EXPECT_EQ(gestor.BuscaCanalManejador(otro), 4);
    EXPECT_EQ(gestor.GetNumEsperando(), 0);
    EXPECT_TRUE(gestor.IsCodigoActivo(C("OTRO")));
    EXPECT_FALSE(gestor.IsCodigoActivo(C("CORT")));
}

TEST_F(GestorSonidosStaticTest, ConElDispositivoCerradoLosManejadoresNoQuedanActivos)
{
    DispositivoSonido cerrado;
    GestorSonidosStatic gestorCerrado;
    ASSERT_EQ(gestorCerrado.Inicializa(&cerrado, &registro, 16), 0);
    const uint32_t a = gestorCerrado.Reproduce(C("CORT"), 0, 0, 0.0f, 1.0f, nullptr, 1.0f, 0);
    const uint32_t b = gestorCerrado.Reproduce(C("LAZO"), 0, 1, 0.0f, 1.0f, nullptr, 1.0f, 0);
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    EXPECT_FALSE(gestorCerrado.IsActivo(a));
    EXPECT_FALSE(gestorCerrado.IsActivo(b));
    gestorCerrado.Actualiza();
}

TEST_F(GestorSonidosStaticTest, TablaDeEstado)
{
    GESuperficieMemoria superficie;
    ASSERT_EQ(superficie.CreaOffscreen(640, 480, 16, 0xF800, 0x07E0, 0x001F), 0);
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&superficie);
    GestorSonidosStatic sinIniciar;
    EXPECT_EQ(sinIniciar.PintaEstado(lienzo, 5, false, 0), 56);
    Bucle(0.5f);
    Corto(GestorSonidosStatic::MANEJADOS);
    Avanza(100);
    EXPECT_EQ(gestor.PintaEstado(lienzo, 5, false, 0), 5 + 2 * 16 + 16 * 16 + 16);
    EXPECT_EQ(gestor.PintaEstado(lienzo, 5, true, 0), registro.PintaEstado(lienzo, 5));
    gestor.CreaEstadisticas();
    ASSERT_NE(gestor.GetEstadisticas(), nullptr);
    gestor.LiberaEstadisticas();
    EXPECT_EQ(gestor.GetEstadisticas(), nullptr);
}
