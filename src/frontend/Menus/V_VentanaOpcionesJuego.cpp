#include "frontend/Menus/V_VentanaOpcionesJuego.h"

#include <new>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "data/Configuracion.h"
#include "data/TablaTextos.h"
#include "frontend/Menus/PantallaFrontal.h"
#include "frontend/Menus/PantallaOpciones.h"
#include "utils/V_Barra.h"
#include "utils/V_Boton.h"

namespace {

constexpr const char* kLibreria = "DATA\\MENUS\\gameoptions.GRL";
// Centred on its point.
constexpr uint32_t kModoCentrado = 17;
// How each slider is made: track, height, margin, thumb, label offset; its range's top.
struct Forma {
    int32_t largo, alto, margen, anchoPulgar, altoPulgar, etiqueta, maximo;
};
constexpr Forma kFormas[V_VentanaOpcionesJuego::NUM_BARRAS] = {{194, 30, 68, 18, 27, 15, 1},
                                                               {194, 30, 68, 18, 27, 15, 1},
                                                               {194, 30, 68, 18, 27, -8, 1},
                                                               {137, 30, 18, 18, 27, -9, 2}};
// Corners, front end and in-game (where only the two switches exist).
constexpr int32_t kSitios[2][V_VentanaOpcionesJuego::NUM_BARRAS][2] = {{{274, 393}, {274, 351}, {326, 274}, {375, 229}},
                                                                       {{342, 249}, {342, 209}, {0, 0}, {0, 0}}};
constexpr int32_t kPruebaX = 193, kPruebaY = 151;

}  // namespace

int32_t V_VentanaOpcionesJuego::Crea(PantallaOpciones* pantalla, int32_t tipo, const char* titulo, const GERect& r)
{
    for (V_Barra*& b : barras) b = nullptr;
    prueba = nullptr;
    opciones = nullptr;
    if (Inicializa(pantalla, tipo, titulo, r) != 0) {
        VaciaElementos();
        return 1;
    }
    opciones = pantalla;
    fuenteEtiquetas.SetFuente(pantalla ? pantalla->GetFuente(PantallaOpciones::FUENTE_12_COLOR) : nullptr);
    const bool conFrontal = tipo == DUENO_MENU_PRINCIPAL && pantalla;
    const auto CreaBarra = [&](int32_t i) {
        const Forma& f = kFormas[i];
        auto* barra = new (std::nothrow) V_Barra;
        if (!barra) return false;
        if (barra->Crea(f.largo, f.alto, f.margen, f.anchoPulgar, f.altoPulgar, f.etiqueta) != 0) {
            delete barra;
            return false;
        }
        barra->SetRango(0, f.maximo, 0);
        barras[i] = barra;
        AnadeHijo(barra);
        return true;
    };
    if (!CreaBarra(TOOLTIPS) || !CreaBarra(SONIDOS)) return 1;
    if (!conFrontal) return 0;
    if (!CreaBarra(ESCENARIOS)) return 1;
    const uint32_t escenarios[2] = {TablaTextos::Identificador("PBAJ"), TablaTextos::Identificador("PALT")};
    barras[ESCENARIOS]->SetTextos(escenarios, 2, &fuenteEtiquetas, COLOR_ETIQUETAS);
    auto* boton = new (std::nothrow) V_Boton;
    if (!boton) return 1;
    if (boton->Crea(false, false) != 0) {
        delete boton;
        return 1;
    }
    prueba = boton;
    AnadeHijo(boton);
    if (!CreaBarra(DETALLE)) return 1;
    const uint32_t niveles[3] = {Configuracion::GetNivelCalidad(0), Configuracion::GetNivelCalidad(1),
                                 Configuracion::GetNivelCalidad(2)};
    barras[DETALLE]->SetTextos(niveles, 3, &fuenteEtiquetas, COLOR_ETIQUETAS);
    return 0;
}

void V_VentanaOpcionesJuego::SetRect(const GERect& r)
{
    V_Ventana::SetRect(r);
    const int32_t fila = IsFrontal() ? 0 : 1;
    for (int32_t i = 0; i < NUM_BARRAS; ++i)
        if (barras[i]) barras[i]->SetPosicion(origen[0] + kSitios[fila][i][0], origen[1] + kSitios[fila][i][1]);
    if (prueba) prueba->SetPosicion(origen[0] + kPruebaX, origen[1] + kPruebaY);
}

void V_VentanaOpcionesJuego::Muestra()
{
    if (opciones) {
        opciones->CargaLibreria(kLibreria, IsFrontal() ? "gameoptions" : "gameoptionsingame");
        GEImagen* pulgar = opciones->GetGraficoLibreria("botonbarra");
        for (V_Barra* b : barras)
            if (b) b->SetImagenPulgar(pulgar);
        if (prueba) prueba->SetImagen(opciones->GetGraficoLibreria("check"));
        if (barras[DETALLE]) barras[DETALLE]->SetHabilitada(true);
    }
    SetRect(GetRectPantalla());
    if (g_Configuracion) {
        const Configuracion& c = *g_Configuracion;
        barras[TOOLTIPS]->SetValor(c.tooltip ? 0 : 1);
        barras[SONIDOS]->SetValor(c.pintarSonidos ? 0 : 1);
        if (barras[ESCENARIOS]) barras[ESCENARIOS]->SetValor(c.cargaDinamicaEscenarios3D != 0 ? 1 : 0);
        if (barras[DETALLE]) barras[DETALLE]->SetValor(c.nivel);
    }
    SetHijoActivo(nullptr);
}

void V_VentanaOpcionesJuego::Oculta()
{
    if (prueba) prueba->SetImagen(nullptr);
}

// The name of the detail level the measured class gives (class 1 level 0, 2 level 1, 3 level 2).
void V_VentanaOpcionesJuego::Pinta(GELienzo& lienzo)
{
    V_Ventana::Pinta(lienzo);
    PantallaFrontal* frontal = opciones ? opciones->GetFrontal() : nullptr;
    if (!IsFrontal() || !frontal || !g_TablaTextos) return;
    const int32_t clase = frontal->GetClaseMedida();
    if (clase < 1 || clase > 3) return;
    GEFuente* fuente = opciones->GetFuente(PantallaOpciones::FUENTE_12_COLOR);
    const char* texto = g_TablaTextos->GetTexto(Configuracion::GetNivelCalidad(clase - 1));
    if (fuente && texto) lienzo.PintaTexto(fuente, CLASE_X, CLASE_Y, 0, texto, kModoCentrado);
}

// The two display switches only mark the options changed; the scenario switch writes them.
void V_VentanaOpcionesJuego::Comando(V_Ventana* emisor, int32_t comando, int32_t)
{
    if (!emisor) return;
    if (emisor == prueba && comando == V_Boton::COMANDO_IZQUIERDO) {
        if (IsFrontal() && opciones && opciones->GetFrontal()) opciones->GetFrontal()->PidePruebaRendimiento();
        return;
    }
    if (comando != V_Barra::COMANDO_VALOR || !g_Configuracion) return;
    Configuracion& c = *g_Configuracion;
    if (emisor == barras[TOOLTIPS]) {
        c.tooltip = barras[TOOLTIPS]->GetValor() <= 0;
        c.MarcaCambiada();
    } else if (emisor == barras[SONIDOS]) {
        c.SetPintarSonidos(barras[SONIDOS]->GetValor() <= 0);
    } else if (emisor == barras[ESCENARIOS]) {
        c.cargaDinamicaEscenarios3D = barras[ESCENARIOS]->GetValor() != 0 ? 1 : 0;
        c.Graba();
    } else if (emisor == barras[DETALLE]) {
        c.SetNivelCalidad(barras[DETALLE]->GetValor());
    }
}

bool V_VentanaOpcionesJuego::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (!IsTeclaMenu(evento) || evento.param1 != TECLA_ESCAPE) return false;
    if (opciones) opciones->MuestraVentanaOpciones(PantallaOpciones::OPCIONES);
    return true;
}

void V_VentanaOpcionesJuego::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_DERECHO_PULSADO) {
        if (opciones) opciones->MuestraVentanaOpciones(PantallaOpciones::OPCIONES);
        return;
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}
