#include "frontend/Tutorial/V_MenuTutoriales.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "EngineGrafico/Grafico2D/GEDispositivoGrafico.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "data/SesionJugador.h"
#include "data/TablaTextos.h"
#include "frontend/Menus/PantallaFrontal.h"
#include "frontend/Tutorial/ManoTutorial.h"
#include "utils/FuenteVentana.h"
#include "utils/V_Boton.h"
#include "utils/V_Lista.h"

namespace {

constexpr uint32_t kModoSeleccionadoTutorial = 17, kModoNormalTutorial = 1, kModoImagenTutorial = 1;
constexpr size_t kTamFilaTutorial = 300;
// The input device's menu commands.
constexpr int32_t kMandoVuelveTutorial = 0, kMandoPulsaTutorial = 1, kMandoArribaTutorial = 4, kMandoAbajoTutorial = 5;
// The flags the session's rolling start takes for a lesson: no terminal mode, the cursor shown,
// no trace, the recording read as a name of the output folder (never a path off the disk), no
// playback mode.
constexpr uint8_t kModoTerminalLeccion = 0, kCursorVisibleLeccion = 1, kSinTrazaLeccion = 0,
                  kSinLecturaDirectaLeccion = 0, kSinReproduccionLeccion = 0;

const char* TextoTablaTutorial(const char* id)
{
    if (g_TablaTextos == nullptr) return nullptr;
    int32_t falta = 0;
    const char* texto = g_TablaTextos->GetTextoNombre(id, &falta);
    return falta ? nullptr : texto;
}

}  // namespace

LeccionTutorial GetLeccionTutorial(int32_t i)
{
    i = std::clamp(i, 0, NUM_LECCIONES_TUTORIAL - 1);
    char texto[32];
    LeccionTutorial leccion;
    std::snprintf(texto, sizeof texto, "tutorial_%d.GRL", i + 1);
    leccion.libreria = texto;
    std::snprintf(texto, sizeof texto, "RY%02d.ROL", i + 1);
    leccion.grabacion = texto;
    std::snprintf(texto, sizeof texto, "TU%02d", i + 1);
    leccion.titulo = texto;
    return leccion;
}

// ---- A lesson's row ------------------------------------------------------------------------------

int32_t V_ElementoLeccion::Crea(const FuenteVentana* nuevaFuente, const char* texto, const char* fichero,
                                int32_t indice)
{
    Inicia();
    fuente = nuevaFuente;
    titulo = texto ? texto : "";
    grabacion = fichero ? fichero : "";
    leccion = indice;
    return 0;
}

void V_ElementoLeccion::Pinta(GELienzo& lienzo, int32_t x, int32_t y, bool seleccionado, bool editado)
{
    if (!fuente || editado) return;
    char fila[kTamFilaTutorial];
    std::snprintf(fila, sizeof fila, "%s %s", seleccionado ? "\t999" : "\t666", GetTexto());
    fuente->PintaTexto(lienzo, x, y + fuente->GetDesplazamientoComun(), fila, 0,
                       seleccionado ? kModoSeleccionadoTutorial : kModoNormalTutorial);
}

// ---- The desk ------------------------------------------------------------------------------------

bool V_EscritorioTutorial::s_saltaZoom = false;

V_EscritorioTutorial::V_EscritorioTutorial() = default;
V_EscritorioTutorial::~V_EscritorioTutorial() = default;

int32_t V_EscritorioTutorial::Crea(PantallaFrontal* pantalla, int32_t tipo, const char* titulo, const GERect& r)
{
    frontal = nullptr;
    mano.reset();
    if (Inicializa(pantalla, tipo, titulo, r) != 0) return 1;
    frontal = pantalla;
    mano.reset(new (std::nothrow) ManoTutorial);
    return mano ? 0 : 1;
}

void V_EscritorioTutorial::GetPosicionZoom(float escala, int32_t ancho, int32_t alto, float& x, float& y)
{
    x = -(escala * float(ancho) - float(ancho)) / 2.0f;
    y = (escala - 1.0f) * 18.0f - (escala * float(alto) - float(alto)) / 2.0f;
}

void V_EscritorioTutorial::Muestra()
{
    apertura = cierre = 0;
    imagenZoom.reset();
    const LeccionTutorial leccion = GetLeccionTutorial(mostrar);
    if (frontal) frontal->CargaLibreria((std::string(kCarpeta) + leccion.libreria).c_str(), kFondo);
    if (IsConMano() && mano) {
        GEDispositivoGrafico* dispositivo = frontal ? frontal->GetDispositivo() : nullptr;
        mano->Carga(kMano, mostrar != 0 && dispositivo ? &dispositivo->GetBackBuffer() : nullptr);
    }
    SetRect(GetRectPantalla());
    ActivaElementoActual();
    if (IsConMano()) {
        apertura = FRAMES_APERTURA;
        if (frontal) frontal->SetCursorVisible(false);
    }
}

void V_EscritorioTutorial::Oculta()
{
    s_saltaZoom = false;
    apertura = cierre = 0;
    imagenZoom.reset();
    SetHijoActivo(nullptr);
    if (mano) mano->Libera();
    mostrar = std::min(mostrar + 1, NUM_LECCIONES_TUTORIAL - 1);
}

void V_EscritorioTutorial::PideLeccion()
{
    if (cierre > 0) return;
    if (s_saltaZoom) {
        IniciaLeccion();
        return;
    }
    cierre = FRAMES_CIERRE;
    if (frontal) frontal->SetCursorVisible(false);
}

void V_EscritorioTutorial::IniciaLeccion()
{
    cierre = 0;
    iniciada = mostrar;
    if (frontal) {
        if (mostrar < NUM_LECCIONES_TUTORIAL - 1)
            frontal->PideEscritorio();
        else
            frontal->PideListaTutoriales();
    }
    const LeccionTutorial leccion = GetLeccionTutorial(mostrar);
    if (g_SesionJugador)
        g_SesionJugador->IniciaRolling(leccion.grabacion.c_str(), kCapturas, kModoTerminalLeccion,
                                       kCursorVisibleLeccion, kSinTrazaLeccion, kSinLecturaDirectaLeccion,
                                       kSinReproduccionLeccion);
}

void V_EscritorioTutorial::Actualiza()
{
    V_Ventana::Actualiza();
    if (apertura > 0) {
        if (--apertura == 0) {
            imagenZoom.reset();
            if (frontal) frontal->SetCursorVisible(true);
        }
        return;
    }
    if (cierre > 0) {
        if (--cierre == 0) IniciaLeccion();
        return;
    }
    if (!IsConMano() || !mano) return;
    mano->Actualiza(false, 1.0f);
    if (mano->IsTerminada()) PideLeccion();
}

void V_EscritorioTutorial::Pinta(GELienzo& lienzo)
{
    const GERect pantalla = GetRectPantalla();
    if (apertura > 0) {
        // The first frame takes the picture the zoom shrinks: the desk with the hand.
        if (!imagenZoom) {
            V_Ventana::Pinta(lienzo);
            if (mano) mano->Pinta(lienzo, MANO_X, MANO_Y);
            auto captura = std::unique_ptr<GEImagenBitmap>(new (std::nothrow) GEImagenBitmap);
            if (captura && captura->Crea(1, 1, 16) == 0) {
                lienzo.CapturaEnImagen(*captura);
                imagenZoom = std::move(captura);
            }
        }
        const float escala = ESCALA_APERTURA - PASO_ZOOM * float(FRAMES_APERTURA - apertura);
        float x = 0.0f, y = 0.0f;
        GetPosicionZoom(escala, pantalla.ancho, pantalla.alto, x, y);
        if (imagenZoom) lienzo.PintaImagenEscalada(x, y, escala, imagenZoom.get(), 0, nullptr, kModoImagenTutorial, 0);
        return;
    }
    if (cierre > 0) {
        const GEImagen* fondo = frontal ? frontal->GetGraficoLibreria(kFondo) : nullptr;
        const float escala = 1.0f + PASO_ZOOM * float(FRAMES_CIERRE - cierre);
        float x = 0.0f, y = 0.0f;
        GetPosicionZoom(escala, pantalla.ancho, pantalla.alto, x, y);
        if (fondo) lienzo.PintaImagenEscalada(x, y, escala, fondo, 0, nullptr, kModoImagenTutorial, 0);
        return;
    }
    V_Ventana::Pinta(lienzo);
    if (IsConMano() && mano) mano->Pinta(lienzo, MANO_X, MANO_Y);
}

// The press starts the lesson at once on the first desk of a chain; between lessons it sets the
// hand going, whose last frame starts the lesson.
void V_EscritorioTutorial::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_DERECHO_PULSADO) {
        Vuelve();
        return;
    }
    if (evento.tipo == EVT_IZQUIERDO_PULSADO && apertura == 0 && cierre == 0) {
        if (!IsConMano())
            PideLeccion();
        else if (mano)
            mano->Arranca();
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}

bool V_EscritorioTutorial::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (!IsTeclaMenu(evento)) return false;
    switch (evento.param1) {
    case TECLA_ESCAPE: Vuelve(); return true;
    case TECLA_ENTER:
        if (apertura == 0 && cierre == 0) {
            if (!IsConMano())
                PideLeccion();
            else if (mano)
                mano->Arranca();
        }
        PulsaElemento();
        return true;
    case TECLA_ARRIBA:
    case TECLA_ABAJO: MueveFoco(evento.param1); return true;
    default: return false;
    }
}

void V_EscritorioTutorial::ProcesaMensaje(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo != EVT_DISPOSITIVO_PULSADA) {
        V_Ventana::ProcesaMensaje(contexto, evento);
        return;
    }
    if (evento.param1 == kMandoPulsaTutorial) PulsaElemento();
    if (evento.param1 == kMandoArribaTutorial) MueveFoco(TECLA_ARRIBA);
    if (evento.param1 == kMandoAbajoTutorial) MueveFoco(TECLA_ABAJO);
}

// Escape leaves for the list without the closing zoom, also while a zoom runs.
void V_EscritorioTutorial::Vuelve()
{
    s_saltaZoom = true;
    cierre = 0;
    if (frontal) {
        frontal->SetCursorVisible(true);
        frontal->MuestraVentana(PantallaFrontal::VENTANA_TUTORIALES);
    }
}

// ---- The list ------------------------------------------------------------------------------------

V_MenuTutoriales::~V_MenuTutoriales() = default;

int32_t V_MenuTutoriales::Crea(PantallaFrontal* pantalla, int32_t tipo, const char* titulo, const GERect& r,
                               V_EscritorioTutorial* desk)
{
    boton = nullptr;
    lista = nullptr;
    frontal = nullptr;
    escritorio = desk;
    if (Inicializa(pantalla, tipo, titulo, r) != 0) return 1;
    VaciaElementos();
    frontal = pantalla;
    fuenteLista.SetFuente(pantalla ? pantalla->GetFuente(PantallaFrontal::FUENTE_12_COLOR) : nullptr);
    boton = new (std::nothrow) V_Boton;
    if (!boton) return 1;
    boton->Crea(false, false);
    AnadeHijo(boton);
    return 0;
}

void V_MenuTutoriales::Muestra()
{
    lista = new (std::nothrow) V_Lista;
    if (lista) {
        lista->Crea(fuenteLista.GetAltoLinea(), nullptr);
        AnadeHijo(lista);
    }
    if (frontal) frontal->CargaLibreria(kLibreria, kFondo);
    if (boton) boton->SetImagen(frontal ? frontal->GetGraficoLibreria("start") : nullptr);
    SetRect(GetRectPantalla());
    if (!lista) return;
    lista->Vacia(true);
    auto anade = [&](const char* titulo, const char* grabacion, int32_t leccion) {
        auto* fila = new (std::nothrow) V_ElementoLeccion;
        if (!fila) return;
        fila->Crea(&fuenteLista, titulo, grabacion, leccion);
        lista->AnadeElemento(fila);
    };
    anade(TextoTablaTutorial(kTituloTodas), nullptr, 0);
    for (int32_t i = 0; i < NUM_LECCIONES_TUTORIAL; ++i) {
        const LeccionTutorial leccion = GetLeccionTutorial(i);
        anade(TextoTablaTutorial(leccion.titulo.c_str()), leccion.grabacion.c_str(), i);
    }
}

void V_MenuTutoriales::Oculta()
{
    if (boton) boton->SetImagen(nullptr);
    if (!lista) return;
    QuitaHijo(lista);
    delete lista;
    lista = nullptr;
}

void V_MenuTutoriales::SetRect(const GERect& r)
{
    V_Ventana::SetRect(r);
    if (boton) boton->SetPosicion(origen[0] + BOTON_X, origen[1] + BOTON_Y);
    if (lista) lista->SetRect({origen[0] + LISTA_X, origen[1] + LISTA_Y, LISTA_ANCHO, LISTA_ALTO});
}

void V_MenuTutoriales::Elige()
{
    const auto* fila = lista ? static_cast<V_ElementoLeccion*>(lista->GetSeleccionado()) : nullptr;
    if (!fila) return;
    if (escritorio) escritorio->SetLeccion(fila->GetLeccion());
    if (frontal) frontal->MuestraVentana(PantallaFrontal::VENTANA_ESCRITORIO_TUTORIAL);
}

void V_MenuTutoriales::Vuelve()
{
    if (frontal && tipoDueno == DUENO_MENU_PRINCIPAL) frontal->MuestraVentana(PantallaFrontal::VENTANA_MENU);
}

void V_MenuTutoriales::Comando(V_Ventana* emisor, int32_t comando, int32_t)
{
    if ((emisor == lista && comando == V_Lista::COMANDO_DOBLE) ||
        (emisor == boton && comando == V_Boton::COMANDO_IZQUIERDO))
        Elige();
}

bool V_MenuTutoriales::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (!IsTeclaMenu(evento)) return false;
    switch (evento.param1) {
    case TECLA_ENTER: Elige(); return true;
    case TECLA_ESCAPE: Vuelve(); return true;
    case TECLA_REPAG:
        if (lista) lista->PaginaArriba();
        return true;
    case TECLA_AVPAG:
        if (lista) lista->PaginaAbajo();
        return true;
    case TECLA_ARRIBA:
        if (lista) lista->SeleccionaAnterior();
        return true;
    case TECLA_ABAJO:
        if (lista) lista->SeleccionaSiguiente();
        return true;
    default: return false;
    }
}

void V_MenuTutoriales::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_DERECHO_PULSADO) {
        Vuelve();
        return;
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}

void V_MenuTutoriales::ProcesaMensaje(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo != EVT_DISPOSITIVO_PULSADA) {
        V_Ventana::ProcesaMensaje(contexto, evento);
        return;
    }
    if (evento.param1 == kMandoVuelveTutorial) Vuelve();
    if (evento.param1 == kMandoPulsaTutorial) Elige();
    if (evento.param1 == kMandoArribaTutorial && lista) lista->SeleccionaAnterior();
    if (evento.param1 == kMandoAbajoTutorial && lista) lista->SeleccionaSiguiente();
}
