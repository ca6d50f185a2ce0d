// The plumb line as the view draws it: the line of a character 120 units up, two ticks after it
// was made, drawn by its sprite over grey in a frame of the scene's view, equals its reference
// picture; released, it leaves nothing in the view.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../../Mundo/RuidosPrueba.h"
#include "../../../comun/ImagenReferencia.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/ObjetosPrueba.h"
#include "Juego/Animadores/ServiciosAnimador.h"
#include "Juego/Motores/Peaton/LineaPlomada.h"

namespace {

// The animator's services of the test world: its scenarios, with their views.
class EscenariosDelMundo : public ServiciosAnimador {
public:
    explicit EscenariosDelMundo(Mundo& m) : mundo(m) {}
    Escenario* GetEscenario(int32_t i) override
    {
        ListaEscenarios* lista = mundo.Gestores().GetEscenarios().get();
        return lista != nullptr && i >= 0 && i < lista->numEscenarios ? lista->escenarios[size_t(i)].get() : nullptr;
    }
    Mundo& mundo;
};

class LineaEnVista : public prueba_ruidos::MundoRuidos {
protected:
    LineaEnVista() : servicios(mundo) { PonServiciosAnimador(&servicios); }
    ~LineaEnVista() override { PonServiciosAnimador(nullptr); }
    prueba_ruidos::CapasRuido& Capas() { return vistas[0]->capas; }
    EscenariosDelMundo servicios;
};

TEST_F(LineaEnVista, TheLineInAFrameMatchesItsReferencePicture)
{
    LineaPlomada linea;
    ASSERT_EQ(linea.Configura({100, 40, 0}, 0, 120.0f), 0);
    ASSERT_NE(linea.GetObjeto(), nullptr);
    linea.SetPosicion({100, 40, 0});
    linea.SetAltura(120.0f);
    linea.Avanza();
    linea.Avanza();
    GETransformacion t = prueba::CamaraSimple();
    ContextoVista contexto{0, 0, &t};
    constexpr int32_t kAncho = 40, kAlto = 120;
    prueba::LienzoPrueba lienzo(kAncho, kAlto);
    lienzo.Llena(0x8410);
    // The floor point at the frame's (20, 110): the line rises 91 rows above it.
    const OrigenVista origen{80.0f, -130.0f, 1.0f};
    for (int32_t capa : {0, 1}) {
        for (const auto& o : Capas().objetos) {
            if (o->capa != capa) continue;
            o->PreparaVista(0, contexto, EscalaVista{}, 1);
            o->PreparaPartes(lienzo.lienzo, 0, contexto, origen, 0, false);
            o->PintaPartes(lienzo.lienzo, 0, contexto, origen, nullptr);
        }
    }
    std::vector<uint16_t> pixeles(size_t(kAncho) * kAlto);
    for (int32_t y = 0; y < kAlto; ++y)
        for (int32_t x = 0; x < kAncho; ++x) pixeles[size_t(y) * kAncho + size_t(x)] = lienzo.Pixel(x, y);
    EXPECT_TRUE(referencia::Compara(pixeles.data(), kAncho, kAlto, "Juego/Motores/Peaton", "linea_plomada_vista.bmp"));
    linea.Libera();
    EXPECT_EQ(Capas().Cuenta(), 0u);
}

// A character on the floor or below it: the line, all of it transparent, adds nothing to the frame.
TEST_F(LineaEnVista, AtNoHeightTheLineDrawsNothing)
{
    for (float altura : {0.0f, -15.0f}) {
        SCOPED_TRACE(altura);
        LineaPlomada linea;
        ASSERT_EQ(linea.Configura({100, 40, 0}, 0, altura), 0);
        ASSERT_NE(linea.GetObjeto(), nullptr);
        linea.Avanza();
        GETransformacion t = prueba::CamaraSimple();
        ContextoVista contexto{0, 0, &t};
        prueba::LienzoPrueba lienzo(40, 120);
        lienzo.Llena(0x8410);
        const OrigenVista origen{80.0f, -130.0f, 1.0f};
        for (const auto& o : Capas().objetos) {
            if (o->capa != 0) continue;
            o->PreparaVista(0, contexto, EscalaVista{}, 1);
            o->PreparaPartes(lienzo.lienzo, 0, contexto, origen, 0, false);
            o->PintaPartes(lienzo.lienzo, 0, contexto, origen, nullptr);
        }
        int32_t pintados = 0;
        for (int32_t y = 0; y < 120; ++y)
            for (int32_t x = 0; x < 40; ++x) pintados += lienzo.Pixel(x, y) != 0x8410 ? 1 : 0;
        EXPECT_EQ(pintados, 0);
        linea.Libera();
    }
}

}  // namespace
