#include "frontend/Menus/V_VentanasPartidas.h"

#include <cstdio>
#include <new>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Juego/Mision/Perfiles.h"
#include "base/ServiciosBase.h"
#include "data/SesionJugador.h"
#include "data/TablaTextos.h"
#include "utils/FuenteVentana.h"
#include "utils/LineaEdicion.h"
#include "utils/V_Boton.h"
#include "utils/V_Lista.h"
#include "utils/V_VentanaConfirmacion.h"

namespace {

constexpr uint32_t kModoSeleccionadoPartidas = 17, kModoNormalPartidas = 1;
constexpr size_t kTamFilaPartidas = 600, kTamFechaPartidas = 32;
// The slot number's grey, as 5-6-5.
constexpr uint16_t kGrisRanuraPartidas = ((130 >> 3) << 11) | ((130 >> 2) << 5) | (130 >> 3);

uint32_t IdTextoPartidas(const char* nombre) { return TablaTextos::Identificador(nombre); }
const char* TextoTablaPartidas(const char* id) { return g_TablaTextos ? g_TablaTextos->GetTextoNombre(id) : id; }

ProgresoCampana* ProgresoActivoPartidas()
{
    return g_Perfiles && g_SesionJugador && g_SesionJugador->GetPerfil() != -1
               ? g_Perfiles->BuscaProgreso(g_SesionJugador->GetPerfil())
               : nullptr;
}

int32_t CreaBotonPartidas(V_Ventana& padre, V_Boton*& boton)
{
    boton = new (std::nothrow) V_Boton;
    if (!boton) return 1;
    boton->Crea(false, false);
    padre.AnadeHijo(boton);
    return 0;
}

int32_t CreaConfirmacionPartidas(V_Ventana& padre, V_VentanaConfirmacion*& confirmacion)
{
    confirmacion = new (std::nothrow) V_VentanaConfirmacion;
    if (!confirmacion) return 1;
    if (confirmacion->Crea("CONFIRMACION", nullptr) != 0) {
        delete confirmacion;
        confirmacion = nullptr;
        return 1;
    }
    padre.AnadeHijo(confirmacion);
    return 0;
}

}  // namespace

int32_t V_ElementoPartida::Crea(const FuenteVentana* nuevaFuente, const char* texto, bool enUso, int32_t numero,
                                const char* nuevaFecha, const char* nuevaHora, bool paraEditar)
{
    Inicia();
    fuente = nuevaFuente;
    nombre = texto ? texto : "";
    usada = enUso;
    ranura = numero;
    editable = paraEditar;
    SetFechaHora(nuevaFecha, nuevaHora);
    return 0;
}

void V_ElementoPartida::SetTexto(const char* texto)
{
    if (!editable) return;
    nombre = texto ? texto : "";
    usada = true;
}

void V_ElementoPartida::SetFechaHora(const char* nuevaFecha, const char* nuevaHora)
{
    fecha = nuevaFecha ? nuevaFecha : "";
    hora = nuevaHora ? nuevaHora : "";
}

void V_ElementoPartida::Pinta(GELienzo& lienzo, int32_t x, int32_t y, bool seleccionado, bool editado)
{
    if (!fuente || editado) return;
    const char* prefijo = seleccionado ? "\t999" : "\t666";
    const uint32_t modo = seleccionado ? kModoSeleccionadoPartidas : kModoNormalPartidas;
    y += fuente->GetDesplazamientoComun();
    char fila[kTamFilaPartidas];
    std::snprintf(fila, sizeof fila, "%s%s", prefijo, nombre.c_str());
    fuente->PintaTexto(lienzo, x, y, fila, 0, modo);
    if (usada) {
        std::snprintf(fila, sizeof fila, "%s%s", prefijo, fecha.c_str());
        fuente->PintaTexto(lienzo, x + X_FECHA, y, fila, 0, modo);
        std::snprintf(fila, sizeof fila, "%s%s", prefijo, hora.c_str());
        fuente->PintaTexto(lienzo, x + X_HORA, y, fila, 0, modo);
    }
    std::snprintf(fila, sizeof fila, "[%2d]", ranura);
    fuente->PintaTexto(lienzo, x + X_RANURA, y, fila, kGrisRanuraPartidas, modo);
}

V_VentanaPartidas::~V_VentanaPartidas() = default;

int32_t V_VentanaPartidas::CreaPartidas(PantallaMenu* menu, PantallaPartidas* pantalla, int32_t tipo,
                                        const char* titulo, const GERect& r)
{
    lista = nullptr;
    partidas = nullptr;
    if (Inicializa(menu, tipo, titulo, r) != 0) {
        VaciaElementos();
        return 1;
    }
    VaciaElementos();
    partidas = pantalla;
    fuenteLista.SetFuente(pantalla ? pantalla->GetFuentePartidas() : nullptr);
    return 0;
}

V_ElementoPartida* V_VentanaPartidas::GetSeleccionada() const
{
    return lista ? static_cast<V_ElementoPartida*>(lista->GetSeleccionado()) : nullptr;
}

void V_VentanaPartidas::CreaLista(bool grabar)
{
    lista = new (std::nothrow) V_Lista;
    if (!lista) return;
    lista->Crea(fuenteLista.GetAltoLinea(), nullptr);
    AnadeHijo(lista);
    SetRect(GetRectPantalla());  // the list's page, before it selects its last row
    ProgresoCampana* progreso = ProgresoActivoPartidas();
    if (!progreso) return;
    lista->Vacia(true);
    const auto anade = [&](const char* nombre, bool usada, int32_t ranura, const char* fecha, const char* hora) {
        auto* fila = new (std::nothrow) V_ElementoPartida;
        if (!fila) return;
        fila->Crea(&fuenteLista, usada ? nombre : TextoTablaPartidas("UNUS"), usada, ranura, fecha, hora, grabar);
        lista->AnadeElemento(fila);
    };
    bool ultimaUsada = true;
    for (int32_t i = 0; i < progreso->GetNumRanuras(); ++i) {
        const RanuraPartida* r = progreso->GetRanura(i);
        ultimaUsada = r->descripcion.has_value();
        anade(r->descripcion ? r->descripcion->c_str() : nullptr, ultimaUsada, i,
              r->fecha ? r->fecha->c_str() : nullptr, r->hora ? r->hora->c_str() : nullptr);
    }
    if (grabar && ultimaUsada) anade(nullptr, false, progreso->AnadeRanura(), nullptr, nullptr);
    lista->SeleccionaUltimo();
}

void V_VentanaPartidas::Oculta()
{
    if (!lista) return;
    lista->EditaSeleccionado(false, true);
    QuitaHijo(lista);
    delete lista;
    lista = nullptr;
}

void V_VentanaPartidas::Vuelve()
{
    if (partidas && IsActiva()) partidas->VuelveDePartidas();
}

bool V_VentanaPartidas::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (!IsTeclaMenu(evento)) return false;
    switch (evento.param1) {
    case TECLA_ENTER: Accion(); return true;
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

void V_VentanaPartidas::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_DERECHO_PULSADO && !(lista && lista->GetEditado())) {
        Vuelve();
        return;
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}

// ---- Save ----

int32_t V_VentanaGrabar::Crea(PantallaMenu* menu, PantallaPartidas* pantalla, int32_t tipo, const char* titulo,
                              const GERect& r)
{
    grabar = nullptr;
    confirmacion = nullptr;
    if (CreaPartidas(menu, pantalla, tipo, titulo, r) != 0) return 1;
    if (CreaBotonPartidas(*this, grabar) != 0) return 1;
    return CreaConfirmacionPartidas(*this, confirmacion);
}

void V_VentanaGrabar::Muestra()
{
    CreaLista(true);
    if (partidas && IsActiva()) {
        partidas->CargaLibreria(kLibreria, kFondo);
        if (grabar) grabar->SetImagen(partidas->GetGraficoLibreria("save"));
    }
    SetRect(GetRectPantalla());
}

void V_VentanaGrabar::SetRect(const GERect& r)
{
    V_Ventana::SetRect(r);
    if (grabar) grabar->SetPosicion(origen[0] + 230, origen[1] + 429);
    if (lista) lista->SetRect({origen[0] + 61, origen[1] + 109, ANCHO_LISTA, ALTO_LISTA});
}

void V_VentanaGrabar::Accion()
{
    V_ElementoPartida* fila = GetSeleccionada();
    if (!IsActiva() || !fila || lista->GetEditado() || !ProgresoActivoPartidas()) return;
    if (!fila->IsUsada()) {
        lista->EditaSeleccionado(true, true);
        return;
    }
    // Asked twice: the popup's answer replays the press.
    if (PideConfirmacion(V_VentanaConfirmacion::TIPO_SI_NO, IdTextoPartidas("CONF"), grabar, V_Boton::COMANDO_IZQUIERDO,
                         1) == V_VentanaConfirmacion::RESPUESTA_SI)
        lista->EditaSeleccionado(true, true);
}

void V_VentanaGrabar::Graba(V_ElementoPartida& fila)
{
    char fecha[kTamFechaPartidas] = {}, hora[kTamFechaPartidas] = {};
    GetHora(hora, sizeof hora);
    GetFecha(fecha, sizeof fecha);
    if (g_SesionJugador) g_SesionJugador->GrabaPartidaSlot(fila.GetRanura(), fila.GetNombre().c_str(), fecha, hora);
    fila.SetFechaHora(fecha, hora);
}

void V_VentanaGrabar::Comando(V_Ventana* emisor, int32_t comando, int32_t)
{
    if (lista && lista->GetEditado()) return;
    if ((emisor == grabar && comando == V_Boton::COMANDO_IZQUIERDO) ||
        (emisor == lista && comando == V_Lista::COMANDO_DOBLE))
        Accion();
}

bool V_VentanaGrabar::ProcesaTecla(int32_t contexto, const EventoInput& evento)
{
    if (!lista || !lista->GetEditado()) return V_VentanaPartidas::ProcesaTecla(contexto, evento);
    auto* fila = static_cast<V_ElementoPartida*>(lista->GetEditado());
    const int32_t resultado = lista->ProcesaTeclaEdicion(evento);
    if (resultado == LineaEdicion::RESULTADO_NADA) return true;
    lista->EditaSeleccionado(false, true);
    if (resultado == LineaEdicion::RESULTADO_ENTER && fila) Graba(*fila);
    return true;
}

// ---- Load ----

int32_t V_VentanaCargar::Crea(PantallaMenu* menu, PantallaPartidas* pantalla, int32_t tipo, const char* titulo,
                              const GERect& r)
{
    empezar = rapida = nullptr;
    confirmacion = nullptr;
    if (CreaPartidas(menu, pantalla, tipo, titulo, r) != 0) return 1;
    if (CreaBotonPartidas(*this, empezar) != 0 || CreaBotonPartidas(*this, rapida) != 0) return 1;
    return CreaConfirmacionPartidas(*this, confirmacion);
}

void V_VentanaCargar::Muestra()
{
    CreaLista(false);
    if (partidas && IsActiva()) {
        partidas->CargaLibreria(kLibreria, kFondo);
        if (empezar) empezar->SetImagen(partidas->GetGraficoLibreria("start"));
        if (rapida) rapida->SetImagen(partidas->GetGraficoLibreria("QuickLoad"));
    }
    SetRect(GetRectPantalla());
}

void V_VentanaCargar::Oculta()
{
    V_VentanaPartidas::Oculta();
    if (empezar) empezar->SetImagen(nullptr);
    if (rapida) rapida->SetImagen(nullptr);
}

void V_VentanaCargar::SetRect(const GERect& r)
{
    V_Ventana::SetRect(r);
    if (empezar) empezar->SetPosicion(origen[0] + 231, origen[1] + 431);
    if (rapida) rapida->SetPosicion(origen[0] + 157, origen[1] + 349);
    if (lista) lista->SetRect({origen[0] + 43, origen[1] + 109, ANCHO_LISTA, ALTO_LISTA});
}

void V_VentanaCargar::NoCargada()
{
    PideConfirmacion(V_VentanaConfirmacion::TIPO_OK, IdTextoPartidas("LERR"), nullptr, AVISO_CARGA, 0);
}

void V_VentanaCargar::Accion()
{
    const V_ElementoPartida* fila = GetSeleccionada();
    if (!IsActiva() || !partidas || !fila || !fila->IsUsada()) return;
    if (!partidas->CargaPartidaSlot(fila->GetRanura())) NoCargada();
}

void V_VentanaCargar::Comando(V_Ventana* emisor, int32_t comando, int32_t)
{
    if (emisor == nullptr && comando == AVISO_CARGA) {
        NoCargada();  // the notice's answer, taken
        return;
    }
    if (emisor == lista && comando == V_Lista::COMANDO_DOBLE) Accion();
    if (comando != V_Boton::COMANDO_IZQUIERDO || !IsActiva()) return;
    if (emisor == empezar) Accion();
    if (emisor == rapida && partidas && !partidas->CargaRapida()) NoCargada();
}
