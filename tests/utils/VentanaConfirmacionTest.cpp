#include <gtest/gtest.h>

#include <filesystem>

#include "comun/CarpetaDeLaPrueba.h"
#include "AyudasVentanas.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "data/SistemaFicheros.h"
#include "data/TablaTextos.h"
#include "formatos/EscritorGRL.h"
#include "utils/GestorVentanas.h"
#include "utils/V_VentanaConfirmacion.h"
#include "utils/V_VentanaMovil.h"

namespace {

using C = V_VentanaConfirmacion;

demo::ImagenGRL Rectangulo(const char* nombre, int32_t ancho, int32_t alto, uint8_t indice)
{
    demo::ImagenGRL imagen;
    imagen.nombre = nombre;
    imagen.ancho = ancho;
    imagen.alto = alto;
    imagen.indices.assign(static_cast<size_t>(ancho * alto), indice);
    return imagen;
}

// A menu of 640 x 480 with a button that asks before it acts, and the confirmation box, over a
// folder holding a confirmation library: background 300 x 120, Yes and No 80 x 20, OK 60 x 20.
class ConfirmacionFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        carpeta = CarpetaUnicaDeLaPrueba("brdl_ventanas_");
        std::filesystem::remove_all(carpeta);
        demo::PaletaGRL paleta{"PALETA", std::vector<uint8_t>(256 * 3, 200)};
        std::vector<demo::ImagenGRL> imagenes{Rectangulo("VEntanaPopUp", 300, 120, 1),
                                              Rectangulo("Yes1", 80, 20, 2),
                                              Rectangulo("Yes2", 80, 20, 3),
                                              Rectangulo("No1", 80, 20, 2),
                                              Rectangulo("No2", 80, 20, 3),
                                              Rectangulo("Ok1", 60, 20, 2),
                                              Rectangulo("Ok2", 60, 20, 3)};
        if (conLibreria) {
            ASSERT_TRUE(demo::EscribeGRL(carpeta / "DATA" / "MENUS" / "CONFIRMACION.GRL", imagenes, {paleta}));
        }
        std::filesystem::create_directories(carpeta);
        base = carpeta.string() + "/";
        sistema.Inicializa(base.c_str());
        sistemaAnterior = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;

        const char textos[] = "SALE \xbfSalir del juego?\n";
        tabla.CargaDeMemoria(textos, sizeof textos - 1);
        tablaAnterior = g_TablaTextos;
        g_TablaTextos = &tabla;

        superficie.CreaOffscreen(640, 480, 16, 0xF800, 0x07E0, 0x001F);
        lienzo.InicializaSuperficie(&superficie);
        servicios.fuente = &fuente;

        gestor.Crea();
        menu = NuevaVentana(0, "menu", {0, 0, 640, 480});
        boton = NuevaVentana(1, "salir", {10, 10, 50, 20});
        caja = new C;
        GERect sitio{0, 0, 0, 0};
        caja->Crea("confirmacion", &sitio);
        menu->AnadeHijo(caja);
        menu->AnadeHijo(boton);
        gestor.SetVentanaRaiz(menu);
        menu->alComando = [this](V_Ventana* emisor, int32_t comando, int32_t parametro) {
            respuestas.push_back(
                menu->PideConfirmacion(tipo, TablaTextos::Identificador("SALE"), emisor, comando, parametro));
        };
    }
    void TearDown() override
    {
        gestor.Libera();
        g_TablaTextos = tablaAnterior;
        g_SistemaFicheros = sistemaAnterior;
        sistema.Libera();
        std::filesystem::remove_all(carpeta);
    }

    // The button asks; the next frame opens the box.
    void Pregunta()
    {
        menu->Comando(boton, 1, 0);
        gestor.Actualiza();
        gestor.Pinta(lienzo);
    }
    void Clic(int32_t x, int32_t y)
    {
        gestor.ProcesaRaton(4, Raton(EVT_IZQUIERDO_PULSADO, x, y));
        gestor.ProcesaRaton(4, Raton(EVT_IZQUIERDO_SOLTADO, x, y));
    }

    bool conLibreria = true;
    int32_t tipo = C::TIPO_SI_NO;
    std::filesystem::path carpeta;
    std::string base;
    SistemaFicheros sistema;
    SistemaFicheros* sistemaAnterior = nullptr;
    TablaTextos tabla;
    TablaTextos* tablaAnterior = nullptr;
    GESuperficieMemoria superficie;
    GELienzo lienzo;
    ServiciosPrueba servicios;
    FuenteFija fuente;
    GestorVentanas gestor;
    VentanaEspia *menu = nullptr, *boton = nullptr;
    C* caja = nullptr;
    std::vector<int32_t> respuestas;
};

TEST_F(ConfirmacionFixture, SiRepiteElComandoYLaPreguntaDevuelveDos)
{
    EXPECT_FALSE(caja->ContienePunto(10, 10));  // created with no size: never hit
    Pregunta();
    EXPECT_EQ(respuestas, std::vector<int32_t>{1});
    ASSERT_TRUE(caja->IsAbierta());
    EXPECT_EQ(gestor.GetCaptura(), caja);
    EXPECT_EQ(gestor.GetFoco(), caja);
    EXPECT_EQ(caja->GetRect().ancho, 640);
    EXPECT_TRUE(caja->IsLibreriaCargada());

    // Layout: the box centred on the 640 x 480 design screen, the buttons 85 below its top.
    EXPECT_EQ(caja->GetCajaX(), 170);
    EXPECT_EQ(caja->GetCajaY(), 180);
    EXPECT_EQ(caja->GetSi().rect.x, 170 + 46);
    EXPECT_EQ(caja->GetNo().rect.x, 170 + 172);
    EXPECT_EQ(caja->GetOk().rect.x, 170 + 120);
    EXPECT_EQ(caja->GetSi().rect.y, 180 + 85);
    // The question text was drawn, centred in the box.
    ASSERT_FALSE(fuente.pintados.empty());
    EXPECT_EQ(fuente.pintados[0].texto, "\xbfSalir del juego?");
    EXPECT_EQ(fuente.pintados[0].y, 180 + 40);

    Clic(caja->GetSi().rect.x + 5, caja->GetSi().rect.y + 5);
    EXPECT_EQ(respuestas, (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(caja->IsAbierta());
    EXPECT_FALSE(menu->IsPreguntaPendiente());

    // The next frame collapses the box and gives the mouse and keys back.
    gestor.Pinta(lienzo);
    EXPECT_EQ(caja->GetRect().ancho, 0);
    EXPECT_EQ(gestor.GetCaptura(), nullptr);
    EXPECT_EQ(gestor.GetFoco(), nullptr);
    EXPECT_FALSE(servicios.capturado);
}

TEST_F(ConfirmacionFixture, SoltarFueraDelBotonNoContesta)
{
    Pregunta();
    const GERect si = caja->GetSi().rect;
    gestor.ProcesaRaton(4, Raton(EVT_IZQUIERDO_PULSADO, si.x + 1, si.y + 1));
    EXPECT_TRUE(caja->GetSi().pulsado);
    gestor.ProcesaRaton(4, Raton(EVT_RATON_MOVIDO, si.x - 30, si.y + 1));
    EXPECT_FALSE(caja->GetSi().pulsado);
    gestor.ProcesaRaton(4, Raton(EVT_IZQUIERDO_SOLTADO, si.x - 30, si.y + 1));
    EXPECT_EQ(respuestas, std::vector<int32_t>{1});
    EXPECT_TRUE(caja->IsAbierta());

    // Pressed again, moved off and back on before releasing: Yes.
    gestor.ProcesaRaton(4, Raton(EVT_IZQUIERDO_PULSADO, si.x + 1, si.y + 1));
    gestor.ProcesaRaton(4, Raton(EVT_RATON_MOVIDO, 600, 10));
    gestor.ProcesaRaton(4, Raton(EVT_RATON_MOVIDO, si.x + 2, si.y + 2));
    gestor.ProcesaRaton(4, Raton(EVT_IZQUIERDO_SOLTADO, si.x + 2, si.y + 2));
    EXPECT_EQ(respuestas, (std::vector<int32_t>{1, 2}));
}

TEST_F(ConfirmacionFixture, CodigosDeRespuesta)
{
    struct Caso {
        int32_t tipo;
        std::function<void(ConfirmacionFixture&)> accion;
        int32_t respuesta;
    } casos[] = {
        {C::TIPO_SI_NO, [](ConfirmacionFixture& f) { f.Clic(f.caja->GetNo().rect.x + 1, f.caja->GetNo().rect.y + 1); },
         1},
        {C::TIPO_SI_NO, [](ConfirmacionFixture& f) { f.gestor.ProcesaTecla(4, Tecla(EVT_TECLA_PULSADA, 13)); }, 3},
        {C::TIPO_SI_NO, [](ConfirmacionFixture& f) { f.gestor.ProcesaTecla(4, Tecla(EVT_TECLA_PULSADA, 27)); }, 1},
        {C::TIPO_SI_NO, [](ConfirmacionFixture& f) { f.gestor.ProcesaRaton(4, Raton(EVT_DERECHO_PULSADO, 1, 1)); }, 1},
        {C::TIPO_OK, [](ConfirmacionFixture& f) { f.Clic(f.caja->GetOk().rect.x + 1, f.caja->GetOk().rect.y + 1); }, 3},
        {C::TIPO_OK, [](ConfirmacionFixture& f) { f.gestor.EnviaMensaje(4, Tecla(EVT_DISPOSITIVO_PULSADA, 1)); }, 3},
        {C::TIPO_OK, [](ConfirmacionFixture& f) { f.gestor.EnviaMensaje(4, Tecla(EVT_DISPOSITIVO_PULSADA, 6)); }, 1},
        {C::TIPO_OK, [](ConfirmacionFixture& f) { f.gestor.EnviaMensaje(4, Tecla(EVT_DISPOSITIVO_PULSADA, 7)); }, 1},
        {C::TIPO_CUALQUIER_TECLA,
         [](ConfirmacionFixture& f) { f.gestor.ProcesaTecla(4, Tecla(EVT_TECLA_SOLTADA, 'K')); }, 'K'},
    };
    for (const Caso& caso : casos) {
        tipo = caso.tipo;
        respuestas.clear();
        Pregunta();
        ASSERT_TRUE(caja->IsAbierta());
        caso.accion(*this);
        EXPECT_EQ(respuestas, (std::vector<int32_t>{1, caso.respuesta})) << "tipo " << caso.tipo;
        gestor.Pinta(lienzo);
        EXPECT_EQ(gestor.GetFoco(), nullptr);
    }
}

TEST_F(ConfirmacionFixture, TeclasQueNoContestan)
{
    Pregunta();
    EXPECT_TRUE(gestor.ProcesaTecla(4, Tecla(EVT_TECLA_PULSADA, 37)));  // arrows are swallowed
    EXPECT_TRUE(gestor.ProcesaTecla(4, Tecla(EVT_TECLA_PULSADA, 13, MOD_SHIFT)));  // the focus takes it
    gestor.ProcesaTecla(4, Tecla(EVT_TECLA_SOLTADA, 'K'));  // not a kind-0 question
    gestor.ProcesaRaton(4, Raton(EVT_IZQUIERDO_PULSADO, 5, 5));
    gestor.ProcesaRaton(4, Raton(EVT_IZQUIERDO_SOLTADO, 5, 5));
    EXPECT_EQ(respuestas, std::vector<int32_t>{1});
    EXPECT_TRUE(caja->IsAbierta());
}

TEST_F(ConfirmacionFixture, UnaPreguntaDelAbueloNoAbreLaCaja)
{
    auto* submenu = NuevaVentana(2, "submenu", {0, 0, 640, 480});
    auto* otraCaja = new C;
    otraCaja->Crea(nullptr, nullptr);
    submenu->AnadeHijo(otraCaja);
    menu->AnadeHijo(submenu);
    menu->PideConfirmacion(1, TablaTextos::Identificador("SALE"), boton, 1, 0);
    gestor.Pinta(lienzo);
    EXPECT_TRUE(caja->IsAbierta());
    EXPECT_FALSE(otraCaja->IsAbierta());
}

TEST_F(ConfirmacionFixture, ElTextoSeCortaPorPalabras)
{
    // 8 pixels a character: less than 80 pixels holds 9 characters.
    EXPECT_EQ(C::CortaLinea(fuente, "uno dos tres", 80), 7);
    EXPECT_EQ(C::CortaLinea(fuente, "larguisimapalabra y mas", 80), 17);
    EXPECT_EQ(C::CortaLinea(fuente, "corto", 80), 5);
    EXPECT_EQ(C::CortaLinea(fuente, "", 80), 0);
}

class ConfirmacionSinLibreria : public ConfirmacionFixture {
protected:
    void SetUp() override
    {
        conLibreria = false;
        ConfirmacionFixture::SetUp();
    }
};

TEST_F(ConfirmacionSinLibreria, SinGraficosSeContestaConElTeclado)
{
    Pregunta();
    ASSERT_TRUE(caja->IsAbierta());
    EXPECT_TRUE(fuente.pintados.empty());
    gestor.ProcesaTecla(4, Tecla(EVT_TECLA_PULSADA, 13));
    EXPECT_EQ(respuestas, (std::vector<int32_t>{1, 3}));
}

TEST(V_VentanaMovil, SeArrastraYVuelveSiPierdeLaCaptura)
{
    ServiciosPrueba servicios;
    GestorVentanas gestor;
    gestor.Crea();
    auto* raiz = NuevaVentana(0, "raiz", {0, 0, 640, 480});
    auto* movil = new V_VentanaMovil;
    GERect r{100, 100, 50, 40};
    movil->Crea("movil", &r);
    raiz->AnadeHijo(movil);
    gestor.SetVentanaRaiz(raiz);
    gestor.SetMovido();

    gestor.ProcesaRaton(4, Raton(EVT_IZQUIERDO_PULSADO, 110, 120));
    EXPECT_EQ(movil->GetEstadoArrastre(), V_VentanaMovil::ESTADO_ARRASTRANDO);
    gestor.ProcesaRaton(4, Raton(EVT_RATON_MOVIDO, 210, 20));
    EXPECT_EQ(movil->GetRect().x, 200);
    EXPECT_EQ(movil->GetRect().y, 0);
    EXPECT_EQ(movil->GetRect().ancho, 50);
    gestor.ProcesaRaton(4, Raton(EVT_IZQUIERDO_SOLTADO, 210, 20));
    EXPECT_EQ(movil->GetEstadoArrastre(), 0);
    EXPECT_EQ(gestor.GetCaptura(), nullptr);
    EXPECT_EQ(movil->GetRect().x, 200);

    // Another window takes the capture in the middle of a drag: back to where it started.
    gestor.ProcesaRaton(4, Raton(EVT_IZQUIERDO_PULSADO, 210, 20));
    gestor.ProcesaRaton(4, Raton(EVT_RATON_MOVIDO, 400, 400));
    gestor.CapturaRaton(raiz);
    EXPECT_EQ(movil->GetRect().x, 200);
    EXPECT_EQ(movil->GetRect().y, 0);
    EXPECT_EQ(movil->GetEstadoArrastre(), 0);
}

}  // namespace
