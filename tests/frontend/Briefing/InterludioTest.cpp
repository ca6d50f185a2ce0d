// Interludes over a data folder of the test's own: a library with a background picture, the demo
// figure's animation, and scenes written in the tagged text form. The script's timing (lines due
// together, a late line, the end), LOOP, the window and its fill, what the load refuses, and the
// interlude in a briefing through STARTINTERLUDIO.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Objetos3D/GEDestinoMalla.h"
#include "EngineGrafico/Objetos3D/GEDirectorioAnims.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "formatos/EscritorLDMB.h"
#include "frontend/Briefing/ComandosMedios.h"
#include "frontend/Briefing/Interludio.h"
#include "frontend/Briefing/ReproductorBriefing.h"

namespace {

constexpr uint16_t kRojo = 0xF800;

class InterludioTest : public prueba::ConFicheros {
protected:
    void SetUp() override
    {
        ConFicheros::SetUp();
        ASSERT_EQ(GEDestinoMalla::CreaGlobales(), 0);
        gestor.Inicializa();
        anterior = g_GestorFicherosDatos;
        g_GestorFicherosDatos = &gestor;
        Escribe("DATA\\ANIMS\\ABI\\FIGURA.ABI", demo::EscribeLDMB(demo::ModeloFigura(), 1060));
        demo::PaletaGRL paleta{"P", std::vector<uint8_t>(256 * 3, 0)};
        paleta.rgb[3] = 255;  // index 1 is red
        std::vector<uint8_t> grl;
        ASSERT_TRUE(demo::ConstruyeGRL({demo::ImagenLisa("FONDO", 20, 10, 1)}, {paleta}, grl));
        Escribe("DATA\\INTERLUDIOS\\ESCENA.GRL", grl);
        ASSERT_EQ(anims.Crea("DATA\\ANIMS\\ABI\\", "DATA\\ANIMS\\ABI\\"), 0);
    }
    void TearDown() override
    {
        interludio.Libera();
        g_GestorFicherosDatos = anterior;
        GEDestinoMalla::LiberaGlobales();
        ConFicheros::TearDown();
    }

    // A scene of two characters "A" and "B" with the script lines given.
    static std::string Escena(const std::string& script, const std::string& ventana = ".ANCHO 20 .ALTO 10 "
                                                                                      ".BITMAP_FONDO FONDO")
    {
        return "[ .GRL_LIB ESCENA.GRL .VENTANA [ " + ventana +
               " ] .ELEMENTOS [ .PERSONAJES ( [ .TOKEN A .ABI FIGURA.ABI .POS_BASE ( 10 9 ) .ANGULO 90 ] "
               "[ .TOKEN B .ABI FIGURA.ABI .POS_BASE ( 5 9 ) ] ) ] .SCRIPT ( " +
               script + " ) ]";
    }
    int32_t Carga(const std::string& texto, int32_t x = 0, int32_t y = 0, bool relleno = false)
    {
        FicheroDatos* fichero = gestor.CargaDeTexto(texto.c_str(), nullptr);
        if (fichero == nullptr) return -1;
        const int32_t r = interludio.CargaRaiz(fichero->GetRaiz(), "PRUEBA", x, y, relleno);
        gestor.LiberaFichero(fichero);
        return r;
    }
    // The tick (from 1) in which the interlude is done; 0 within `maximo`.
    int32_t TickFin(int32_t maximo)
    {
        for (int32_t t = 1; t <= maximo; ++t)
            if (interludio.Actualiza()) return t;
        return 0;
    }
    int32_t Animacion(const char* personaje)
    {
        return interludio.BuscaPersonaje(personaje)->animacion->GetAnimacionActual();
    }

    GestorFicherosDatos gestor;
    GestorFicherosDatos* anterior = nullptr;
    GEDirectorioAnims anims;
    Interludio interludio{&anims};
};

TEST_F(InterludioTest, LasLineasDelGuionEmpiezanASuTick)
{
    ASSERT_EQ(Carga(Escena("( 0 LanzaSecuencia [ .PERSONAJE A .SECUENCIA ANDAR ] ) "
                           "( 0 LanzaSecuencia [ .PERSONAJE B .SECUENCIA ANDAR ] ) "
                           "( 10 LanzaSecuencia [ .PERSONAJE A .SECUENCIA QUIETO ] )")),
              0);
    ASSERT_EQ(interludio.GetNumPersonajes(), 2);
    const int32_t quieto = Animacion("A");
    EXPECT_FALSE(interludio.Actualiza());  // two sequences start in the first tick
    const int32_t andar = Animacion("A");
    EXPECT_NE(andar, quieto);
    EXPECT_EQ(Animacion("B"), andar);
    EXPECT_EQ(interludio.GetGuion().pendientes.size(), 1u);
    EXPECT_EQ(TickFin(20), 10);  // and the third in the eleventh, which ends the script
    EXPECT_EQ(Animacion("A"), quieto);

    // A line whose tick has passed starts at once instead of blocking the lines after it.
    const struct {
        std::string guion;
        int32_t fin;
    } casos[] = {
        {"( 5 LanzaSecuencia [ .PERSONAJE A .SECUENCIA ANDAR ] ) ( 0 LanzaSecuencia [ .PERSONAJE B .SECUENCIA "
         "ANDAR ] )",
         6},
        {"( 3 LanzaSecuencia [ .PERSONAJE A .SECUENCIA ANDAR ] ) ( 3 LanzaSecuencia [ .PERSONAJE B .SECUENCIA "
         "ANDAR ] ) ( 1 LanzaSecuencia [ .PERSONAJE B .SECUENCIA QUIETO ] )",
         4},
        {"", 1},
    };
    for (const auto& c : casos) {
        ASSERT_EQ(Carga(Escena(c.guion)), 0) << c.guion;
        EXPECT_EQ(TickFin(20), c.fin) << c.guion;
    }
}

TEST_F(InterludioTest, ConLoopLaSecuenciaVuelveAEmpezar)
{
    for (const bool bucle : {true, false}) {
        ASSERT_EQ(Carga(Escena(std::string("( 0 LanzaSecuencia [ .PERSONAJE A .SECUENCIA ANDAR .LOOP ") +
                               (bucle ? "1" : "0") + " ] )")),
                  0);
        const GEAnimacion3d& a = *interludio.BuscaPersonaje("A")->animacion;
        interludio.Actualiza();
        const int32_t frames = int32_t(a.GetCursorA().GetNumFrames());
        ASSERT_GT(frames, 2);
        int32_t vueltas = 0;
        float antes = a.GetCursorA().tiempo;
        for (int32_t t = 0; t < 3 * frames; ++t) {
            interludio.Actualiza();
            vueltas += a.GetCursorA().tiempo < antes;
            antes = a.GetCursorA().tiempo;
        }
        if (bucle) {
            EXPECT_GE(vueltas, 2);
        } else {
            EXPECT_EQ(vueltas, 0);
            EXPECT_EQ(a.GetCursorA().tiempo, float(frames - 1));  // it stays at its end
        }
    }
}

TEST_F(InterludioTest, LaVentanaSuFondoYElRelleno)
{
    prueba::LienzoPrueba l(40, 30);
    const struct {
        std::string ventana;
        bool relleno;
        int32_t rojos, negros;  // of 1200 pixels, the rest left white
    } casos[] = {
        {".ANCHO 20 .ALTO 10 .BITMAP_FONDO FONDO", false, 200, 0},
        {".ANCHO 20 .ALTO 10", false, 0, 200},  // no background: the window is black
        {".ANCHO 20 .ALTO 10", true, 0, 1200},  // and the fill blackens the rest
        {".ANCHO 20 .ALTO 10 .BITMAP_FONDO FONDO", true, 200, 1000},
    };
    for (const auto& c : casos) {
        // A character far outside the window draws nothing in it.
        std::string escena = Escena("", c.ventana);
        escena.replace(escena.find("( 10 9 )"), 8, "( 900 900 )");
        escena.replace(escena.find("( 5 9 )"), 7, "( 900 900 )");
        ASSERT_EQ(Carga(escena, 10, 5, c.relleno), 0) << c.ventana;
        l.Llena(0xFFFF);
        interludio.Pinta(l.lienzo);
        EXPECT_EQ(l.Cuenta(kRojo), c.rojos) << c.ventana;
        EXPECT_EQ(l.Cuenta(0), c.negros) << c.ventana;
        EXPECT_EQ(l.Pixel(10, 5) == kRojo, c.rojos > 0) << c.ventana;
        EXPECT_EQ(l.Pixel(9, 5), c.relleno ? 0 : 0xFFFF) << c.ventana;
    }
    // The two characters draw over the background.
    ASSERT_EQ(Carga(Escena("( 0 LanzaSecuencia [ .PERSONAJE A .SECUENCIA ANDAR ] )")), 0);
    interludio.Actualiza();
    l.Llena(0xFFFF);
    interludio.Pinta(l.lienzo);
    EXPECT_LT(l.Cuenta(kRojo), 200);
    EXPECT_EQ(l.Cuenta(kRojo) + l.Cuenta(0xFFFF) < 1200, true);
}

TEST_F(InterludioTest, LoQueLaCargaRechaza)
{
    const std::string bien = "( 0 LanzaSecuencia [ .PERSONAJE A .SECUENCIA ANDAR ] )";
    const struct {
        std::string texto;
    } casos[] = {
        {"[ ]"},
        {Escena(bien, ".ANCHO 0 .ALTO 10")},
        {Escena(bien, ".ANCHO 20 .ALTO -1")},
        {Escena(bien, ".ANCHO 20")},
        {Escena(bien, ".ANCHO 20 .ALTO 10 .BITMAP_FONDO OTRO")},
        {Escena("( 0 Lanzasecuencia [ .PERSONAJE A .SECUENCIA ANDAR ] )")},  // action names keep their case
        {Escena("( 0 LanzaSecuencia [ .PERSONAJE a .SECUENCIA ANDAR ] )")},  // and character names
        {Escena("( 0 LanzaSecuencia [ .PERSONAJE A ] )")},
        {Escena("( -1 LanzaSecuencia [ .PERSONAJE A .SECUENCIA ANDAR ] )")},
        {Escena("( 0 LanzaSecuencia )")},
        {"[ .GRL_LIB NOHAY.GRL" + Escena(bien).substr(std::string("[ .GRL_LIB ESCENA.GRL").size())},
        {"[ .GRL_LIB \"..\\\\ESCENA.GRL\"" + Escena(bien).substr(std::string("[ .GRL_LIB ESCENA.GRL").size())},
        {Escena(bien).replace(Escena(bien).find("FIGURA.ABI"), 10, "NOHAY.ABI")},
        {Escena(bien).replace(Escena(bien).find(".SCRIPT"), 7, ".OTRO")},
    };
    for (const auto& c : casos) {
        EXPECT_NE(Carga(c.texto), 0) << c.texto;
        EXPECT_FALSE(interludio.IsCargado()) << c.texto;
        EXPECT_EQ(interludio.GetNumPersonajes(), 0) << c.texto;
        EXPECT_TRUE(interludio.Actualiza()) << c.texto;  // done at once, drawing nothing
        prueba::LienzoPrueba l(4, 4);
        l.Llena(0xFFFF);
        interludio.Pinta(l.lienzo);
        EXPECT_EQ(l.Cuenta(0xFFFF), 16) << c.texto;
    }
    EXPECT_NE(interludio.Carga("NOHAY", 0, 0, false), 0);
    EXPECT_NE(interludio.Carga("..\\FUERA", 0, 0, false), 0);
    EXPECT_NE(interludio.Carga(std::string(250, 'A').c_str(), 0, 0, false), 0);
}

TEST_F(InterludioTest, UnBriefingEsperaASuInterludio)
{
    Escribe("DATA\\INTERLUDIOS\\ESCENA", [] {
        const std::string t = Escena("( 4 LanzaSecuencia [ .PERSONAJE A .SECUENCIA ANDAR ] )");
        return std::vector<uint8_t>(t.begin(), t.end());
    }());
    ReproductorBriefing reproductor;
    const std::string texto = "[ .LINEAS ( ( STARTINTERLUDIO [ .FILE ESCENA .POSVENTANA ( 3 4 ) .FILLFONDO 1 ] ) "
                              "( WAITINTERLUDIO ) ( STARTINTERLUDIO [ .FILE ESCENA ] ) ( WAIT [ .TIMER 9 ] ) ) ]";
    FicheroDatos* fichero = gestor.CargaDeTexto(texto.c_str(), nullptr);
    ASSERT_NE(fichero, nullptr);
    ASSERT_EQ(reproductor.CargaRaiz(fichero->GetRaiz(), "PRUEBA"), 0);
    gestor.LiberaFichero(fichero);
    EXPECT_FALSE(reproductor.GetComando(2)->IsConfigurado());  // POSVENTANA is required
    // The world's animation folder is not there: the characters cannot be had and the scene
    // does not load, so the interlude ends at its first update.
    reproductor.Ejecuta();
    auto* comando = static_cast<CBInterludio*>(reproductor.GetComando(0));
    ASSERT_NE(comando->GetInterludio(), nullptr);
    EXPECT_FALSE(comando->GetInterludio()->IsCargado());
    EXPECT_FALSE(reproductor.HayEnFondo(CANAL_INTERLUDIO));
    reproductor.Ejecuta();  // the wait passes and the unconfigured one chains into the last line
    EXPECT_EQ(reproductor.GetIndiceActual(), 3);
}

}  // namespace
