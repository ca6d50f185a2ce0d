// The demo's timed bomb armed where it lies, with the program's sound stack on the silent output: a
// game saved while it counts down loads to the world it was saved with, and the bomb ticks on in
// the loop the world kept, which its blast stops.
#include <gtest/gtest.h>

#include <cstdint>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "Juego/Armas/ComporExplosivos.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Mision/MisionPrueba.h"
#include "Juego/Mundo/Mundo.h"
#include "base/ChecksumXOR.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/GrabaCarga.h"
#include "platform/SalidaAudio.h"
#include "sound/DispositivoSonido.h"
#include "sound/GestorDatosSonido.h"
#include "sound/GestorSndFis.h"
#include "sound/GestorSonidosStatic.h"

namespace {

using namespace prueba_mision;

constexpr const char* kPartida = "OUTPUT\\BOMBA.SAV";
constexpr uint16_t kListaEjecucion = 0x40;

// The world's save, as two check words.
std::pair<uint32_t, uint32_t> SumaMundo()
{
    FlujoEscrituraMemoria flujo(4096, 4096);
    EXPECT_TRUE(g_Mundo->GrabaCargaBloque(GRABA, &flujo));
    uint32_t n = 0, a = 0, b = 0;
    const uint8_t* datos = flujo.GetDatos(n);
    ChecksumXOR(datos, n, a, b, false);
    return {a, b};
}

ComporBomba* Bomba()
{
    Bicho* b = g_Mundo != nullptr ? g_Mundo->BuscaBicho("BombaTiempo") : nullptr;
    return b != nullptr ? dynamic_cast<ComporBomba*>(b->GetCompor()) : nullptr;
}

size_t BuclesDeTicTac()
{
    GestorSndFis* g = g_Mundo->Gestores().GetGestorSndFis().get();
    size_t n = 0;
    if (g != nullptr)
        for (const auto& r : g->GetRegistrados()) n += r->codigo == EmpaquetaCodigo("TCTC") ? 1 : 0;
    return n;
}

class BombaPartidaDemo : public EntornoMision {
protected:
    void SetUp() override
    {
        EntornoMision::SetUp();
        ASSERT_EQ(registro.Inicializa("DATA\\SONIDOS\\", "DATA\\SONIDOS\\"), 0);
        ASSERT_EQ(dispositivo.AbreEnSalida(plataforma::CreaSalidaAudioNula(22050)), 0);
        ASSERT_EQ(estaticos.Inicializa(&dispositivo, &registro, 16), 0);
        registroAnterior = g_GestorDatosSonido;
        estaticosAnteriores = g_GestorSonidosStatic;
        g_GestorDatosSonido = &registro;
        g_GestorSonidosStatic = &estaticos;
        superficie.CreaOffscreen(640, 480, 16, 0xF800, 0x07E0, 0x001F);
        superficie.Bloquea(vista);
        lienzo.InicializaSuperficie(&superficie);
    }
    void TearDown() override
    {
        superficie.Desbloquea(vista);
        mision.Descarga();
        g_GestorSonidosStatic = estaticosAnteriores;
        g_GestorDatosSonido = registroAnterior;
        estaticos.Libera();
        dispositivo.Libera();
        registro.Libera();
        EntornoMision::TearDown();
    }
    // A tick of the mission and its drawing (a loaded game waits for one).
    void Tick(Mision& m)
    {
        m.Actualiza(true);
        m.Pinta(lienzo);
    }

    GestorDatosSonido registro;
    DispositivoSonido dispositivo;
    GestorSonidosStatic estaticos;
    GestorDatosSonido* registroAnterior = nullptr;
    GestorSonidosStatic* estaticosAnteriores = nullptr;
    GESuperficieMemoria superficie;
    GEVistaSuperficie* vista = nullptr;
    GELienzo lienzo;
};

TEST_F(BombaPartidaDemo, ALoadedGameTicksOnInTheLoopItWasSavedWithAndTheBlastStopsIt)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    ComporBomba* bomba = Bomba();
    ASSERT_NE(bomba, nullptr);
    // The demo's definition lists the bomb for the world's update, so it counts down once armed.
    ASSERT_NE(bomba->GetDueno()->GetBitsListas() & kListaEjecucion, 0);
    Tick(mision);
    bomba->GetDueno()->RecibeEvento(EventosExplosivo::ARMA, nullptr);
    ASSERT_TRUE(bomba->IsArmada());
    for (int32_t i = 0; i < 20; ++i) Tick(mision);
    ASSERT_GT(bomba->registro.cuenta, 0u);
    ASSERT_EQ(BuclesDeTicTac(), 1u);
    const int32_t manejador = bomba->registro.sonido;
    ASSERT_NE(manejador, 0);
    ASSERT_EQ(mision.GrabaPartida(kPartida), 0);
    CuentaUnaCarga();
    const auto guardado = SumaMundo();
    mision.Descarga();

    Mision cargada;
    cargada.SetAplicacion(&app);
    ASSERT_EQ(cargada.CargaPartida(kPartida), 0);
    ASSERT_NE(Bomba(), nullptr);
    EXPECT_EQ(SumaMundo(), guardado) << "the world it was saved with, no sound started again";
    EXPECT_TRUE(Bomba()->IsArmada());
    EXPECT_EQ(BuclesDeTicTac(), 1u) << "no second ticking loop";
    EXPECT_EQ(Bomba()->registro.sonido, manejador);
    for (int32_t i = 0; i < 200 && !(Bomba()->registro.estado & RegistroBomba::EXPLOTADA); ++i) Tick(cargada);
    EXPECT_TRUE(Bomba()->registro.estado & RegistroBomba::EXPLOTADA);
    EXPECT_EQ(BuclesDeTicTac(), 0u) << "the blast stopped the ticking";
    cargada.Descarga();
}

}  // namespace
