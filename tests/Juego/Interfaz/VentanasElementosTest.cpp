#include "Juego/Interfaz/VentanasElementos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "Juego/Interfaz/EntornoTerminalPrueba.h"
#include "comun/ImagenReferencia.h"

namespace {

using prueba_interfaz::EntornoPrueba;
using prueba_interfaz::Superficie;

TEST(VentanasElementos, ColocacionYAnclaje)
{
    struct Caso {
        const char* claves;
        bool caras3D;
        GERect cargado;  // on 800 x 600
        int32_t x1280, y1024;  // after the change to 1280 x 1024
    } casos[] = {
        {".COORDS ( \"-SIZEX\" 10 ) .SIZE ( 64 32 )", false, {736, 10, 64, 32}, 1216, 10},
        {".COORDS ( 20 \"-SIZEY\" ) .SIZE ( 64 32 )", false, {20, 568, 64, 32}, 20, 992},
        {".COORDS ( -100 -50 ) .SIZE ( 10 10 )", false, {700, 550, 10, 10}, 1180, 974},
        {".COORDS ( \"sizex\" 5 ) .TAM GRANDE", false, {40, 5, 40, 20}, 40, 5},  // a named size
        {".COORDS ( 1 2 ) .SIZE ( 7 9 ) .TAM GRANDE", false, {1, 2, 7, 9}, 1, 2},  // its own size first
        {".POS ESQUINA .SIZE ( 8 8 )", false, {3, 4, 8, 8}, 3, 4},  // a named position
        {".COORDS ( 0 0 ) .BMPS CONJUNTO", false, {0, 0, 24, 16}, 0, 0},  // the pictures' size
        {".COORDS ( 0 0 ) .SIZE ( 40 40 ) .MINICARA 1", true, {0, 0, 34, 69}, 0, 0},
        {".COORDS ( 0 0 ) .SIZE ( 40 40 ) .MINICARA 1", false, {0, 0, 40, 40}, 0, 0},
    };
    for (const Caso& caso : casos) {
        EntornoPrueba entorno;
        entorno.caras3D = caso.caras3D;
        entorno.AnadeImagen("A", 24, 10, {1, 1, 1});
        entorno.AnadeImagen("B", 12, 16, {1, 1, 1});
        entorno.AnadeImagen("GRANDE", 90, 90, {1, 1, 1});
        entorno.conjuntos["CONJUNTO"].estados = {{"A", "", "", "GRANDE"}, {"B", "", "", ""}};
        auto boton = entorno.Crea<ControlBoton>(std::string("[ .ELEM BOTON_A .PESO 7 ") + caso.claves + " ]");
        ASSERT_TRUE(boton) << caso.claves;
        EXPECT_EQ(boton->GetGrafico()->GetId(), 207);
        boton->AplicaAnclaje(800, 600);
        const GERect r = boton->GetRect();
        EXPECT_EQ((std::array<int32_t, 4>{r.x, r.y, r.ancho, r.alto}),
                  (std::array<int32_t, 4>{caso.cargado.x, caso.cargado.y, caso.cargado.ancho, caso.cargado.alto}))
            << caso.claves;
        boton->QuitaAnclaje(800, 600);
        boton->AplicaAnclaje(1280, 1024);
        EXPECT_EQ(boton->GetRect().x, caso.x1280) << caso.claves;
        EXPECT_EQ(boton->GetRect().y, caso.y1024) << caso.claves;
    }
}

enum : int32_t {
    IP = EVT_IZQUIERDO_PULSADO,
    IS = EVT_IZQUIERDO_SOLTADO,
    ID = EVT_IZQUIERDO_DOBLE,
    DP = EVT_DERECHO_PULSADO,
    DS = EVT_DERECHO_SOLTADO,
    DD = EVT_DERECHO_DOBLE,
    MV = EVT_RATON_MOVIDO
};

// The button covers (100, 100) to (119, 119); (200, 200) is off it.
TEST(VentanasElementos, RatonSobreUnBoton)
{
    struct Evento {
        int32_t tipo, x, y;
    };
    struct Caso {
        const char* nombre;
        bool dobleClick;
        std::vector<Evento> eventos;
        size_t primarias, secundarias;
    } casos[] = {
        {"click", false, {{IP, 110, 110}, {IS, 110, 110}}, 1, 0},
        {"press, move off, release", false, {{IP, 110, 110}, {MV, 200, 200}, {IS, 200, 200}}, 0, 0},
        {"press, move off and back, release",
         false,
         {{IP, 110, 110}, {MV, 200, 200}, {MV, 110, 110}, {IS, 110, 110}},
         1,
         0},
        {"release without press", false, {{MV, 110, 110}, {IS, 110, 110}}, 0, 0},
        {"press off, release on", false, {{IP, 200, 200}, {MV, 110, 110}, {IS, 110, 110}}, 0, 0},
        {"double click", false, {{IP, 110, 110}, {IS, 110, 110}, {ID, 110, 110}, {IS, 110, 110}}, 1, 0},
        {"double click as click", true, {{IP, 110, 110}, {IS, 110, 110}, {ID, 110, 110}, {IS, 110, 110}}, 2, 0},
        {"right click", false, {{DP, 110, 110}, {DS, 110, 110}}, 0, 1},
        {"right double click", false, {{DP, 110, 110}, {DS, 110, 110}, {DD, 110, 110}, {DS, 110, 110}}, 0, 1},
        {"right double click as click", true, {{DP, 110, 110}, {DS, 110, 110}, {DD, 110, 110}, {DS, 110, 110}}, 0, 2},
        {"bottom-right edge is outside", false, {{IP, 119, 119}, {MV, 120, 120}, {IS, 120, 120}}, 0, 0},
    };
    for (const Caso& caso : casos) {
        EntornoPrueba entorno;
        auto boton = entorno.Crea<ControlBoton>(
            std::string(
                "[ .ELEM BOTON_A .EMPIEZADISPONIBLE 1 .AREARECTANGULAR 1 .COORDS ( 100 100 ) .SIZE ( 20 20 ) ") +
            (caso.dobleClick ? ".DOBLECLICKCOMOCLICK 1 ]" : "]"));
        ASSERT_TRUE(boton);
        boton->ActualizaVisibilidad();
        for (const Evento& e : caso.eventos) entorno.Raton(e.tipo, e.x, e.y);
        EXPECT_EQ(entorno.acciones.size(), caso.primarias) << caso.nombre;
        EXPECT_EQ(entorno.secundarias.size(), caso.secundarias) << caso.nombre;
        EXPECT_EQ(entorno.gestor.GetCaptura(), nullptr) << caso.nombre << ": the capture is given back";
        EXPECT_FALSE(boton->GetGrafico()->IsFlag(V_GraficoControl::PULSADO)) << caso.nombre;
    }
}

// Without AREARECTANGULAR only the picture's pixels take the click.
TEST(VentanasElementos, SinAreaRectangularCuentaLaImagen)
{
    EntornoPrueba entorno;
    entorno.AnadeImagen("A", 10, 10, {9, 9, 9});
    entorno.conjuntos["CONJUNTO"].estados = {{"A", "", "", ""}};
    auto boton = entorno.Crea<ControlBoton>(
        "[ .ELEM BOTON_A .EMPIEZADISPONIBLE 1 .BMPS CONJUNTO .COORDS ( 100 100 ) .SIZE ( 20 20 ) ]");
    ASSERT_TRUE(boton);
    V_GraficoControl* ventana = boton->GetGrafico();
    EXPECT_TRUE(ventana->ContienePunto(109, 109));
    EXPECT_FALSE(ventana->ContienePunto(110, 110)) << "inside the window, past the picture";
}

// A switched-off button takes no mouse at all, and tells its layout it is switched off (the key
// commands skip it); switched on again it acts.
TEST(VentanasElementos, BotonApagado)
{
    EntornoPrueba entorno;
    auto boton = entorno.Crea<ControlBoton>("[ .ELEM BOTON_A .AREARECTANGULAR 1 .COORDS ( 100 100 ) .SIZE ( 20 20 ) ]");
    ASSERT_TRUE(boton);
    for (const bool apagado : {true, false}) {
        DescriptorElemento d;
        d.id = 1;
        d.disponible = 1;
        d.boton.apagado = apagado;
        boton->RecibeDescriptor(d);
        boton->ActualizaVisibilidad();
        entorno.acciones.clear();
        entorno.Raton(IP, 110, 110);
        entorno.Raton(IS, 110, 110);
        EXPECT_EQ(boton->IsApagado(), apagado);
        EXPECT_EQ(entorno.acciones.size(), apagado ? 0u : 1u) << "switched off: " << apagado;
        EXPECT_EQ(entorno.gestor.GetCaptura(), nullptr);
    }
}

TEST(VentanasElementos, DescriptorDeBoton)
{
    EntornoPrueba entorno;
    entorno.AnadeImagen("A", 10, 10, {9, 9, 9});
    entorno.conjuntos["CONJUNTO"].estados = {{"A", "", "", ""}, {"A", "", "", ""}};
    struct Caso {
        const char* grupo;
        int32_t estado;
        int32_t estadoTomado;
        int32_t comando;
    } casos[] = {
        {"GRUPO_MOCHILA", 1, 1, 7},  // key letters show in groups 3 and 5 only
        {"GRUPO_GLOBAL", 2, 1, 7},  // a state outside the set keeps the previous one
        {"GRUPO_PRINCIPAL", -1, 1, 255},
    };
    auto boton = std::unique_ptr<ControlBoton>();
    for (const Caso& caso : casos) {
        if (!boton || boton->GetGrupo() != entorno.BuscaGrupo(caso.grupo))
            boton = entorno.Crea<ControlBoton>(std::string("[ .ELEM BOTON_A .JVKEY USAR .BMPS CONJUNTO .GRUPO ") +
                                               caso.grupo + " .COORDS ( 0 0 ) ]");
        ASSERT_TRUE(boton);
        DescriptorElemento d;
        d.id = 1;
        d.disponible = 1;
        d.boton = {1, 0, 0, 0, 0};
        boton->RecibeDescriptor(d);
        d.boton.estado = caso.estado;
        d.boton.activo = 1;
        boton->RecibeDescriptor(d);
        const auto* ventana = static_cast<V_GraficoBoton*>(boton->GetGrafico());
        EXPECT_EQ(ventana->GetEstadoBoton().estado, caso.estadoTomado) << caso.grupo;
        EXPECT_EQ(ventana->GetEstadoBoton().comando, caso.comando) << caso.grupo;
        EXPECT_TRUE(ventana->IsFlag(V_GraficoControl::ACTIVO));
    }
}

// What a button draws for its normal picture when the state has no picture of its own: brighter by
// 1.2 under the mouse, by 1.4 pressed, grey switched off; a picture of the state's own is drawn as
// it is.
TEST(VentanasElementos, SombrasDelBoton)
{
    auto escala = [](uint8_t c, float f) { return std::min(255, int32_t(float(c) * f)); };
    const uint16_t normal = Color565(100, 50, 20);
    const uint16_t x12 = Color565(escala(100, 1.2f), escala(50, 1.2f), escala(20, 1.2f));
    const uint16_t x14 = Color565(escala(100, 1.4f), escala(50, 1.4f), escala(20, 1.4f));
    const uint16_t propia = Color565(0, 200, 0);
    enum Estado { REPOSO, ENCIMA, PULSADO, ACTIVO, APAGADO };
    struct Caso {
        Estado estado;
        bool conPropia;
        uint16_t esperado;  // 0: grey, some other colour than the plain one
    } casos[] = {
        {REPOSO, false, normal}, {ENCIMA, false, x12}, {ENCIMA, true, propia}, {PULSADO, false, x14},
        {PULSADO, true, propia}, {ACTIVO, false, x14}, {APAGADO, false, 0},    {APAGADO, true, propia},
    };
    for (const Caso& caso : casos) {
        EntornoPrueba entorno;
        entorno.AnadeImagen("N", 10, 10, {100, 50, 20}, {100, 50, 20});
        entorno.AnadeImagen("P", 10, 10, {0, 200, 0}, {0, 200, 0});
        const char* p = caso.conPropia ? "P" : "";
        entorno.conjuntos["CONJUNTO"].estados = {{"N", p, p, p}};
        auto boton = entorno.Crea<ControlBoton>("[ .ELEM BOTON_A .BMPS CONJUNTO .COORDS ( 10 10 ) ]");
        ASSERT_TRUE(boton);
        DescriptorElemento d;
        d.id = 1;
        d.disponible = 1;
        d.boton = {0, 0, 0, caso.estado == ACTIVO, caso.estado == APAGADO};
        boton->RecibeDescriptor(d);
        V_GraficoControl* ventana = boton->GetGrafico();
        ventana->SetFlag(V_GraficoControl::RATON_ENCIMA, caso.estado == ENCIMA);
        ventana->SetFlag(V_GraficoControl::PULSADO, caso.estado == PULSADO);
        Superficie s(40, 40, 0);
        ventana->Pinta(s.lienzo);
        const uint16_t pixel = s.Pixel(15, 15);
        if (caso.esperado != 0) {
            EXPECT_EQ(pixel, caso.esperado) << "case " << int(caso.estado) << " own " << caso.conPropia;
        } else {
            EXPECT_NE(pixel, normal);
            const uint32_t r = (pixel >> 11) << 3, g = ((pixel >> 5) & 63) << 2, b = (pixel & 31) << 3;
            EXPECT_LE(std::max({r, g, b}) - std::min({r, g, b}), 48u) << "a grey shade";
        }
        EXPECT_EQ(s.Pixel(9, 9), 0) << "nothing outside the window";
    }
}

TEST(VentanasElementos, BarraDesdeAbajo)
{
    struct Caso {
        int32_t porcentaje;
        int32_t filas;  // rows drawn, from the bottom of the 20-row picture
    } casos[] = {{0, 0}, {100, 20}, {50, 10}, {33, 6}, {150, 20}, {-5, 0}};
    for (const Caso& caso : casos) {
        EntornoPrueba entorno;
        entorno.AnadeImagen("CHAPA", 10, 22, {1, 2, 3});
        entorno.AnadeImagen("BARRA", 6, 20, {200, 0, 0}, {200, 0, 0});
        auto barra = entorno.Crea<ControlBarra>(
            "[ .ELEM NIVEL .NOMBRECHAPA CHAPA .NOMBREBARRA BARRA .OFFSET ( 2 1 ) .COORDS ( 5 5 ) ]");
        ASSERT_TRUE(barra);
        EXPECT_EQ(barra->GetRect().ancho, 10) << "sized as the plate";
        DescriptorElemento d;
        d.id = 12;
        d.disponible = 1;
        d.barra.porcentaje = caso.porcentaje;
        barra->RecibeDescriptor(d);
        Superficie s(40, 40, 0);
        barra->GetGrafico()->Pinta(s.lienzo);
        int32_t filas = 0;
        for (int32_t y = 0; y < 40; ++y) filas += s.Pixel(8, y) != 0;
        EXPECT_EQ(filas, caso.filas) << caso.porcentaje << "%";
        if (caso.filas > 0) {
            EXPECT_NE(s.Pixel(8, 5 + 1 + 19), 0) << "the lowest row of the bar shows";
            EXPECT_EQ(s.Pixel(8, 5 + 1 + 20), 0);
        }
    }
}

TEST(VentanasElementos, TextoDelContador)
{
    struct Caso {
        DescriptorElemento::Contador valores;
        const char* texto;
        int32_t desplazamiento;
    } casos[] = {
        {{3, 7, 4, 1}, "03:07:4", 0},
        {{12, 45, 9, 1}, "12:45:9", 0},
        {{0, 10, 0, 1}, "00:10:0", 0},
        {{5, 9, 3, 0}, "09:3", 18},
    };
    for (const Caso& caso : casos) {
        char texto[32];
        int32_t desplazamiento = -1;
        V_GraficoContador::Formatea(caso.valores, texto, sizeof(texto), desplazamiento);
        EXPECT_STREQ(texto, caso.texto);
        EXPECT_EQ(desplazamiento, caso.desplazamiento) << caso.texto;
    }
}

// A strip of what the windows draw: buttons at rest, under the mouse, pressed, switched off, in
// the backpack group with their frames, a pop-up group's button, an activator, and a three-bar
// gauge under its glass.
TEST(VentanasElementos, DibujoDeLosElementos)
{
    EntornoPrueba entorno;
    entorno.AnadeImagen("N", 14, 14, {60, 120, 200}, {20, 20, 60});
    entorno.AnadeImagen("D", 14, 14, {90, 90, 90}, {40, 40, 40});
    entorno.AnadeImagen("BotonMultiDisponible", 18, 18, {150, 110, 60}, {90, 60, 30}, true);
    entorno.AnadeImagen("BotonMultiIluminado", 18, 18, {230, 200, 90}, {90, 60, 30}, true);
    entorno.AnadeImagen("BotonPrincipalNormal", 18, 18, {120, 120, 140}, {60, 60, 70}, true);
    entorno.AnadeImagen("BotonPrincipalPresionado", 18, 18, {70, 70, 90}, {30, 30, 40}, true);
    entorno.AnadeImagen("BotonActivadorNormal", 18, 18, {180, 40, 40}, {90, 20, 20}, true);
    entorno.AnadeImagen("CHAPA", 12, 30, {10, 10, 10});
    entorno.AnadeImagen("OXI", 3, 30, {0, 120, 255}, {0, 120, 255});
    entorno.AnadeImagen("ESF", 8, 30, {255, 200, 0}, {255, 200, 0});
    entorno.AnadeImagen("RES", 12, 30, {0, 200, 60}, {0, 200, 60});
    entorno.AnadeImagen("CRISTAL", 12, 3, {200, 200, 255}, {255, 255, 255});  // a cap over the bars
    entorno.conjuntos["CONJUNTO"].estados = {{"N", "", "", ""}};
    entorno.conjuntos["CONDESACTIVADO"].estados = {{"N", "", "", "D"}};
    entorno.conjuntos["SINESTADOS"];

    struct Boton {
        const char* claves;
        int32_t flags;
        bool apagado, activo;
    } botones[] = {
        {".BMPS CONJUNTO", 0, false, false},
        {".BMPS CONJUNTO", V_GraficoControl::RATON_ENCIMA, false, false},
        {".BMPS CONJUNTO", V_GraficoControl::PULSADO, false, false},
        {".BMPS CONJUNTO", 0, true, false},
        {".BMPS CONDESACTIVADO", 0, true, false},
        {".BMPS CONJUNTO .GRUPO GRUPO_MOCHILA .PINTARCENTRADO 1", 0, false, false},
        {".BMPS CONJUNTO .GRUPO GRUPO_MOCHILA .PINTARCENTRADO 1", V_GraficoControl::RATON_ENCIMA, false, false},
        {".BMPS CONJUNTO .GRUPO GRUPO_MOCHILA .PINTARCENTRADO 1", 0, true, false},
        {".BMPS CONJUNTO .GRUPO GRUPO_ACTIVADORES .PINTARCENTRADO 1", 0, false, false},
        {".BMPS SINESTADOS .GRUPO GRUPO_ACTIVADORES", 0, false, false},  // nothing: no state to draw
    };
    Superficie s(260, 40, Color565(255, 255, 255));
    int32_t x = 2;
    std::vector<std::unique_ptr<ControlTerminal>> elementos;
    for (const Boton& b : botones) {
        auto boton = entorno.Crea<ControlBoton>(std::string("[ .ELEM BOTON_A .SIZE ( 18 18 ) .COORDS ( ") +
                                                std::to_string(x) + " 4 ) " + b.claves + " ]");
        ASSERT_TRUE(boton) << b.claves;
        DescriptorElemento d;
        d.id = 1;
        d.disponible = 1;
        d.boton = {0, 0, 0, b.activo, b.apagado};
        boton->RecibeDescriptor(d);
        boton->GetGrafico()->SetFlag(b.flags, true);
        boton->GetGrafico()->Pinta(s.lienzo);
        elementos.push_back(std::move(boton));
        x += 20;
    }
    // The pop-up group's button, pressed (sunk into its frame), showing its member's picture.
    auto multi = entorno.Crea<ControlMulti>(
        std::string("[ .ELEM MULTI_X .GRUPO GRUPO_MOCHILA .PINTARCENTRADO 1 .SIZE ( 18 18 ) .COORDS ( ") +
        std::to_string(x) + " 4 ) ]");
    ASSERT_TRUE(multi);
    auto miembro = entorno.Crea<ControlBoton>("[ .ELEM BOTON_B .EMPIEZADISPONIBLE 1 .BMPS CONJUNTO .COORDS ( 0 0 ) ]",
                                              multi.get());
    ASSERT_TRUE(miembro);
    multi->Actualiza();
    multi->GetGrafico()->SetFlag(V_GraficoControl::PULSADO, true);
    multi->GetGrafico()->Pinta(s.lienzo);
    EXPECT_TRUE(multi->GetBoton()->IsHundido());
    x += 20;

    auto gauge = entorno.Crea<ControlTriBarra>(
        std::string("[ .ELEM GAUGE .NOMBRECHAPA CHAPA .NOMBREBARRAOXIGENO OXI .NOMBREBARRAESFUERZO ESF "
                    ".NOMBREBARRARESISTENCIA RES .OFFSET ( 1 1 ) .COORDS ( ") +
        std::to_string(x) + " 4 ) ]");
    ASSERT_TRUE(gauge);
    DescriptorElemento d;
    d.id = 13;
    d.disponible = 1;
    // Resistance in slot 0 under effort in slot 1 under oxygen in slot 2; all shown.
    d.tribarra = {0, 40, 70, 100, 2, 1, 0, 1, 1, 1};
    gauge->RecibeDescriptor(d);
    gauge->GetGrafico()->Pinta(s.lienzo);
    x += 16;
    // Glass only, over nothing shown.
    auto vacio = entorno.Crea<ControlTriBarra>(
        std::string("[ .ELEM GAUGE .NOMBRECHAPA CHAPA .NOMBREBARRAOXIGENO OXI .NOMBREBARRAESFUERZO ESF "
                    ".NOMBREBARRARESISTENCIA RES .COORDS ( ") +
        std::to_string(x) + " 4 ) ]");
    ASSERT_TRUE(vacio);
    d.tribarra = {1, 40, 70, 100, 2, 1, 0, 0, 0, 0};
    vacio->RecibeDescriptor(d);
    vacio->GetGrafico()->Pinta(s.lienzo);

    const std::vector<uint16_t> pixeles = s.Pixeles();
    EXPECT_TRUE(referencia::Compara(pixeles.data(), s.ancho, s.alto, "Juego/Interfaz", "elementos_terminal.bmp"));

    // With the terminals suppressed nothing is drawn.
    entorno.visible = false;
    Superficie limpia(260, 40, 0);
    for (auto& e : elementos) e->GetGrafico()->Pinta(limpia.lienzo);
    gauge->GetGrafico()->Pinta(limpia.lienzo);
    for (const uint16_t p : limpia.Pixeles()) ASSERT_EQ(p, 0);
}

}  // namespace

namespace {

// The number and the key letter of buttons, in small fonts of blocks: every digit 3 x 5, 'U' 4 x 5.
class NumeroYTecla : public prueba::ConFicheros {
protected:
    std::unique_ptr<GEFuente> Fuente(const char* nombre)
    {
        demo::FuenteDemo f;
        f.espaciado = 1;
        f.altoLinea = 8;
        auto glifo = [](uint8_t c, int32_t w) {
            demo::GlifoDemo g;
            g.caracter = c;
            g.ancho = w;
            g.alto = 5;
            g.offsetVertical = 0;  // drawn from the point down
            g.presente = true;
            g.pixeles.assign(size_t(w) * 5u, 2);
            return g;
        };
        for (uint8_t c = '0'; c <= '9'; ++c) f.glifos.push_back(glifo(c, 3));
        f.glifos.push_back(glifo('U', 4));
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(demo::ConstruyeFNM(f, bytes));
        Escribe(nombre, bytes);
        return GEFuente::Crea(nombre);
    }
};

using prueba_interfaz::EntornoPrueba;
using prueba_interfaz::Superficie;

class EntornoConFuentes : public EntornoPrueba {
public:
    GEFuente* GetFuente(int32_t cual) override { return cual == FUENTE_8 ? ocho : cual == FUENTE_6 ? seis : nullptr; }
    GEFuente* ocho = nullptr;
    GEFuente* seis = nullptr;
};

TEST_F(NumeroYTecla, DibujoDelNumeroYLaLetra)
{
    auto ocho = Fuente("DATA\\FONTS\\Font_8.fnm");
    auto seis = Fuente("DATA\\FONTS\\Font_6.fnm");
    ASSERT_TRUE(ocho && seis);
    EntornoConFuentes entorno;
    entorno.ocho = ocho.get();
    entorno.seis = seis.get();
    entorno.AnadeImagen("N", 22, 22, {200, 200, 200}, {120, 120, 120});
    entorno.AnadeImagen("P", 22, 22, {60, 60, 60}, {20, 20, 20});
    entorno.conjuntos["CONJUNTO"].estados = {{"N", "", "P", ""}};
    struct Boton {
        const char* claves;
        int32_t numero;
        bool rojo, apagado, pulsado;
    } botones[] = {
        {".GRUPO GRUPO_PRINCIPAL", 7, false, false, false},  // a number, no letter outside groups 3 and 5
        {".GRUPO GRUPO_MOCHILA", 12, true, false, false},  // red, with its letter
        {".GRUPO GRUPO_MOCHILA .TLE ARRIBA", 0, false, false, false},  // the letter moved by TLE
        {".GRUPO GRUPO_MOCHILA", 3, false, true, false},  // switched off: grey letter
        {".GRUPO GRUPO_GLOBAL", 0, false, false, true},  // sunk: the letter moves by (2, 2)
        {".GRUPO GRUPO_GLOBAL", 0, false, false, false},
    };
    Superficie l(6 * 24 + 2, 26, Color565(40, 80, 40));
    std::vector<std::unique_ptr<ControlBoton>> elementos;
    int32_t x = 2;
    for (const Boton& b : botones) {
        auto boton = entorno.Crea<ControlBoton>(std::string("[ .ELEM BOTON_A .JVKEY USAR .BMPS CONJUNTO .COORDS ( ") +
                                                std::to_string(x) + " 2 ) " + b.claves + " ]");
        ASSERT_TRUE(boton) << b.claves;
        DescriptorElemento d;
        d.id = 1;
        d.disponible = 1;
        d.boton = {0, b.numero, b.rojo, 0, b.apagado};
        boton->RecibeDescriptor(d);
        boton->GetGrafico()->SetFlag(V_GraficoControl::PULSADO, b.pulsado);
        boton->GetGrafico()->Pinta(l.lienzo);
        elementos.push_back(std::move(boton));
        x += 24;
    }
    const std::vector<uint16_t> pixeles = l.Pixeles();
    EXPECT_TRUE(referencia::Compara(pixeles.data(), l.ancho, l.alto, "Juego/Interfaz", "numero_y_tecla.bmp"));
}

}  // namespace
