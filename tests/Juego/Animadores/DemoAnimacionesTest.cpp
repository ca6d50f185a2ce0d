// The representations and the sequence library of the demo data set load as the game reads them:
// the two soldiers share the definitions of their macro group, the jeep plays its wheel roll as
// walking, and the fire sequence plays images of its graphic library.
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Objetos3D/GEDirectorioAnims.h"
#include "Juego/Animadores/BibliotecaRepresentaciones.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Animadores/LibreriasGraficas.h"
#include "Juego/Animadores/RegistroDefAnimacion.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Animadores/Representacion.h"
#include "Juego/Animadores/ControlModeloSoldado.h"
#include "data/GestorFicherosDatos.h"
#include "comun/JuegoInstalado.h"
#include "data/SistemaFicheros.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <cstring>

class ControlModelo3d;

namespace {

ControlModelo3d* const kControlFalso = reinterpret_cast<ControlModelo3d*>(uintptr_t{16});
ControlModelo3d* CreaControlFalso(const char* clave, Representacion&)
{
    return std::strcmp(clave, "SOLDADO") == 0 || std::strcmp(clave, "WILLIS") == 0 ? kControlFalso : nullptr;
}

class AnimacionesDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        sistema.Inicializa(BRDL_DIR_DEMO);
        anteriorSistema = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
        gestor.Inicializa();
        anteriorGestor = g_GestorFicherosDatos;
        g_GestorFicherosDatos = &gestor;
        ASSERT_EQ(directorio.Crea("DATA\\ANIMS\\GRL", "DATA\\ANIMS\\ABI\\"), 0);
        juego.emplace();
        ASSERT_NE(g_RegistroDefAnimacion, nullptr);
        biblioteca.Inicializa();
        biblioteca.SetDirectorioAnims(&directorio);
        Representacion::creaControl = &CreaControlFalso;
    }
    void TearDown() override
    {
        Representacion::creaControl = &Representacion::CreaControlRegistro;
        biblioteca.Vacia();
        juego.reset();
        directorio.Libera();
        g_GestorFicherosDatos = anteriorGestor;
        g_SistemaFicheros = anteriorSistema;
        sistema.Libera();
    }

    SistemaFicheros sistema;
    SistemaFicheros* anteriorSistema = nullptr;
    GestorFicherosDatos gestor;
    GestorFicherosDatos* anteriorGestor = nullptr;
    std::optional<prueba::JuegoInstalado> juego;
    GEDirectorioAnims directorio;
    BibliotecaRepresentaciones biblioteca;
};

TEST_F(AnimacionesDemo, SoldadosCompartenSusDefiniciones)
{
    Representacion* soldado = biblioteca.GetRepresentacion("SOLDADO.ANI");
    Representacion* alemet = biblioteca.GetRepresentacion("ALEMET.ANI");
    ASSERT_NE(soldado, nullptr);
    ASSERT_NE(alemet, nullptr);
    for (int32_t animacion : {ANIM_QUIETO_DE_PIE, ANIM_ANDAR, ANIM_CORRER}) {
        ASSERT_NE(soldado->GetDefAnimacion(animacion), nullptr) << animacion;
        EXPECT_EQ(soldado->GetDefAnimacion(animacion), alemet->GetDefAnimacion(animacion)) << animacion;
    }
    const DefAnimacion* andar = soldado->GetDefAnimacion(ANIM_ANDAR);
    EXPECT_TRUE(andar->TieneFlag(DEF_CICLICA));
    EXPECT_EQ(andar->numFrames, 21);
    EXPECT_EQ(soldado->GetFrameMarca(ANIM_ANDAR, "pisa_der"), 15);
    ASSERT_EQ(andar->GetNumSonidos(), 1);
    EXPECT_EQ(andar->sonidos[0].frame, 5);
    // The step sound is played, not a logical sound: a noise of an animation's logical sound
    // lasts until ended, and nothing ends it (the steps' noises are the movement manager's).
    EXPECT_FALSE(andar->sonidos[0].logico);
    EXPECT_NE(GestorRuidos::BuscaFila(andar->sonidos[0].codigo), nullptr);
    ASSERT_NE(andar->transiciones, nullptr);
    EXPECT_EQ(andar->transiciones->particulares[0].animacion, ANIM_QUIETO_DE_PIE);
    // Each soldier keeps its own pointing animation.
    ASSERT_NE(soldado->GetDefAnimacion(ANIM_SENALAR), nullptr);
    ASSERT_NE(alemet->GetDefAnimacion(ANIM_SENALAR), nullptr);
    EXPECT_NE(soldado->GetDefAnimacion(ANIM_SENALAR), alemet->GetDefAnimacion(ANIM_SENALAR));
    EXPECT_EQ(alemet->GetDefAnimacion(ANIM_SENALAR)->frameInicial, 21.0f);
    EXPECT_TRUE(soldado->TieneAspecto(13));
    EXPECT_TRUE(alemet->TieneAspecto(12));
    EXPECT_EQ(soldado->nodoCabeza, 4);
    EXPECT_EQ(soldado->CreaControl(), kControlFalso);
}

TEST_F(AnimacionesDemo, JeepYSinRegistroDeControles)
{
    Representacion* willis = biblioteca.GetRepresentacion("WILLIS.ANI");
    ASSERT_NE(willis, nullptr);
    ASSERT_NE(willis->GetDefAnimacion(ANIM_ANDAR), nullptr);
    EXPECT_EQ(willis->GetDefAnimacion(ANIM_ANDAR)->numFrames, 9);
    EXPECT_EQ(willis->materialCadenaIz, willis->BuscaMaterial("RUEDA"));
    EXPECT_EQ(willis->nodosPorDefecto, (ConjuntoNodos{0x1F, 0}));
    // Without a controller registry, a file naming a controller is refused.
    Representacion::creaControl = nullptr;
    Representacion sin;
    EXPECT_EQ(sin.Carga(&biblioteca, "SOLDADO.ANI"), 1);
}

TEST_F(AnimacionesDemo, ElRegistroHaceElControlDelSoldado)
{
    Representacion::creaControl = &Representacion::CreaControlRegistro;
    Representacion soldado;
    ASSERT_EQ(soldado.Carga(&biblioteca, "SOLDADO.ANI"), 0) << soldado.GetError();
    std::unique_ptr<ControlModelo3d> control(soldado.CreaControl());
    ASSERT_NE(control, nullptr);
    EXPECT_NE(dynamic_cast<ControlModeloSoldado*>(control.get()), nullptr);
    EXPECT_TRUE(control->IsInicializado());
    // The model instance reads the same representation through its narrow face.
    const InterfazRepresentacion& cara = soldado;
    EXPECT_STREQ(cara.GetPalabraControl(), "SOLDADO");
    EXPECT_EQ(cara.BuscaNodo("Cabeza"), soldado.BuscaNodo("Cabeza"));
    SecuenciasDefinicion secuencias;
    ASSERT_TRUE(cara.GetSecuenciasDefinicion(ANIM_ANDAR, secuencias));
    EXPECT_EQ(secuencias.secuencia, soldado.GetDefAnimacion(ANIM_ANDAR)->secuencia3d);
    EXPECT_FALSE(cara.GetSecuenciasDefinicion(-1, secuencias));
}

TEST_F(AnimacionesDemo, SecuenciaDeLlamas)
{
    ListaLibreriasGraficas cache;
    cache.Inicia();
    ConjuntoLibreriasSecuencias conjunto(&cache);
    conjunto.Inicia();
    LibreriaSecuencias* llamas = conjunto.GetLibreria("LLAMAS.SEC");
    ASSERT_NE(llamas, nullptr);
    EXPECT_EQ(llamas->modoPintado, LibreriaSecuencias::MODO_ADITIVO);
    ASSERT_EQ(llamas->GetNumSecuencias(), 2);
    EXPECT_EQ(llamas->GetSecuencia(0)->GetNumFrames(), 4);
    EXPECT_EQ(llamas->GetSecuencia(0)->GetFrame(3)->Get(1), llamas->libreria->BuscaImagen("Chispa"));
    EXPECT_FALSE(llamas->GetSecuencia(1)->bucle);
    conjunto.Libera();
    cache.Libera();
}

}  // namespace
