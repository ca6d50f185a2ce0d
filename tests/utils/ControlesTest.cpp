#include <gtest/gtest.h>

#include "AyudasVentanas.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "data/TablaTextos.h"
#include "utils/GestorVentanas.h"
#include "utils/V_Barra.h"
#include "utils/V_Boton.h"
#include "utils/V_BotonTexto.h"
#include "utils/V_Lista.h"

namespace {

// An image whose left half is transparent; it is never drawn.
class ImagenMitad : public GEImagen {
public:
    ImagenMitad(int32_t w, int32_t h)
    {
        ancho = w;
        alto = h;
    }
    ~ImagenMitad() override { ancho = 0; }
    bool IsTransparente(int32_t x, int32_t fila) const override { return IsFuera(x, fila) || x < ancho / 2; }
    GEBlitter SeleccionaBlitter(uint32_t, bool, bool) const override { return nullptr; }
};

// A parent that records the commands of its controls, in a manager.
class ControlesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        gestor.Crea();
        padre = NuevaVentana(0, "padre", {0, 0, 640, 480});
        gestor.SetVentanaRaiz(padre);
        gestor.SetMovido();
    }
    std::vector<int32_t> Comandos() const
    {
        std::vector<int32_t> codigos;
        for (const auto& c : padre->comandos) codigos.push_back(c.comando);
        return codigos;
    }
    void Envia(int32_t tipo, int32_t x, int32_t y) { gestor.ProcesaRaton(4, Raton(tipo, x, y)); }

    ServiciosPrueba servicios;
    FuenteFija fuente;
    GestorVentanas gestor;
    VentanaEspia* padre = nullptr;
};

// A 4 x 4 picture of colour index 1, through a palette it is given.
struct ImagenIndice1 : GEImagenBitmap {
    explicit ImagenIndice1(GEPaleta* p)
    {
        Crea(4, 4, 8);
        for (int32_t f = 0; f < 4; ++f)
            for (int32_t c = 0; c < 4; ++c) GetDatos()[GetTablaFilas()[f] + uint32_t(c)] = 1;
        paleta = p;
    }
    ~ImagenIndice1() override { paleta = nullptr; }
};

TEST_F(ControlesFixture, ElBotonDeImagenPintaSusTonosSinCambiarLaPaletaQueComparteConOtrasImagenes)
{
    // Two pictures over one palette of a single level, converted for the display as the
    // libraries' palettes are.
    GEPaleta paleta;
    ASSERT_EQ(paleta.Crea(4, 1), 0);
    const uint8_t rgb[12] = {0, 0, 0, 100, 120, 160, 0, 0, 0, 0, 0, 0};
    std::copy(std::begin(rgb), std::end(rgb), paleta.GetRGB());
    paleta.ActualizaNivel(0);
    const uint16_t color = paleta.GetNivel(0)[1];
    ASSERT_EQ(color, g_FormatoRGB565.Empaqueta(100, 120, 160));
    ImagenIndice1 delBoton(&paleta), otra(&paleta);

    auto* boton = new V_Boton;
    boton->Crea(true, false);
    boton->SetImagen(&delBoton);
    boton->SetPosicion(0, 0);
    padre->AnadeHijo(boton);
    EXPECT_EQ(paleta.GetNumNiveles(), 1) << "the shared palette keeps its levels";
    EXPECT_EQ(paleta.GetNivel(0)[1], color);

    GESuperficieMemoria superficie;
    ASSERT_EQ(superficie.CreaOffscreen(8, 8, 16, 0xF800, 0x07E0, 0x001F), 0);
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&superficie);
    auto pixel = [&](int32_t x, int32_t y) {
        GEVistaSuperficie* vista = nullptr;
        superficie.Bloquea(vista);
        const uint16_t p = reinterpret_cast<const uint16_t*>(vista->pixeles + int64_t(y) * vista->pitch)[x];
        superficie.Desbloquea(vista);
        return p;
    };
    // The button shows the picture's colours, and a shade 1.4 times brighter under the mouse.
    boton->Pinta(lienzo);
    EXPECT_EQ(pixel(1, 1), color);
    boton->EntraRaton();
    boton->Pinta(lienzo);
    EXPECT_EQ(pixel(1, 1), g_FormatoRGB565.Empaqueta(140, 168, 224));
    // The other picture is drawn in its own colours, as before.
    lienzo.PintaImagen(4, 4, &otra, 0, nullptr, 1, 32);
    EXPECT_EQ(pixel(5, 5), color);
    EXPECT_EQ(paleta.GetNumNiveles(), 1);
    EXPECT_EQ(paleta.GetNivel(0)[1], color);
}

TEST_F(ControlesFixture, ElBotonDeImagenAvisaUnoYDosYNoSeTocaPorSusPixelesTransparentes)
{
    ImagenMitad imagen(40, 20);
    auto* boton = new V_Boton;
    boton->Crea(true, false);
    boton->SetImagen(&imagen);
    boton->SetPosicion(100, 100);
    padre->AnadeHijo(boton);
    EXPECT_EQ(boton->GetRect().ancho, 40);

    Envia(EVT_IZQUIERDO_PULSADO, 130, 110);
    Envia(EVT_IZQUIERDO_DOBLE, 130, 110);
    Envia(EVT_DERECHO_PULSADO, 130, 110);
    Envia(EVT_DERECHO_DOBLE, 130, 110);
    Envia(EVT_IZQUIERDO_PULSADO, 105, 110);  // a transparent pixel
    boton->Ejecuta();
    boton->PulsaTecla(4);
    EXPECT_EQ(Comandos(), (std::vector<int32_t>{1, 1, 2, 2, 1, 1}));
    EXPECT_EQ(padre->comandos.front().emisor, boton);
    EXPECT_EQ(padre->comandos.front().parametro, 0);

    // With the rectangular hit the whole rectangle answers.
    boton->Crea(true, true);
    boton->SetImagen(&imagen);
    boton->SetPosicionCentrada(120, 110);
    EXPECT_EQ(boton->GetRect().x, 100);
    EXPECT_TRUE(boton->ContienePunto(105, 110));
    // Keyboard selection looks like hover.
    EXPECT_TRUE(boton->Activa());
    EXPECT_TRUE(boton->IsRaton());
    EXPECT_FALSE(boton->Desactiva());
    EXPECT_FALSE(boton->IsRaton());
}

TEST_F(ControlesFixture, ElAtajoDelBotonDeTextoEsLaLetraTrasElAmpersand)
{
    struct Caso {
        const char* texto;
        int32_t atajo, esperado;
    } casos[] = {{"&Salir", -1, 'S'}, {"Sin atajo", -1, -1}, {"Gu&ardar", 'X', 'X'}, {"A&&B", -1, '&'}};
    for (const Caso& caso : casos) {
        V_BotonTexto boton;
        boton.Crea(&fuente, 1, 2, caso.texto, caso.atajo, nullptr);
        EXPECT_EQ(boton.GetTeclaRapida(), caso.esperado) << caso.texto;
    }
}

TEST_F(ControlesFixture, BotonDeTextoYMarcaAvisanSoloHabilitados)
{
    GERect r{10, 10, 80, 12};
    auto* texto = new V_BotonTexto;
    texto->Crea(&fuente, 1, 2, "&Vale", -1, &r);
    padre->AnadeHijo(texto);
    Envia(EVT_IZQUIERDO_PULSADO, 20, 15);
    Envia(EVT_DERECHO_PULSADO, 20, 15);
    Envia(EVT_IZQUIERDO_DOBLE, 20, 15);  // not a text-button command
    texto->SetHabilitado(false);
    Envia(EVT_IZQUIERDO_PULSADO, 20, 15);
    texto->Ejecuta();
    EXPECT_EQ(Comandos(), (std::vector<int32_t>{1, 2, 1}));
    EXPECT_EQ(texto->GetAncho(), 5 * FuenteFija::ANCHO);

    padre->comandos.clear();
    GERect rm{10, 40, 80, 20};
    auto* marca = new V_BotonMarca;
    marca->Crea(&fuente, 1, 2, "Sonido", false, -1, &rm);
    padre->AnadeHijo(marca);
    EXPECT_EQ(marca->GetAncho(), 6 * FuenteFija::ANCHO + V_BotonMarca::ANCHO_MARCA);
    Envia(EVT_IZQUIERDO_PULSADO, 20, 45);
    EXPECT_TRUE(marca->IsMarcado());
    Envia(EVT_DERECHO_PULSADO, 20, 45);
    EXPECT_FALSE(marca->IsMarcado());
    marca->SetHabilitado(false);
    Envia(EVT_IZQUIERDO_PULSADO, 20, 45);
    EXPECT_FALSE(marca->IsMarcado());
    EXPECT_EQ(Comandos(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(padre->comandos.back().emisor, marca);
}

// A slider of 120 pixels, margin 0, thumb 20 x 10: the track starts at 10 and is 100 long.
V_Barra* NuevaBarra(VentanaEspia* padre, int32_t minimo, int32_t maximo, int32_t valor)
{
    auto* barra = new V_Barra;
    barra->Crea(120, 20, 0, 20, 10, 0);
    barra->SetPosicion(100, 200);
    barra->SetRango(minimo, maximo, valor);
    padre->AnadeHijo(barra);
    return barra;
}

TEST_F(ControlesFixture, ElPulgarSeColocaPorElPorcentajeDelValor)
{
    V_Barra* barra = NuevaBarra(padre, 0, 3, 1);
    EXPECT_EQ(barra->GetInicioPista(), 10);
    EXPECT_EQ(barra->GetLargoPista(), 100);
    EXPECT_EQ(barra->GetPulgar().x + barra->GetPulgar().ancho / 2, 43);
    EXPECT_EQ(barra->GetPulgar().y, 5);
    TablaTextos tabla;
    const char textos[] = "BAJO Bajo\nMEDI Medio\nALTO Alto\n";
    tabla.CargaDeMemoria(textos, sizeof textos - 1);
    TablaTextos* anterior = g_TablaTextos;
    g_TablaTextos = &tabla;
    const uint32_t ids[3] = {TablaTextos::Identificador("BAJO"), TablaTextos::Identificador("MEDI"),
                             TablaTextos::Identificador("ALTO")};
    barra->SetTextos(ids, 3, &fuente, 0xFFFF);
    g_TablaTextos = anterior;
    EXPECT_STREQ(barra->GetEtiqueta(), "Medio");
    barra->SetValor(9);
    EXPECT_EQ(barra->GetValor(), 3);
    EXPECT_EQ(barra->GetEtiqueta(), nullptr);  // no label for the value 3
    barra->SetValor(-4);
    EXPECT_EQ(barra->GetValor(), 0);
    EXPECT_TRUE(padre->comandos.empty());
}

TEST_F(ControlesFixture, UnClicJuntoAlPulgarMueveUnQuintoDelRango)
{
    struct Caso {
        int32_t maximo, valor, x, esperado;
        size_t comandos;
    } casos[] = {
        {10, 5, 101, 3, 1},  // left of the thumb: down by 2
        {3, 2, 101, 1, 1},  // a fifth of 3 is less than 1: by 1
        {10, 5, 215, 7, 1},  // right of the thumb: up by 2
        {10, 10, 101, 8, 1}, {10, 9, 101 + 99, 9, 0},  // level with the thumb, outside it across the track: nothing
    };
    for (const Caso& caso : casos) {
        padre->Crea(0, "padre", nullptr);
        GERect todo{0, 0, 640, 480};
        padre->SetRect(todo);
        padre->comandos.clear();
        V_Barra* barra = NuevaBarra(padre, 0, caso.maximo, caso.valor);
        const int32_t y = caso.comandos ? 210 : 201;
        Envia(EVT_IZQUIERDO_PULSADO, caso.x, y);
        EXPECT_EQ(barra->GetValor(), caso.esperado) << caso.maximo << " " << caso.valor;
        EXPECT_EQ(padre->comandos.size(), caso.comandos);
        if (caso.comandos) {
            EXPECT_EQ(padre->comandos[0].comando, V_Barra::COMANDO_VALOR);
        }
        EXPECT_FALSE(barra->IsArrastrando());
    }
}

TEST_F(ControlesFixture, ArrastrarElPulgarCapturaElRatonYSeQuedaEnElRango)
{
    V_Barra* barra = NuevaBarra(padre, 0, 10, 5);
    const GERect p = barra->GetPulgar();
    Envia(EVT_IZQUIERDO_PULSADO, 100 + p.x + 2, 200 + p.y + 2);
    EXPECT_TRUE(barra->IsArrastrando());
    EXPECT_EQ(gestor.GetCaptura(), barra);
    EXPECT_TRUE(padre->comandos.empty());

    Envia(EVT_RATON_MOVIDO, 100 + 10 + 74, 300);  // 7.4 of the range
    EXPECT_EQ(barra->GetValor(), 7);
    Envia(EVT_RATON_MOVIDO, 100 + 10 + 76, 300);  // 7.6 rounds up
    EXPECT_EQ(barra->GetValor(), 8);
    Envia(EVT_RATON_MOVIDO, 900, 300);
    EXPECT_EQ(barra->GetValor(), 10);
    Envia(EVT_RATON_MOVIDO, -500, 300);
    EXPECT_EQ(barra->GetValor(), 0);
    Envia(EVT_IZQUIERDO_SOLTADO, -500, 300);
    EXPECT_FALSE(barra->IsArrastrando());
    EXPECT_EQ(gestor.GetCaptura(), nullptr);
    Envia(EVT_DERECHO_PULSADO, 150, 205);
    EXPECT_EQ(Comandos(), (std::vector<int32_t>{5, 5, 5, 5, 5, 6}));

    // A disabled slider ignores the mouse.
    padre->comandos.clear();
    barra->SetHabilitada(false);
    Envia(EVT_DERECHO_PULSADO, 150, 205);
    EXPECT_TRUE(padre->comandos.empty());
}

// The bar handles the mouse first; the base routing to what lies under the pointer follows,
// also while the bar is disabled. When its own command makes the parent delete it, nothing of it
// is touched after.
TEST_F(ControlesFixture, LaBarraRuteaElRatonDespuesDeSuPropioManejo)
{
    std::vector<std::string> diario;
    V_Barra* barra = NuevaBarra(padre, 0, 10, 5);
    barra->AnadeHijo(NuevaVentana<VentanaEspia>(1, "hijo", {100, 200, 8, 20}, &diario));
    padre->alComando = [&](V_Ventana*, int32_t comando, int32_t) {
        diario.push_back("comando " + std::to_string(comando));
    };
    Envia(EVT_DERECHO_PULSADO, 104, 210);
    Envia(EVT_IZQUIERDO_PULSADO, 104, 210);  // left of the thumb: down by 2
    EXPECT_EQ(diario, (std::vector<std::string>{"comando 6", "hijo: entra",
                                                "hijo: raton " + std::to_string(EVT_DERECHO_PULSADO), "comando 5",
                                                "hijo: raton " + std::to_string(EVT_IZQUIERDO_PULSADO)}));
    diario.clear();
    barra->SetHabilitada(false);
    Envia(EVT_DERECHO_PULSADO, 104, 210);
    EXPECT_EQ(diario, (std::vector<std::string>{"hijo: raton " + std::to_string(EVT_DERECHO_PULSADO)}));

    // The parent deletes the bar on its command (the sanitizers watch the rest of the call).
    barra->SetHabilitada(true);
    int destruidas = 0;
    static_cast<VentanaEspia*>(barra->GetHijos()[0])->destruidas = &destruidas;
    padre->alComando = [&](V_Ventana* emisor, int32_t, int32_t) {
        padre->QuitaHijo(emisor);
        delete emisor;
    };
    Envia(EVT_DERECHO_PULSADO, 104, 210);
    EXPECT_EQ(destruidas, 1);
    EXPECT_TRUE(padre->GetHijos().empty());
}

TEST_F(ControlesFixture, LaBarraVerticalUsaElEjeYConSusCodigos)
{
    auto* barra = new V_BarraB;
    barra->Crea(16, 120, 0, 10, 20);
    barra->SetPosicion(300, 100);
    barra->SetRango(0, 10, 0);
    padre->AnadeHijo(barra);
    EXPECT_EQ(barra->GetRect().alto, 120);
    EXPECT_EQ(barra->GetPulgar().y, 0);
    Envia(EVT_IZQUIERDO_PULSADO, 305, 210);
    EXPECT_EQ(barra->GetValor(), 2);
    Envia(EVT_DERECHO_PULSADO, 305, 210);
    EXPECT_EQ(Comandos(), (std::vector<int32_t>{7, 8}));
}

// Ten text items in a list of 3 rows of 12 pixels.
V_Lista* NuevaLista(VentanaEspia* padre, FuenteFija* fuente)
{
    auto* lista = new V_Lista;
    GERect r{10, 100, 200, 36};
    lista->Crea(12, &r);
    lista->SetRect(r);
    for (int i = 0; i < 10; ++i) {
        auto* e = new V_ElementoTexto;
        e->Crea(fuente, ("Elemento " + std::to_string(i)).c_str(), 12);
        lista->AnadeElemento(e);
    }
    padre->AnadeHijo(lista);
    return lista;
}

TEST_F(ControlesFixture, LaListaSeleccionaPorFilaYAvisaTresYCuatro)
{
    V_Lista* lista = NuevaLista(padre, &fuente);
    EXPECT_EQ(lista->GetFilasVisibles(), 3);
    EXPECT_EQ(lista->GetIndiceSeleccionado(), 0);
    lista->Selecciona(7);
    EXPECT_EQ(lista->GetPrimeroVisible(), 5);

    // The top row shows item 5; only the lower part of a row (the text's height) accepts clicks.
    Envia(EVT_IZQUIERDO_PULSADO, 20, 100 + 5);
    EXPECT_EQ(lista->GetIndiceSeleccionado(), 5);
    Envia(EVT_IZQUIERDO_PULSADO, 20, 100 + 12 + 1);
    EXPECT_EQ(lista->GetIndiceSeleccionado(), 5);
    Envia(EVT_IZQUIERDO_DOBLE, 20, 100 + 24 + 5);
    EXPECT_EQ(lista->GetIndiceSeleccionado(), 7);
    Envia(EVT_DERECHO_PULSADO, 20, 120);
    EXPECT_EQ(Comandos(), (std::vector<int32_t>{3, 4}));
    EXPECT_TRUE(padre->comandos.empty() == false && padre->comandos[0].emisor == lista);
}

TEST_F(ControlesFixture, PaginasDeLaLista)
{
    V_Lista* lista = NuevaLista(padre, &fuente);
    lista->PaginaAbajo();
    EXPECT_EQ(lista->GetPrimeroVisible(), 3);
    EXPECT_EQ(lista->GetIndiceSeleccionado(), 3);
    lista->PaginaAbajo();
    lista->PaginaAbajo();
    EXPECT_EQ(lista->GetPrimeroVisible(), 7);
    lista->PaginaArriba();
    EXPECT_EQ(lista->GetIndiceSeleccionado(), 4);
    lista->SeleccionaFinPagina();
    EXPECT_EQ(lista->GetIndiceSeleccionado(), 6);
    lista->VaAlFinal();
    EXPECT_EQ(lista->GetIndiceSeleccionado(), 7);
    lista->SeleccionaUltimo();
    EXPECT_EQ(lista->GetIndiceSeleccionado(), 9);
    lista->BorraSeleccionado();
    EXPECT_EQ(lista->GetCuenta(), 9);
    EXPECT_EQ(lista->GetIndiceSeleccionado(), 8);
    lista->Vacia(false);
    EXPECT_EQ(lista->GetCuenta(), 0);
    EXPECT_EQ(lista->GetIndiceSeleccionado(), -1);
}

TEST_F(ControlesFixture, MientrasSeEditaLaListaNoHaceNadaYEnterGuardaElTexto)
{
    V_Lista* lista = NuevaLista(padre, &fuente);
    lista->Selecciona(1);
    lista->EditaSeleccionado(true, false);
    ASSERT_NE(lista->GetEditado(), nullptr);
    Envia(EVT_IZQUIERDO_DOBLE, 20, 100 + 24 + 5);
    Envia(EVT_DERECHO_PULSADO, 20, 105);
    lista->Selecciona(4);
    lista->PaginaAbajo();
    lista->Vacia(false);
    EXPECT_TRUE(padre->comandos.empty());
    EXPECT_EQ(lista->GetIndiceSeleccionado(), 1);
    EXPECT_EQ(lista->GetCuenta(), 10);

    for (char c : std::string("Nuevo")) lista->ProcesaTeclaEdicion(Tecla(EVT_CARACTER, c));
    EXPECT_EQ(lista->ProcesaTeclaEdicion(Tecla(EVT_TECLA_PULSADA, 13)), 1);
    lista->EditaSeleccionado(false, false);
    EXPECT_EQ(lista->GetEditado(), nullptr);
    EXPECT_STREQ(lista->GetSeleccionado()->GetTexto(), "Nuevo");
    EXPECT_EQ(lista->ProcesaTeclaEdicion(Tecla(EVT_TECLA_PULSADA, 13)), 2);

    lista->EditaSeleccionado(true, false);
    lista->Vacia(true);
    EXPECT_EQ(lista->GetCuenta(), 0);
    EXPECT_EQ(lista->GetEditado(), nullptr);
}

}  // namespace
