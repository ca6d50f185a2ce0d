#include <gtest/gtest.h>

#include "AyudasVentanas.h"
#include "data/TablaTextos.h"

namespace {

TEST(V_Ventana, HijosEnOrdenDeIdentificadorYElUltimoIgualGanaElPunto)
{
    V_Ventana raiz;
    GERect todo{0, 0, 100, 100};
    raiz.Crea(0, "raiz", &todo);
    auto* a = NuevaVentana(5, "a", {0, 0, 50, 50});
    auto* b = NuevaVentana(1, "b", {0, 0, 50, 50});
    auto* c = NuevaVentana(5, "c", {0, 0, 50, 50});
    auto* d = NuevaVentana(3, "d", {0, 0, 50, 50});
    auto* confirmacion = NuevaVentana(9999, "conf", {60, 60, 10, 10});
    raiz.AnadeHijo(confirmacion);
    for (V_Ventana* v : {static_cast<V_Ventana*>(a), static_cast<V_Ventana*>(b), static_cast<V_Ventana*>(c),
                         static_cast<V_Ventana*>(d)})
        raiz.AnadeHijo(v);

    std::vector<V_Ventana*> esperado{b, d, a, c, confirmacion};
    EXPECT_EQ(raiz.GetHijos(), esperado);
    EXPECT_EQ(raiz.BuscaHijoEnPunto(10, 10), c);
    EXPECT_EQ(raiz.BuscaHijoEnPunto(65, 65), confirmacion);
    // Right and bottom edges are outside.
    EXPECT_EQ(raiz.BuscaHijoEnPunto(50, 10), nullptr);
    EXPECT_EQ(raiz.BuscaHijoEnPunto(10, 50), nullptr);
    EXPECT_EQ(a->GetPadre(), &raiz);

    raiz.PonPrimero(confirmacion);
    EXPECT_EQ(raiz.GetHijos().front(), confirmacion);
}

TEST(V_Ventana, DestruyeBorraLosHijosYCreaEmpiezaDeNuevo)
{
    int destruidas = 0;
    V_Ventana raiz;
    raiz.Crea(0, "raiz", nullptr);
    for (int i = 0; i < 3; ++i) {
        auto* hijo = NuevaVentana(i, "h", {0, 0, 1, 1});
        hijo->destruidas = &destruidas;
        raiz.AnadeHijo(hijo);
    }
    raiz.Crea(7, nullptr, nullptr);
    EXPECT_EQ(destruidas, 3);
    EXPECT_TRUE(raiz.GetHijos().empty());
    EXPECT_EQ(raiz.GetNombre(), nullptr);
    EXPECT_EQ(raiz.GetId(), 7);
    EXPECT_EQ(raiz.GetTeclaRapida(), -1);
}

TEST(V_Ventana, RecortaYUneRectangulos)
{
    std::vector<GERect> trozos;
    ASSERT_TRUE(V_Ventana::RecortaRect({0, 0, 100, 100}, {20, 30, 10, 10}, trozos));
    ASSERT_EQ(trozos.size(), 4u);
    const GERect esperados[4] = {{0, 0, 20, 100}, {30, 0, 70, 100}, {20, 0, 10, 30}, {20, 40, 10, 60}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(trozos[i].x, esperados[i].x);
        EXPECT_EQ(trozos[i].y, esperados[i].y);
        EXPECT_EQ(trozos[i].ancho, esperados[i].ancho);
        EXPECT_EQ(trozos[i].alto, esperados[i].alto);
    }
    trozos.clear();
    EXPECT_FALSE(V_Ventana::RecortaRect({0, 0, 10, 10}, {10, 0, 5, 5}, trozos));
    EXPECT_TRUE(trozos.empty());

    GERect unido;
    ASSERT_TRUE(V_Ventana::UneRects({0, 0, 10, 5}, {10, 0, 7, 5}, unido));
    EXPECT_EQ(unido.ancho, 17);
    ASSERT_TRUE(V_Ventana::UneRects({0, 5, 10, 5}, {0, 0, 10, 5}, unido));
    EXPECT_EQ(unido.y, 0);
    EXPECT_EQ(unido.alto, 10);
    EXPECT_FALSE(V_Ventana::UneRects({0, 0, 10, 5}, {11, 0, 7, 5}, unido));
}

// A window that keeps a region and covers what lies below it.
class VentanaOpaca : public V_Ventana {
public:
    bool GetRectCubierta(GERect& r) override
    {
        r = rect;
        return true;
    }
    bool GetRectRegion(GERect& r) override
    {
        r = rect;
        return true;
    }
};

int32_t AreaRegion(const V_Ventana& v)
{
    int32_t area = 0;
    for (const GERect& r : v.GetRegion()) area += r.ancho * r.alto;
    return area;
}

TEST(V_Ventana, LaRegionEsLoQueNoCubrenLosHermanosPosteriores)
{
    V_Ventana raiz;
    raiz.Crea(0, nullptr, nullptr);
    auto* fondo = NuevaVentana<VentanaOpaca>(1, "fondo", {0, 0, 100, 100});
    auto* encima = NuevaVentana<VentanaOpaca>(2, "encima", {20, 30, 10, 10});
    raiz.AnadeHijo(fondo);
    EXPECT_EQ(AreaRegion(*fondo), 100 * 100);
    raiz.AnadeHijo(encima);
    EXPECT_EQ(AreaRegion(*fondo), 100 * 100 - 100);
    EXPECT_EQ(AreaRegion(*encima), 100);

    // Moving the covering window rebuilds the region below it.
    encima->SetRect({90, 90, 20, 20});
    EXPECT_EQ(AreaRegion(*fondo), 100 * 100 - 100);
    // Leaving gives the whole area back.
    raiz.QuitaHijo(encima);
    EXPECT_EQ(AreaRegion(*fondo), 100 * 100);
    delete encima;
}

TEST(V_Ventana, LaPreguntaSeGuardaSeContestaDesdeAbajoYSeLimpia)
{
    TablaTextos tabla;
    const char fuente[] = "PREG \xbfSeguro?\n";
    tabla.CargaDeMemoria(fuente, sizeof fuente - 1);
    TablaTextos* anterior = g_TablaTextos;
    g_TablaTextos = &tabla;

    V_Ventana menu;
    menu.Crea(0, "menu", nullptr);
    auto* boton = NuevaVentana(1, "boton", {0, 0, 10, 10});
    menu.AnadeHijo(boton);
    EXPECT_EQ(menu.PideConfirmacion(1, TablaTextos::Identificador("PREG"), boton, 1, 0), 1);
    PreguntaVentana* pregunta = boton->GetPregunta();
    ASSERT_NE(pregunta, nullptr);
    EXPECT_EQ(pregunta->propietario, &menu);
    EXPECT_STREQ(pregunta->texto, "\xbfSeguro?");

    boton->SetRespuesta(2);
    EXPECT_EQ(menu.PideConfirmacion(1, TablaTextos::Identificador("PREG"), boton, 1, 0), 2);
    EXPECT_FALSE(menu.IsPreguntaPendiente());
    EXPECT_EQ(boton->GetPregunta(), nullptr);
    EXPECT_EQ(menu.GetRespuesta(), 0);
    g_TablaTextos = anterior;
}

TEST(V_Ventana, LaTeclaRapidaSeBuscaEnProfundidad)
{
    std::vector<std::string> diario;
    V_Ventana raiz;
    raiz.Crea(0, nullptr, nullptr);
    auto* grupo = NuevaVentana(1, "grupo", {0, 0, 1, 1}, &diario);
    auto* nieto = NuevaVentana(0, "nieto", {0, 0, 1, 1}, &diario);
    auto* otro = NuevaVentana(2, "otro", {0, 0, 1, 1}, &diario);
    nieto->SetTeclaRapida('S');
    otro->SetTeclaRapida('S');
    grupo->AnadeHijo(nieto);
    raiz.AnadeHijo(grupo);
    raiz.AnadeHijo(otro);
    EXPECT_TRUE(raiz.BuscaTeclaRapida(4, 'S'));
    EXPECT_EQ(diario, std::vector<std::string>{"nieto: atajo"});
    EXPECT_FALSE(raiz.BuscaTeclaRapida(4, 'X'));
}

}  // namespace

namespace {

TEST(V_Ventana, UnaVentanaAnadidaAOtroPadreDejaElAnterior)
{
    V_Ventana a, b;
    a.Crea(0, "a", nullptr);
    b.Crea(0, "b", nullptr);
    auto* hijo = NuevaVentana(1, "hijo", {0, 0, 5, 5});
    a.AnadeHijo(hijo);
    a.AnadeHijo(hijo);  // twice: still one entry
    EXPECT_EQ(a.GetHijos().size(), 1u);
    b.AnadeHijo(hijo);
    EXPECT_TRUE(a.GetHijos().empty());
    EXPECT_EQ(hijo->GetPadre(), &b);
}

}  // namespace
