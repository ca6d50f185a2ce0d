#include "frontend/Menus/V_ListaMisionesDesarrollo.h"

#include <cstdio>
#include <new>
#include <strings.h>

#include "Juego/Mision/Dificultades.h"
#include "Juego/Mision/Perfiles.h"
#include "data/SesionJugador.h"
#include "data/TablaTextos.h"
#include "frontend/Menus/PantallaFrontal.h"
#include "platform/Plataforma.h"
#include "utils/FuenteVentana.h"
#include "utils/V_Barra.h"
#include "utils/V_BotonTexto.h"
#include "utils/V_Lista.h"

namespace {

constexpr uint32_t kModoSeleccionadoDesarrollo = 17, kModoNormalDesarrollo = 1;
constexpr size_t kTamFilaDesarrollo = 600;
constexpr uint16_t kColorEtiquetasDesarrollo = 0xF81F;
constexpr size_t kLargoExtensionDesarrollo = 4;  // ".mis"

const char* TextoTablaDesarrollo(const char* id) { return g_TablaTextos ? g_TablaTextos->GetTextoNombre(id) : id; }

}  // namespace

int32_t V_ElementoMisionDisco::Crea(const FuenteVentana* nuevaFuente, const char* fichero, const char* nuevaCarpeta)
{
    Inicia();
    fuente = nuevaFuente;
    nombre = fichero ? fichero : "";
    nombre.resize(nombre.size() > kLargoExtensionDesarrollo ? nombre.size() - kLargoExtensionDesarrollo : 0);
    carpeta = nuevaCarpeta ? nuevaCarpeta : "";
    return 0;
}

std::string V_ElementoMisionDisco::GetTextoFila() const
{
    return strcasecmp(carpeta.c_str(), nombre.c_str()) != 0 ? carpeta + "\\ " + nombre : nombre;
}

void V_ElementoMisionDisco::Pinta(GELienzo& lienzo, int32_t x, int32_t y, bool seleccionado, bool editado)
{
    if (!fuente || editado) return;
    char fila[kTamFilaDesarrollo];
    std::snprintf(fila, sizeof fila, "%s %s", seleccionado ? "\t999" : "\t666", GetTextoFila().c_str());
    fuente->PintaTexto(lienzo, x, y + fuente->GetDesplazamientoComun(), fila, 0,
                       seleccionado ? kModoSeleccionadoDesarrollo : kModoNormalDesarrollo);
}

V_ListaMisionesDesarrollo::~V_ListaMisionesDesarrollo() = default;

int32_t V_ListaMisionesDesarrollo::Crea(PantallaFrontal* pantalla, int32_t tipo, const char* titulo, const GERect& r)
{
    frontal = nullptr;
    empezar = nullptr;
    barra = nullptr;
    lista = nullptr;
    if (Inicializa(pantalla, tipo, titulo, r) != 0) {
        VaciaElementos();
        return 1;
    }
    VaciaElementos();
    frontal = pantalla;
    fuenteLista.SetFuente(pantalla ? pantalla->GetFuente(PantallaFrontal::FUENTE_12_COLOR) : nullptr);
    empezar = new (std::nothrow) V_BotonTexto;
    if (!empezar) return 1;
    const GERect sitio{0, 0, 10, 10};
    if (empezar->Crea(&fuenteLista, GetColorTexto(), GetColorResaltado(), TextoTablaDesarrollo("STAR"), -1, &sitio) !=
        0) {
        delete empezar;
        empezar = nullptr;
        return 1;
    }
    AnadeHijo(empezar);
    barra = new (std::nothrow) V_Barra;
    if (!barra) return 1;
    barra->Crea(150, 19, 6, 20, 30, 15);
    barra->SetRango(DIFICULTAD_FACIL, DIFICULTAD_DIFICIL, 3);
    const uint32_t etiquetas[NUM_DIFICULTADES] = {GetIdTextoDificultad(0), GetIdTextoDificultad(1),
                                                  GetIdTextoDificultad(2)};
    barra->SetTextos(etiquetas, NUM_DIFICULTADES, &fuenteLista, kColorEtiquetasDesarrollo);
    AnadeHijo(barra);
    return 0;
}

void V_ListaMisionesDesarrollo::Muestra()
{
    if (g_Perfiles && g_SesionJugador && g_Perfiles->GetNumPerfiles() > 0)
        if (const ProgresoCampana* primero = g_Perfiles->GetPerfil(0)) g_SesionJugador->SetPerfil(primero->GetId());
    lista = new (std::nothrow) V_Lista;
    if (lista) {
        lista->Crea(fuenteLista.GetAltoLinea(), nullptr);
        AnadeHijo(lista);
    }
    SetRect(GetRectPantalla());
    if (barra) barra->SetValor(GetDificultadActual());
    BuscaMisiones();
    if (g_SesionJugador) g_SesionJugador->SetMision(nullptr, nullptr);
    if (frontal) {
        frontal->CargaLibreria(kLibreria, kFondo);
        if (barra) barra->SetImagenPulgar(frontal->GetGraficoLibreria("BotonBarra"));
    }
}

void V_ListaMisionesDesarrollo::Oculta()
{
    if (barra) barra->SetImagenPulgar(nullptr);
    if (!lista) return;
    QuitaHijo(lista);
    delete lista;
    lista = nullptr;
}

void V_ListaMisionesDesarrollo::SetRect(const GERect& r)
{
    V_Ventana::SetRect(r);
    if (empezar) empezar->SetPosicionCentrada(origen[0] + 307, origen[1] + 426);
    if (lista) lista->SetRect({origen[0] + 173, origen[1] + 81, 292, 241});
    if (barra) barra->SetPosicion(origen[0] + 424, origen[1] + 406);
}

// The disk's own search, not the packs': a folder's name comes from the disk and only names a
// folder below the missions folder.
void V_ListaMisionesDesarrollo::BuscaMisiones()
{
    if (!lista) return;
    lista->Vacia(true);
    const std::string base = std::string(frontal ? frontal->GetCarpetaInstalacion() : "") + kCarpetaMisiones;
    for (const plataforma::EntradaCarpeta& carpeta : plataforma::ListaCarpeta(base + "*.*")) {
        if (!carpeta.carpeta) continue;
        for (const plataforma::EntradaCarpeta& fichero : plataforma::ListaCarpeta(base + carpeta.nombre + "\\*.mis")) {
            if (fichero.carpeta) continue;
            auto* fila = new (std::nothrow) V_ElementoMisionDisco;
            if (!fila) continue;
            fila->Crea(&fuenteLista, fichero.nombre.c_str(), carpeta.nombre.c_str());
            lista->AnadeElemento(fila);
        }
    }
}

void V_ListaMisionesDesarrollo::Empieza()
{
    if (barra) SetDificultadActual(barra->GetValor());
    const auto* fila = lista ? static_cast<V_ElementoMisionDisco*>(lista->GetSeleccionado()) : nullptr;
    if (!fila) return;
    if (g_SesionJugador) g_SesionJugador->SetMision(fila->GetCarpeta().c_str(), fila->GetNombre().c_str());
    if (frontal && tipoDueno == DUENO_MENU_PRINCIPAL) frontal->IniciaMision(false);
}

void V_ListaMisionesDesarrollo::Vuelve()
{
    if (frontal && tipoDueno == DUENO_MENU_PRINCIPAL) frontal->MuestraVentana(PantallaFrontal::VENTANA_MENU);
}

void V_ListaMisionesDesarrollo::Comando(V_Ventana* emisor, int32_t comando, int32_t)
{
    if ((emisor == empezar && comando == V_BotonTexto::COMANDO_IZQUIERDO) ||
        (emisor == lista && comando == V_Lista::COMANDO_DOBLE))
        Empieza();
}

bool V_ListaMisionesDesarrollo::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (!IsTeclaMenu(evento)) return false;
    switch (evento.param1) {
    case TECLA_ENTER: Empieza(); return true;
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

void V_ListaMisionesDesarrollo::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_DERECHO_PULSADO) {
        Vuelve();
        return;
    }
    if (evento.tipo == EVT_RUEDA && lista) {
        const int32_t pasos = evento.param3 / PASO_RUEDA * (evento.modificadores == MOD_SHIFT ? FACTOR_SHIFT : 1);
        for (int32_t i = 0; i < pasos; ++i) lista->SeleccionaAnterior();
        for (int32_t i = 0; i > pasos; --i) lista->SeleccionaSiguiente();
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}
