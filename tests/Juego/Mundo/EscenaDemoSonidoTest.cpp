// The demo mission run with the program's sound stack on the silent output: the ambient sources of
// the exterior, shown in the main viewer, play through the world's physical sound manager: the
// river looped, and the birds' positional one-shot at its delay.
#include <gtest/gtest.h>

#include <set>

#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "comun/EscenaDemo.h"
#include "platform/SalidaAudio.h"
#include "sound/DispositivoSonido.h"
#include "sound/GestorDatosSonido.h"
#include "sound/GestorSonidosStatic.h"

namespace {

using escena_demo::EscenaDemo;

class SonidoDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        ASSERT_EQ(registro.Inicializa("DATA\\SONIDOS\\", "DATA\\SONIDOS\\"), 0);
        ASSERT_EQ(dispositivo.AbreEnSalida(plataforma::CreaSalidaAudioNula(22050)), 0);
        ASSERT_EQ(estaticos.Inicializa(&dispositivo, &registro, 16), 0);
        registroAnterior = g_GestorDatosSonido;
        estaticosAnteriores = g_GestorSonidosStatic;
        g_GestorDatosSonido = &registro;
        g_GestorSonidosStatic = &estaticos;
        instalado = true;
    }
    void TearDown() override
    {
        escena.Libera();
        if (instalado) {
            g_GestorSonidosStatic = estaticosAnteriores;
            g_GestorDatosSonido = registroAnterior;
        }
        estaticos.Libera();
        dispositivo.Libera();
        registro.Libera();
    }
    // The codes of the sounds the static manager started since `desde`, with whether each loops.
    void Iniciados(uint32_t desde, std::set<std::pair<uint32_t, bool>>& codigos) const
    {
        for (uint32_t h = desde; h < estaticos.GetSiguienteManejador(); ++h) {
            const int32_t c = estaticos.BuscaCanalManejador(h);
            const DescriptorSonido* d =
                c >= 0 ? &estaticos.GetCanal(uint32_t(c)).descriptor : estaticos.BuscaEsperando(h);
            if (d != nullptr && d->datos != nullptr) codigos.insert({d->datos->codigo, d->bucle != 0});
        }
    }

    EscenaDemo escena;
    GestorDatosSonido registro;
    DispositivoSonido dispositivo;
    GestorSonidosStatic estaticos;
    GestorDatosSonido* registroAnterior = nullptr;
    GestorSonidosStatic* estaticosAnteriores = nullptr;
    bool instalado = false;
};

TEST_F(SonidoDemo, ElRioYLosPajarosDelExteriorSuenanMientrasSeVe)
{
    // The main viewer centred on the birds' place (the camera's place is the picture's top left
    // corner on the projection plane), where the river is heard too.
    constexpr int32_t kAncho = 320, kAlto = 240;
    constexpr float kZoom = 2.0f;
    ASSERT_TRUE(escena.Muestra({0, 1, 0.0f, 0.0f, kZoom}, kAncho, kAlto));
    const float pajaros[3] = {300.0f, 380.0f, 0.0f};
    float plano[2];
    escena.GetVisor().GetTransformacion().Proyecta(plano, pajaros);
    ASSERT_TRUE(
        escena.Muestra({0, 1, plano[0] - kAncho / 2 / kZoom, plano[1] - kAlto / 2 / kZoom, kZoom}, kAncho, kAlto));
    prueba::LienzoPrueba lienzo(kAncho, kAlto);
    std::set<std::pair<uint32_t, bool>> codigos;
    uint32_t desde = estaticos.GetSiguienteManejador();
    for (int32_t tick = 0; tick < 400; ++tick) {
        escena.Tick();
        lienzo.Llena(0);
        escena.Pinta(lienzo.lienzo);
        Iniciados(desde, codigos);
        desde = estaticos.GetSiguienteManejador();
    }
    EXPECT_EQ(codigos.count({GestorDatosSonido::Codigo("RIOS"), true}), 1u) << "the river, looped";
    EXPECT_EQ(codigos.count({GestorDatosSonido::Codigo("PAJ1"), false}), 1u) << "the birds, once at a time";
}

}  // namespace
