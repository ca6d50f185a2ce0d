// Playback of the animator over driven ticks: loops, bounces, chains and stops, cross-fades and
// the transition rules, the marks that fire sounds and footsteps, the start offset.
#include "AnimadorPrueba.h"

#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Animadores/ModeloBicho.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/PoligonoMapa.h"

#include <gtest/gtest.h>

namespace {

using prueba::AnimadorAvanza;

class AnimadorReproduccion : public prueba::ConAnimador {
protected:
    // Configures `a` on FIGURA.ANI with these blocks, starting animation `inicio` (by name).
    void Prepara(AnimadorAvanza& a, const std::string& bloques, const char* inicio)
    {
        Figura(bloques);
        ASSERT_EQ(a.ConfiguraPorNombre(0, "FIGURA.ANI", 10.0f, 40.0f, false), 0);
        ASSERT_EQ(a.PonAnimacionEnFrame(GetIndiceAnimacion(inicio), -1.0f, 1), 0);
    }
    void Ticks(AnimadorAvanza& a, int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) a.Actualiza(&suelo, 0, 1.0f, 2.0f, 3.0f, false);
    }
    static const GECursorAnimacion& Cursor(AnimadorAvanza& a) { return a.GetModelo()->GetAnimacion3d()->GetCursorA(); }

    PoligonoMapa suelo;
};

struct CasoPaso {
    const char* nombre;
    const char* bloques;
    const char* inicio;
    int32_t ticks;
    const char* animacionFinal;
    float frameFinal;
    bool adelante;
};

// The demo figure's sequences: QUIETO 11 frames, ANDAR 21, SALUDO 21 (bouncing).
const CasoPaso kCasosPaso[] = {
    {"bucle", "[ .SEC ANDAR .CICLICA 1 ]", "ANDAR", 25, "ANDAR", 4.0f, true},
    {"rebote", "[ .SEC CORRER .USAR SALUDO ]", "CORRER", 25, "CORRER", 16.0f, false},
    {"cadena", "[ .SEC ANDAR .ENCADENACON QUIETO ] [ .SEC QUIETO ]", "ANDAR", 25, "QUIETO", 4.0f, true},
    {"cadena sin definicion", "[ .SEC ANDAR .ENCADENACON QUIETO ]", "ANDAR", 25, "ANDAR", 4.0f, true},
    {"parada", "[ .SEC QUIETO ]", "QUIETO", 25, "QUIETO", 10.0f, true},
    {"dentro", "[ .SEC ANDAR ]", "ANDAR", 7, "ANDAR", 7.0f, true},
};

TEST_F(AnimadorReproduccion, PasosPorTick)
{
    for (const CasoPaso& c : kCasosPaso) {
        SCOPED_TRACE(c.nombre);
        AnimadorAvanza a;
        Prepara(a, c.bloques, c.inicio);
        Ticks(a, c.ticks);
        EXPECT_EQ(a.GetAnimacionActual(), GetIndiceAnimacion(c.animacionFinal));
        EXPECT_FLOAT_EQ(Cursor(a).tiempo, c.frameFinal);
        EXPECT_EQ(Cursor(a).IsAdelante(), c.adelante);
        a.Libera();
        biblioteca.Vacia();
        biblioteca.Inicializa();
        biblioteca.SetDirectorioAnims(&directorio);
    }
}

TEST_F(AnimadorReproduccion, CadenaMarcaElCambioHastaLaColocacion)
{
    AnimadorAvanza a;
    Prepara(a, "[ .SEC ANDAR .ENCADENACON QUIETO ] [ .SEC QUIETO ]", "ANDAR");
    a.Coloca(0, 0, 0, 0, nullptr, 0);
    EXPECT_FALSE(a.IsAnimacionCambiada());
    Ticks(a, 21);
    EXPECT_EQ(a.GetAnimacionActual(), GetIndiceAnimacion("QUIETO"));
    EXPECT_TRUE(a.IsAnimacionCambiada());
    EXPECT_FLOAT_EQ(a.GetNumFrames(), 11.0f);
    a.Coloca(0, 0, 0, 0, nullptr, 0);
    EXPECT_FALSE(a.IsAnimacionCambiada());
}

struct CasoTransicion {
    const char* nombre;
    const char* bloques;
    bool transicionDada;
    bool mezclar;
    int32_t frames;
    int32_t duracionEsperada;  // 0: a cut
};

const CasoTransicion kCasosTransicion[] = {
    {"corte pedido", "[ .SEC QUIETO ] [ .SEC ANDAR ]", true, false, 0, 0},
    {"mezcla pedida", "[ .SEC QUIETO ] [ .SEC ANDAR ]", true, true, 6, 6},
    {"de todas manda sin transicion dada", "[ .SEC QUIETO ] [ .SEC ANDAR .TRANSICIONES [ .TICKSDETODAS 4 ] ]", false,
     true, 6, 4},
    {"a todas de la actual", "[ .SEC QUIETO .TRANSICIONES [ .TICKSATODAS 3 ] ] [ .SEC ANDAR ]", false, false, 0, 3},
    {"de todas 0 corta", "[ .SEC QUIETO ] [ .SEC ANDAR .TRANSICIONES [ .TICKSDETODAS 0 ] ]", false, true, 6, 0},
    {"de ninguno siempre corta", "[ .SEC QUIETO ] [ .SEC ANDAR .TRANSICIONES [ .DENINGUNO 1 ] ]", true, true, 6, 0},
    {"particulares mandan sobre todo",
     "[ .SEC QUIETO .TRANSICIONES [ .TICKSATODAS 3 .APARTICULARES ( [ .SEC ANDAR .TICKS 5 ] ) ] ] "
     "[ .SEC ANDAR .TRANSICIONES [ .TICKSDETODAS 4 ] ]",
     true, false, 0, 5},
};

TEST_F(AnimadorReproduccion, TransicionesAlLanzar)
{
    for (const CasoTransicion& c : kCasosTransicion) {
        SCOPED_TRACE(c.nombre);
        AnimadorAvanza a;
        Prepara(a, c.bloques, "QUIETO");
        EXPECT_EQ(a.LanzaAnimacion(GetIndiceAnimacion("ANDAR"), c.transicionDada, c.mezclar, c.frames, false, -1.0f, 1),
                  0);
        GEAnimacion3d* j = a.GetModelo()->GetAnimacion3d();
        EXPECT_EQ(a.GetAnimacionActual(), GetIndiceAnimacion("ANDAR"));
        EXPECT_TRUE(a.IsAnimacionRecienPuesta());
        const bool fundido = (j->GetModo() & GEAnimacion3d::kFundido) != 0;
        EXPECT_EQ(fundido, c.duracionEsperada != 0);
        if (fundido) {
            EXPECT_EQ(j->GetDuracionFundido(), c.duracionEsperada);
        }
        a.Libera();
        biblioteca.Vacia();
        biblioteca.Inicializa();
        biblioteca.SetDirectorioAnims(&directorio);
    }
}

TEST_F(AnimadorReproduccion, FundidoSubeElPesoYTermina)
{
    AnimadorAvanza a;
    Prepara(a, "[ .SEC QUIETO .CICLICA 1 ] [ .SEC ANDAR .CICLICA 1 ]", "QUIETO");
    Ticks(a, 3);
    ASSERT_EQ(a.LanzaAnimacionMezclada(GetIndiceAnimacion("ANDAR"), 4, false, -1.0f, 1), 0);
    GEAnimacion3d* j = a.GetModelo()->GetAnimacion3d();
    const float pesos[] = {0.25f, 0.5f, 0.75f};
    for (float p : pesos) {
        Ticks(a, 1);
        ASSERT_TRUE(j->GetModo() & GEAnimacion3d::kFundido);
        EXPECT_FLOAT_EQ(j->GetPose().peso, p);
    }
    // The old animation ran on in the second cursor while the new one started.
    EXPECT_FLOAT_EQ(j->GetCursorB().tiempo, 6.0f);
    EXPECT_FLOAT_EQ(j->GetCursorA().tiempo, 3.0f);
    Ticks(a, 1);
    EXPECT_FALSE(j->GetModo() & GEAnimacion3d::kFundido);
}

TEST_F(AnimadorReproduccion, MarcasDeSonidoYPasosAlCruzarlas)
{
    AnimadorAvanza a;
    Prepara(a,
            "[ .SEC ANDAR .CICLICA 1 .MARCAS_TIEMPO ( [ .NOMBRE INICIO .POS 0 ] [ .NOMBRE PIE .POS 5 ] ) "
            ".SONIDOS ( [ .FLI PAS1 .MARCA INICIO .LOGICO 0 ] [ .FLI RUID .MARCA PIE .LOGICO 1 .VOL 0.5 ] ) "
            ".MARCAS_TIEMPO_PASOS ( [ .POS 3 ] [ .POS 13 ] ) .VOLUMEN_MARCAS_TIEMPO_PASOS 0.25 ]",
            "ANDAR");
    // Without an owner the logical noise is not emitted; without a floor nothing fires.
    a.Actualiza(nullptr, 0, 0, 0, 0, false);
    EXPECT_TRUE(servicios.oidos.empty());
    Bicho dueno;
    a.SetDueno(&dueno);
    a.PonAnimacionEnFrame(GetIndiceAnimacion("ANDAR"), -1.0f, 1);
    Ticks(a, 42);  // two laps
    EXPECT_EQ(servicios.Cuenta('S'), 2);  // frame 0, after each wrap
    EXPECT_EQ(servicios.Cuenta('R'), 2);
    EXPECT_EQ(servicios.Cuenta('P'), 4);
    ASSERT_FALSE(servicios.oidos.empty());
    EXPECT_EQ(servicios.oidos[0].codigo, CodigoCuatroLetras("PAS1"));
    for (const prueba::Escuchado& o : servicios.oidos) {
        if (o.tipo == 'P') {
            EXPECT_FLOAT_EQ(o.volumen, 0.25f);
        }
    }
}

TEST_F(AnimadorReproduccion, ConsultasYArranqueDesplazado)
{
    AnimadorAvanza a;
    Prepara(a,
            "[ .SEC ANDAR .EMPIEZA 5 .MARCAS_TIEMPO ( [ .NOMBRE PIE .POS 7 ] ) ] [ .SEC QUIETO ] "
            "[ .SEC CORRER .USAR SALUDO .PON_FINAL_TRAS_HERIDO 1 ]",
            "QUIETO");
    const int32_t andar = GetIndiceAnimacion("ANDAR");
    EXPECT_EQ(a.GetNumFramesAnim(andar), 17);  // 21 - 5 + 1
    EXPECT_EQ(a.GetNumFramesAnim(GetIndiceAnimacion("QUIETO")), 11);
    EXPECT_EQ(a.GetNumFramesAnim(GetIndiceAnimacion("ARRASTRARSE")), 1);
    EXPECT_EQ(a.BuscaMarca(andar, "PIE"), 7);
    EXPECT_EQ(a.BuscaMarca(andar, "NOHAY"), -1);
    EXPECT_TRUE(a.IsPonFinalTrasHerido(GetIndiceAnimacion("CORRER")));
    EXPECT_TRUE(a.TieneMarcasTiempo(andar));
    EXPECT_FALSE(a.TieneAnimacion(-1));
    EXPECT_FALSE(a.TieneAnimacion(865));
    ASSERT_EQ(a.PonAnimacionEnFrame(andar, 2.0f, 1), 0);
    EXPECT_FLOAT_EQ(Cursor(a).tiempo, 7.0f);  // 2 + EMPIEZA
    EXPECT_TRUE(a.IsEnFrame(andar, 7));
    EXPECT_TRUE(a.IsEnMarcaUnica(andar));
    EXPECT_FALSE(a.IsEnFrame(GetIndiceAnimacion("QUIETO"), 7));
    EXPECT_EQ(a.PonAnimacionEnFrame(GetIndiceAnimacion("ARRASTRARSE"), -1.0f, 1), 1);
    ASSERT_EQ(a.PonAnimacionEnFrame(GetIndiceAnimacion("QUIETO"), -1.0f, 1), 0);
    EXPECT_FALSE(a.IsAnimacionTerminada());
    Ticks(a, 10);
    EXPECT_TRUE(a.IsAnimacionTerminada());
}

TEST_F(AnimadorReproduccion, SinModeloLasConsultasDanSuValorNeutro)
{
    Animador a;
    EXPECT_EQ(a.GetNumFramesAnim(3), 1);
    EXPECT_FALSE(a.IsAnimacionTerminada());
    EXPECT_FALSE(a.IsMezclando());
    EXPECT_TRUE(a.IsEnFrame(-1, 0));
    EXPECT_EQ(a.LanzaAnimacion(3, false, false, 0, false, -1.0f, 1), 1);
    bool encontrado = true;
    const Vector3D v = a.GetPosicionNodo(0, encontrado);
    EXPECT_FALSE(encontrado);
    EXPECT_EQ(v, Vector3D{});
    a.AvanzaFrames(1.0f);
}

TEST_F(AnimadorReproduccion, CambioDeRepresentacionConservaLaFraccion)
{
    AnimadorAvanza a;
    Prepara(a, "[ .SEC ANDAR .CICLICA 1 ] [ .SEC QUIETO ]", "ANDAR");
    Ticks(a, 7);
    Figura("[ .SEC ANDAR .CICLICA 1 ]", "OTRA.ANI");
    ASSERT_EQ(a.CargaRepresentacion("OTRA.ANI"), 0);
    EXPECT_STREQ(a.GetNombreRepresentacion(), "OTRA.ANI");
    EXPECT_EQ(a.GetAnimacionActual(), GetIndiceAnimacion("ANDAR"));
    EXPECT_NEAR(Cursor(a).tiempo, 7.0f, 1.0f);
    // Without the animation the figure falls back to standing.
    Figura("[ .SEC FORZAR .USAR ANDAR ] [ .SEC QUIETO ]", "TERCERA.ANI");
    ASSERT_EQ(a.CargaRepresentacion("TERCERA.ANI"), 0);
    EXPECT_EQ(a.GetAnimacionActual(), GetIndiceAnimacion("QUIETO"));
    EXPECT_EQ(a.CargaRepresentacion("NOHAY.ANI"), 1);
    EXPECT_STREQ(a.GetNombreRepresentacion(), "TERCERA.ANI");
}

}  // namespace

namespace {

class AnimadorAspectos : public prueba::ConAnimador {};

TEST_F(AnimadorAspectos, AspectosYGeometriaForzada)
{
    EscribeTexto("DATA\\ANIMS\\FIGURA.ANI", Ani("[ .SEC QUIETO ] [ .SEC ANDAR ]",
                                                ".GEOMETRIA Cuerpo .ASPECTOS ( [ .NOMBRE Default .GEOMETRIA Cuerpo ] "
                                                "[ .NOMBRE nieve .GEOMETRIA Cuerpo ] )"));
    Animador a;
    ASSERT_EQ(a.ConfiguraPorNombre(0, "FIGURA.ANI", 10, 40, false), 0);
    const int32_t nieve = GetIdAspecto("nieve");
    ASSERT_GT(nieve, 0);
    EXPECT_TRUE(a.TieneAspecto(nieve));
    a.PonAspecto(nieve, true);
    EXPECT_EQ(a.GetAspectoActual(), nieve);
    EXPECT_TRUE(a.IsAspectoFijo());
    EXPECT_TRUE(a.IsGeometriaForzada());
    // A fixed aspect survives a change of animation.
    a.PonAnimacionEnFrame(GetIndiceAnimacion("ANDAR"), -1, 1);
    EXPECT_EQ(a.GetAspectoActual(), nieve);
    EXPECT_FALSE(a.ForzarGeometria(0));  // an override is in force
    a.QuitaArmaEnMano();
    EXPECT_EQ(a.GetAspectoActual(), 0);
    EXPECT_FALSE(a.IsAspectoFijo());
    EXPECT_FALSE(a.IsGeometriaForzada());
    EXPECT_FALSE(a.ForzarGeometria(-1));
    EXPECT_FALSE(a.ForzarGeometriaPorNombre("NoHay"));
    EXPECT_TRUE(a.ForzarGeometriaPorNombre("Cuerpo"));
    EXPECT_EQ(a.GetGeometriaForzada(), a.GetIndiceGeometria("Cuerpo"));
    EXPECT_TRUE(a.IsGeometriaForzada());
    a.QuitaGeometriaForzada();
    EXPECT_FALSE(a.IsGeometriaForzada());
    EXPECT_EQ(a.GetIndiceGeometria(nullptr), -1);
}

}  // namespace
