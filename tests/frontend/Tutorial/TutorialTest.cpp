// The tutorial's list, desk and hand over a front-end screen that notes what they ask of it and the
// demo data's hand: the lesson table, the choices that lead to the desk, the first desk of a chain
// (no hand, no zoom), the hand between two lessons and its last frame starting the next lesson,
// Escape skipping the closing zoom, the last lesson leading back to the list, a hand without its
// sheet, and the sheet's copy of the screen, which never leaves its texture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "EngineGrafico/Objetos3D/GETextura.h"
#include "data/SistemaFicheros.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorLDMB.h"
#include "frontend/Menus/PantallaFrontal.h"
#include "frontend/Tutorial/ManoTutorial.h"
#include "frontend/Tutorial/V_MenuTutoriales.h"
#include "utils/V_Boton.h"
#include "utils/V_Lista.h"

namespace {

EventoInput Evento(int32_t tipo, int32_t param1 = 0)
{
    EventoInput e;
    e.tipo = tipo;
    e.param1 = param1;
    return e;
}

EventoInput Tecla(int32_t tecla) { return Evento(EVT_TECLA_PULSADA, tecla); }

class FrontalPrueba : public PantallaFrontal {
public:
    void GetModoVideo(int32_t& a, int32_t& h) const override { a = 640, h = 480; }
    void ReiniciaRaton() override {}
    void MuestraVentana(int32_t cual) override { pedidos.push_back("ventana " + std::to_string(cual)); }
    void PideEscritorio() override { pedidos.push_back("escritorio"); }
    void PideListaTutoriales() override { pedidos.push_back("lista tutoriales"); }
    void IniciaMisionRed(bool carga) override { pedidos.push_back(carga ? "inicia red carga" : "inicia red"); }
    void CargaLibreria(const char* fichero, const char* nombre) override
    {
        pedidos.push_back(std::string("libreria ") + fichero + " " + nombre);
    }
    void CargaImagenFondo(const char*, const char*, const char*) override {}
    void QuitaFondo() override {}
    GEImagen* GetGraficoLibreria(const char*) const override { return nullptr; }
    void ActivaMusicaMenu(bool) override {}
    void SetVolumenMusica(float) override {}
    void ActualizaMusica() override {}
    void CambiaModoVideo(int32_t, int32_t) override {}
    uint32_t TocaMusica(const char*, float) override { return 0; }
    void ParaMusica(uint32_t) override {}
    void SetCursorVisible(bool) override {}
    GEDispositivoGrafico* GetDispositivo() const override { return nullptr; }
    GEFuente* GetFuente(int32_t) const override { return nullptr; }
    int32_t GetVersionDatos() const override { return 0; }
    int32_t GetClaseMedida() const override { return 0; }
    void PidePruebaRendimiento() override {}
    void RecargaMapeado() override {}
    bool IsModoDesarrollo() const override { return false; }
    void PideSalida() override {}
    void IniciaMision(bool) override {}
    bool IsSegundoPackPresente() const override { return true; }
    const char* GetCarpetaInstalacion() const override { return ""; }
    V_VentanaPuntuacion* GetVentanaPuntuacion() const override { return nullptr; }
    RedFrontal* GetRed() const override { return nullptr; }

    bool Pidio(const std::string& pedido) const
    {
        for (const auto& p : pedidos)
            if (p == pedido) return true;
        return false;
    }
    std::vector<std::string> pedidos;
};

std::string Ventana(int32_t cual) { return "ventana " + std::to_string(cual); }

class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        anterior = g_SistemaFicheros;
        ASSERT_EQ(demo.Inicializa(BRDL_DIR_DEMO), 0);
        g_SistemaFicheros = &demo;
        const GERect r{0, 0, 640, 480};
        ASSERT_EQ(escritorio.Crea(&frontal, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "", r), 0);
        ASSERT_EQ(lista.Crea(&frontal, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "", r, &escritorio), 0);
    }
    void TearDown() override
    {
        escritorio.Oculta();
        g_SistemaFicheros = anterior;
    }
    void Actualiza(int32_t veces)
    {
        for (int32_t i = 0; i < veces; ++i) escritorio.Actualiza();
    }

    SistemaFicheros demo;
    SistemaFicheros* anterior = nullptr;
    FrontalPrueba frontal;
    V_EscritorioTutorial escritorio;
    V_MenuTutoriales lista;
};

TEST_F(TutorialTest, LaTablaDeLecciones)
{
    const struct {
        int32_t leccion;
        const char *libreria, *grabacion, *titulo;
    } casos[] = {
        {0, "tutorial_1.GRL", "RY01.ROL", "TU01"},
        {9, "tutorial_10.GRL", "RY10.ROL", "TU10"},
        {15, "tutorial_16.GRL", "RY16.ROL", "TU16"},
    };
    for (const auto& c : casos) {
        const LeccionTutorial l = GetLeccionTutorial(c.leccion);
        EXPECT_EQ(l.libreria, c.libreria);
        EXPECT_EQ(l.grabacion, c.grabacion);
        EXPECT_EQ(l.titulo, c.titulo);
    }
}

TEST_F(TutorialTest, LaListaLlevaAlEscritorioDeLaLeccionElegida)
{
    // The row chosen, the way it is chosen, and the lesson both of the desk's numbers become.
    const struct {
        int32_t fila;
        const char* como;
        int32_t leccion;
    } casos[] = {
        {0, "enter", 0},  // the whole tutorial ("TUXX") starts at lesson 0
        {1, "enter", 0},  // as the row of lesson 0 does
        {5, "boton", 4},  //
        {16, "doble", 15},  //
        {3, "mando", 2},  // the input device's command 1
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        frontal.pedidos.clear();
        escritorio.SetLeccion(9);
        lista.Muestra();
        V_Lista* l = lista.GetLista();
        ASSERT_NE(l, nullptr);
        ASSERT_EQ(l->GetCuenta(), 17);
        EXPECT_STREQ(l->GetElemento(1)->GetTexto(), "RY01.ROL");  // no title: the recording's name
        l->Selecciona(c.fila);
        const std::string como = c.como;
        if (como == "enter") EXPECT_TRUE(lista.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ENTER)));
        if (como == "boton") lista.Comando(lista.GetBoton(), V_Boton::COMANDO_IZQUIERDO, 0);
        if (como == "doble") lista.Comando(l, V_Lista::COMANDO_DOBLE, 0);
        if (como == "mando") lista.ProcesaMensaje(0, Evento(EVT_DISPOSITIVO_PULSADA, 1));
        EXPECT_EQ(escritorio.GetLeccionMostrar(), c.leccion);
        EXPECT_EQ(escritorio.GetLeccionElegida(), c.leccion);
        EXPECT_TRUE(frontal.Pidio(Ventana(PantallaFrontal::VENTANA_ESCRITORIO_TUTORIAL)));
        EXPECT_TRUE(frontal.Pidio(std::string("libreria ") + V_MenuTutoriales::kLibreria + " TUTORIAL"));
        lista.Oculta();
    }
    // Escape goes back to the main menu.
    lista.Muestra();
    frontal.pedidos.clear();
    lista.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ESCAPE));
    EXPECT_EQ(frontal.pedidos, std::vector<std::string>{Ventana(PantallaFrontal::VENTANA_MENU)});
    lista.Oculta();
}

TEST_F(TutorialTest, ElPrimerEscritorioNoTieneManoNiZoom)
{
    escritorio.SetLeccion(2);
    escritorio.Muestra();
    EXPECT_TRUE(frontal.Pidio("libreria DATA\\TUTORIAL\\tutorial_3.GRL ESCRITORIO"));
    EXPECT_FALSE(escritorio.IsConMano());
    EXPECT_FALSE(escritorio.GetMano()->IsCargada());
    EXPECT_EQ(escritorio.GetFramesApertura(), 0);
    // The press starts the lesson once the closing zoom has run its 60 frames.
    escritorio.ProcesaRaton(0, Evento(EVT_IZQUIERDO_PULSADO));
    EXPECT_EQ(escritorio.GetFramesCierre(), V_EscritorioTutorial::FRAMES_CIERRE);
    Actualiza(V_EscritorioTutorial::FRAMES_CIERRE - 1);
    EXPECT_EQ(escritorio.GetLeccionIniciada(), -1);
    Actualiza(1);
    EXPECT_EQ(escritorio.GetLeccionIniciada(), 2);
    EXPECT_TRUE(frontal.Pidio("escritorio"));
    EXPECT_FALSE(frontal.Pidio("lista tutoriales"));
    // Hidden for the lesson, the desk moves on to the next one.
    escritorio.Oculta();
    EXPECT_EQ(escritorio.GetLeccionMostrar(), 3);
    EXPECT_TRUE(escritorio.IsConMano());
}

TEST_F(TutorialTest, TrasLaUltimaLeccionVuelveLaLista)
{
    escritorio.SetLeccion(15);
    escritorio.Muestra();
    escritorio.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ENTER));
    Actualiza(V_EscritorioTutorial::FRAMES_CIERRE);
    EXPECT_EQ(escritorio.GetLeccionIniciada(), 15);
    EXPECT_TRUE(frontal.Pidio("lista tutoriales"));
    EXPECT_FALSE(frontal.Pidio("escritorio"));
}

TEST_F(TutorialTest, EscapeSaltaElZoomYVaALaLista)
{
    escritorio.SetLeccion(4);
    escritorio.Muestra();
    escritorio.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ENTER));
    Actualiza(10);
    escritorio.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ESCAPE));
    EXPECT_TRUE(V_EscritorioTutorial::IsSaltaZoom());
    EXPECT_EQ(escritorio.GetFramesCierre(), 0);
    EXPECT_EQ(frontal.pedidos.back(), Ventana(PantallaFrontal::VENTANA_TUTORIALES));
    Actualiza(100);
    EXPECT_EQ(escritorio.GetLeccionIniciada(), -1);
    escritorio.Oculta();
    EXPECT_FALSE(V_EscritorioTutorial::IsSaltaZoom());
}

TEST_F(TutorialTest, EntreDosLeccionesLaManoLlevaALaSiguiente)
{
    escritorio.SetLeccion(0);
    escritorio.Muestra();
    escritorio.Oculta();
    escritorio.Muestra();
    ManoTutorial* mano = escritorio.GetMano();
    ASSERT_TRUE(mano->IsCargada());
    EXPECT_TRUE(mano->IsConHoja());
    EXPECT_NE(mano->GetImagen(), nullptr);
    EXPECT_EQ(escritorio.GetFramesApertura(), V_EscritorioTutorial::FRAMES_APERTURA);
    // The opening zoom draws through the frames, and a press meanwhile does nothing.
    GESuperficieMemoria superficie;
    ASSERT_EQ(superficie.CreaOffscreen(640, 480, 16, 0xF800, 0x07E0, 0x001F), 0);
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&superficie);
    escritorio.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ENTER));
    for (int32_t i = 0; i < V_EscritorioTutorial::FRAMES_APERTURA; ++i) {
        escritorio.Pinta(lienzo);
        escritorio.Actualiza();
    }
    EXPECT_EQ(escritorio.GetFramesApertura(), 0);
    // At rest the hand stays on its first frame.
    Actualiza(40);
    EXPECT_FALSE(mano->IsTerminada());
    EXPECT_EQ(escritorio.GetFramesCierre(), 0);
    // Set going, its last frame starts the closing zoom, then the next lesson.
    escritorio.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ENTER));
    int32_t frames = 0;
    while (escritorio.GetFramesCierre() == 0 && frames < 100) {
        escritorio.Actualiza();
        ++frames;
    }
    EXPECT_TRUE(mano->IsTerminada());
    EXPECT_EQ(frames, 23);  // 24 frames: from the first to the last
    Actualiza(V_EscritorioTutorial::FRAMES_CIERRE);
    EXPECT_EQ(escritorio.GetLeccionIniciada(), 1);
}

TEST_F(TutorialTest, UnaManoSinHojaSeAnima)
{
    // A sheet-less copy of a small hand: one node moving over 10 frames.
    demo::ModeloLDMB modelo;
    demo::MaterialLDMB guante;
    guante.nombre = "GUANTE";
    guante.ancho = guante.alto = 8;
    guante.texels.assign(64, 200);
    modelo.materiales.push_back(guante);
    modelo.nodos.push_back({-1, {0, 0, 0}, "Mano", 0});
    demo::PiezaLDMB pieza;
    pieza.nombre = "Mano";
    pieza.vertices = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}};
    pieza.poligonos.push_back({0, {{0, 0, 0}, {1, 4096, 0}, {2, 4096, 4096}}});
    pieza.rangos = {{0, 3}};
    modelo.piezas.push_back(pieza);
    demo::PistaLDMB pista;
    pista.claves.push_back({});
    demo::ClaveLDMB fin;
    fin.tiempo = 9;
    fin.posicion = {0, 0, 4 * 256};
    pista.claves.push_back(fin);
    modelo.pistas.push_back(pista);
    modelo.animaciones.push_back({"SUBE", 10, 0, {0, 0, 0}, {{0, 0}}});
    const char* tmp = std::getenv("TMPDIR");
    const std::filesystem::path carpeta = std::filesystem::path(tmp ? tmp : "/tmp") / "mano_sin_hoja";
    ASSERT_TRUE(demo::GuardaBytes(carpeta / "DATA" / "TUTORIAL" / "SINHOJA.ABI", demo::EscribeLDMB(modelo, 1060)));
    SistemaFicheros propio;
    ASSERT_EQ(propio.Inicializa((carpeta.string() + "/").c_str()), 0);
    g_SistemaFicheros = &propio;

    ManoTutorial mano;
    mano.Carga("DATA\\TUTORIAL\\SINHOJA.ABI", nullptr);
    EXPECT_TRUE(mano.IsCargada());
    EXPECT_FALSE(mano.IsConHoja());
    EXPECT_FALSE(mano.IsTerminada());
    mano.Arranca();
    for (int32_t i = 0; i < 9; ++i) mano.Actualiza(false, 1.0f);
    EXPECT_TRUE(mano.IsTerminada());
    mano.Libera();

    // A missing file: loaded all the same, with nothing to draw, and at its end.
    mano.Carga("DATA\\TUTORIAL\\NO_ESTA.ABI", nullptr);
    EXPECT_TRUE(mano.IsCargada());
    EXPECT_EQ(mano.GetImagen(), nullptr);
    EXPECT_TRUE(mano.IsTerminada());
    g_SistemaFicheros = &demo;
    std::filesystem::remove_all(carpeta);
}

TEST_F(TutorialTest, LaHojaNoSaleDeSuTextura)
{
    // A white screen copied into a texture with guard rows above and below it and a guard column
    // band on its right (the rows' pitch is 256): the texels set, and nothing outside.
    const struct {
        int32_t ancho, alto, lado;
    } casos[] = {
        {640, 480, 256},  // 213 x 240 in the middle
        {1024, 768, 256},  // 341 x 384: clipped to the texture
        {1280, 1024, 256},
        {640, 480, 128},  // a smaller texture keeps its own size
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.ancho) + " x " + std::to_string(c.alto) + " into " + std::to_string(c.lado));
        GESuperficieMemoria pantalla;
        ASSERT_EQ(pantalla.CreaOffscreen(c.ancho, c.alto, 16, 0xF800, 0x07E0, 0x001F), 0);
        GELienzo lienzo;
        lienzo.InicializaSuperficie(&pantalla);
        lienzo.RellenaRect(GERect{0, 0, c.ancho, c.alto}, 0xFFFF, 1);
        constexpr int32_t kGuarda = 4;
        // White in RGB565 reads 248, 252 and 248: six pixels' 4488 over 18.
        constexpr uint8_t kBlanco = 249;
        std::vector<uint8_t> memoria(size_t(GETextura::kPaso) * size_t(ManoTutorial::LADO_HOJA + 2 * kGuarda), 7);
        GETextura textura;
        textura.Inicializa(c.lado, c.lado, memoria.data() + kGuarda * GETextura::kPaso, nullptr);
        ManoTutorial::CopiaPantalla(pantalla, textura);
        const int32_t anchoHoja = c.ancho / 3, altoHoja = c.alto / 2;
        const int32_t x0 = std::max(0, (256 - anchoHoja) / 2), y0 = std::max(0, (256 - altoHoja) / 2);
        const int32_t x1 = std::min(c.lado, (256 - anchoHoja) / 2 + anchoHoja);
        const int32_t y1 = std::min(c.lado, (256 - altoHoja) / 2 + altoHoja);
        int32_t fuera = 0, blancos = 0;
        for (int32_t fila = 0; fila < ManoTutorial::LADO_HOJA + 2 * kGuarda; ++fila)
            for (int32_t x = 0; x < GETextura::kPaso; ++x) {
                const int32_t y = fila - kGuarda;
                const uint8_t t = memoria[size_t(fila) * GETextura::kPaso + size_t(x)];
                if (x >= x0 && x < x1 && y >= y0 && y < y1)
                    blancos += t == kBlanco ? 1 : 0;
                else
                    fuera += t != 7 ? 1 : 0;
            }
        EXPECT_EQ(fuera, 0);
        EXPECT_EQ(blancos, (x1 - x0) * (y1 - y0));
    }
}

}  // namespace
