#include "frontend/Menus/V_VentanaOpciones.h"

#include <algorithm>
#include <new>

#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "data/Configuracion.h"
#include "data/TablaTextos.h"
#include "frontend/Menus/PantallaFrontal.h"
#include "frontend/Menus/PantallaOpciones.h"
#include "utils/V_Barra.h"
#include "utils/V_Boton.h"
#include "utils/V_BotonTexto.h"

namespace {

constexpr uint32_t kModoSolido = 1;
constexpr const char* kLibreriaOpciones = "DATA\\MENUS\\OPTIONS.GRL";
constexpr const char* kLibreriaVideo = "DATA\\MENUS\\VIDEOOPTS.GRL";
constexpr const char* kImagenes[V_VentanaOpciones::NUM_BOTONES] = {"video", "CONTROLS", "SOUNDO", "GAMEO"};
constexpr const char* kIdsModo[V_VentanaOpciones::NUM_MODOS] = {"R640", "R800", "R024"};
constexpr const char* kEtiquetasModo[] = {"R640", "R800", "R024", "R280"};
constexpr const char* kEtiquetasDetalle[] = {"DET0", "DET1", "DET2", "DET3"};
// Where the mode's name is centred: a box of 217 x 22 from (211, 145) upwards.
constexpr int32_t kNombreX = 211, kNombreY = 145, kNombreAncho = 217, kNombreAlto = 22;
// The buttons' corners, front end and in-game; the in-game window has no controls button.
constexpr int32_t kBotonX = 118;
constexpr int32_t kBotonY[2][V_VentanaOpciones::NUM_BOTONES] = {{0, 190, 248, 308}, {0, 0, 182, 242}};

bool Dentro(const GERect& r, int32_t x, int32_t y)
{
    return x >= r.x && x < r.x + r.ancho && y >= r.y && y < r.y + r.alto;
}

const char* Texto(const char* id) { return g_TablaTextos ? g_TablaTextos->GetTextoNombre(id) : nullptr; }

bool IsAtras(const EventoInput& evento)
{
    return (V_VentanaMenu::IsTeclaMenu(evento) && evento.param1 == V_VentanaMenu::TECLA_ESCAPE);
}

}  // namespace

// ---- The options window ----

int32_t V_VentanaOpciones::Crea(PantallaOpciones* pantalla, int32_t tipo, const char* titulo, const GERect& r)
{
    for (V_Boton*& b : botones) b = nullptr;
    opciones = nullptr;
    indiceModo = 0;
    if (Inicializa(pantalla, tipo, titulo, r) != 0) {
        VaciaElementos();
        return 1;
    }
    opciones = pantalla;
    for (int32_t i = 0; i < NUM_BOTONES; ++i) {
        if (i == CONTROLES && (tipo != DUENO_MENU_PRINCIPAL || !pantalla)) continue;
        auto* boton = new (std::nothrow) V_Boton;
        if (!boton) return 1;
        if (boton->Crea(false, false) != 0) {
            delete boton;
            return 1;
        }
        botones[i] = boton;
        AnadeHijo(boton);
    }
    for (int32_t i = CONTROLES; i < NUM_BOTONES; ++i) AnadeElemento(botones[i]);
    return 0;
}

const char* V_VentanaOpciones::GetIdModo(int32_t indice)
{
    return indice >= 0 && indice < NUM_MODOS ? kIdsModo[indice] : nullptr;
}

void V_VentanaOpciones::SetRect(const GERect& r)
{
    V_Ventana::SetRect(r);
    const int32_t fila = tipoDueno == DUENO_MENU_PRINCIPAL ? 0 : 1;
    for (int32_t i = CONTROLES; i < NUM_BOTONES; ++i)
        if (botones[i]) botones[i]->SetPosicion(origen[0] + kBotonX, origen[1] + kBotonY[fila][i]);
}

void V_VentanaOpciones::Muestra()
{
    if (opciones) {
        opciones->CargaLibreria(kLibreriaOpciones, tipoDueno == DUENO_MENU_PRINCIPAL ? "OPTIONS" : "OPTIONSINGAME");
        for (int32_t i = 0; i < NUM_BOTONES; ++i)
            if (botones[i]) botones[i]->SetImagen(opciones->GetGraficoLibreria(kImagenes[i]));
    }
    indiceModo = g_Configuracion ? g_Configuracion->modoVideo : 0;
    SetRect(GetRectPantalla());
}

// The mode's name, centred in its box: the horizontal half added, the vertical one taken away.
void V_VentanaOpciones::Pinta(GELienzo& lienzo)
{
    V_Ventana::Pinta(lienzo);
    const char* id = GetIdModo(indiceModo);
    GEFuente* fuente = opciones ? opciones->GetFuente(PantallaOpciones::FUENTE_12_COLOR) : nullptr;
    const char* texto = id ? Texto(id) : nullptr;
    if (!fuente || !texto || !*texto) return;
    const int32_t x = origen[0] + kNombreX + std::max(0, (kNombreAncho - fuente->GetAnchoTexto(texto)) / 2);
    const int32_t y = origen[1] + kNombreY - std::max(0, (kNombreAlto - fuente->GetAltoTexto(texto)) / 2);
    lienzo.PintaTexto(fuente, x, y, 0, texto, kModoSolido);
}

void V_VentanaOpciones::CambiaModo(bool derecha)
{
    int32_t nuevo;
    if (derecha)
        nuevo = indiceModo == 0 ? 1 : 2;
    else
        nuevo = indiceModo == 2 ? 1 : 0;
    if (nuevo == indiceModo) return;
    indiceModo = nuevo;
    if (g_Configuracion) g_Configuracion->SetModoVideo(indiceModo);
    if (opciones)
        opciones->CambiaModoVideo(Configuracion::GetAnchoModo(indiceModo), Configuracion::GetAltoModo(indiceModo));
    if (g_Configuracion) g_Configuracion->SetModoVideo(indiceModo);
}

void V_VentanaOpciones::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_IZQUIERDO_PULSADO || evento.tipo == EVT_IZQUIERDO_DOBLE) {
        const int32_t x = evento.param1 - origen[0], y = evento.param2 - origen[1];
        if (Dentro(FLECHA_IZQUIERDA, x, y)) CambiaModo(false);
        if (Dentro(FLECHA_DERECHA, x, y)) CambiaModo(true);
    }
    if (evento.tipo == EVT_DERECHO_PULSADO && opciones) {
        opciones->MuestraVentanaOpciones(PantallaOpciones::OPCIONES_ENTRADA);
        return;
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}

void V_VentanaOpciones::Comando(V_Ventana* emisor, int32_t comando, int32_t)
{
    if (comando != V_Boton::COMANDO_IZQUIERDO || !opciones || !emisor) return;
    if (emisor == botones[VIDEO]) opciones->MuestraVentanaOpciones(PantallaOpciones::OPCIONES_VIDEO);
    if (emisor == botones[CONTROLES] && tipoDueno == DUENO_MENU_PRINCIPAL && opciones->GetFrontal())
        opciones->GetFrontal()->MuestraVentana(PantallaFrontal::VENTANA_TECLADO);
    if (emisor == botones[SONIDO]) opciones->MuestraVentanaOpciones(PantallaOpciones::OPCIONES_SONIDO);
    if (emisor == botones[JUEGO]) opciones->MuestraVentanaOpciones(PantallaOpciones::OPCIONES_JUEGO);
}

bool V_VentanaOpciones::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (!IsTeclaMenu(evento)) return false;
    switch (evento.param1) {
    case TECLA_ENTER: PulsaElemento(); return true;
    case TECLA_ESCAPE:
        if (opciones) opciones->MuestraVentanaOpciones(PantallaOpciones::OPCIONES_ENTRADA);
        return true;
    case TECLA_ARRIBA:
    case TECLA_ABAJO: MueveFoco(evento.param1); return true;
    default: return false;
    }
}

// ---- The video options window ----

int32_t V_VentanaOpcionesVideo::Crea(PantallaOpciones* pantalla, int32_t tipo, const char* titulo, const GERect& r)
{
    modo = detalle = nullptr;
    aceptar = nullptr;
    opciones = nullptr;
    if (Inicializa(pantalla, tipo, titulo, r) != 0) {
        VaciaElementos();
        return 1;
    }
    opciones = pantalla;
    fuenteEtiquetas.SetFuente(pantalla ? pantalla->GetFuente(PantallaOpciones::FUENTE_14) : nullptr);
    fuenteAceptar.SetFuente(pantalla ? pantalla->GetFuente(PantallaOpciones::FUENTE_26) : nullptr);
    V_Barra** barras[2] = {&modo, &detalle};
    const char* const* etiquetas[2] = {kEtiquetasModo, kEtiquetasDetalle};
    const int32_t iniciales[2] = {0, 4};
    for (int32_t i = 0; i < 2; ++i) {
        auto* barra = new (std::nothrow) V_Barra;
        if (!barra) return 1;
        if (barra->Crea(226, 19, 6, 48, 18, 15) != 0) {
            delete barra;
            return 1;
        }
        barra->SetRango(0, 3, iniciales[i]);
        uint32_t ids[4];
        for (int32_t j = 0; j < 4; ++j) ids[j] = TablaTextos::Identificador(etiquetas[i][j]);
        barra->SetTextos(ids, 4, &fuenteEtiquetas, COLOR_ETIQUETAS);
        *barras[i] = barra;
        AnadeHijo(barra);
    }
    auto* boton = new (std::nothrow) V_BotonTexto;
    if (!boton) return 1;
    const GERect sitio{0, 0, 10, 10};
    const char* texto = Texto("MVOK");
    if (boton->Crea(&fuenteAceptar, GetColorTexto(), GetColorResaltado(), texto ? texto : "", -1, &sitio) != 0) {
        delete boton;
        return 1;
    }
    aceptar = boton;
    AnadeHijo(boton);
    return 0;
}

void V_VentanaOpcionesVideo::SetRect(const GERect& r)
{
    V_Ventana::SetRect(r);
    if (modo) modo->SetPosicion(origen[0] + MODO_X, origen[1] + MODO_Y);
    if (detalle) detalle->SetPosicion(origen[0] + DETALLE_X, origen[1] + DETALLE_Y);
    if (aceptar) aceptar->SetPosicionCentrada(origen[0] + ACEPTAR_X, origen[1] + ACEPTAR_Y);
}

void V_VentanaOpcionesVideo::Muestra()
{
    SetRect(GetRectPantalla());
    if (modo) modo->SetValor(g_Configuracion ? g_Configuracion->modoVideo : 0);
    SetHijoActivo(nullptr);
    if (!opciones) return;
    opciones->CargaLibreria(kLibreriaVideo, "VIDEOOPTS");
    GEImagen* pulgar = opciones->GetGraficoLibreria("botonbarra");
    if (modo) modo->SetImagenPulgar(pulgar);
    if (detalle) detalle->SetImagenPulgar(pulgar);
}

void V_VentanaOpcionesVideo::Sale()
{
    if (modo && g_Configuracion && modo->GetValor() != g_Configuracion->modoVideo) {
        g_Configuracion->SetModoVideo(modo->GetValor());
        if (opciones && tipoDueno != DUENO_MENU_PRINCIPAL) opciones->MarcaModoVideoCambiado();
    }
    if (opciones) opciones->MuestraVentanaOpciones(PantallaOpciones::OPCIONES);
}

void V_VentanaOpcionesVideo::Comando(V_Ventana* emisor, int32_t comando, int32_t)
{
    if (emisor != aceptar || comando != V_BotonTexto::COMANDO_IZQUIERDO) return;
    if (g_Configuracion && modo) g_Configuracion->SetModoVideo(modo->GetValor());
    if (opciones) opciones->MuestraVentanaOpciones(PantallaOpciones::OPCIONES);
}

bool V_VentanaOpcionesVideo::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (!IsAtras(evento)) return false;
    Sale();
    return true;
}

void V_VentanaOpcionesVideo::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_DERECHO_PULSADO) {
        Sale();
        return;
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}
