#include "utils/V_Ventana.h"

#include <algorithm>
#include <cstring>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "data/TablaTextos.h"
#include "utils/GestorVentanas.h"
#include "utils/ServiciosVentanas.h"

V_Ventana::~V_Ventana()
{
    // Subclasses that replace Destruye run their own from their destructors; here only the base
    // part is left to undo.
    V_Ventana::Destruye();
}

void V_Ventana::Destruye()
{
    if (!creada) return;
    tieneNombre = false;
    nombre.clear();
    // Children leave one by one, so that a child deleting itself from a handler cannot leave a
    // dangling entry behind, and the manager forgets each before it is gone.
    while (!hijos.empty()) {
        V_Ventana* hijo = hijos.front();
        hijos.erase(hijos.begin());
        if (hijo == hijoRaton) hijoRaton = nullptr;
        if (hijo == hijoActivo) hijoActivo = nullptr;
        if (gestor) gestor->OlvidaVentana(hijo);
        delete hijo;
    }
    hijoRaton = nullptr;
    hijoActivo = nullptr;
    creada = false;
}

void V_Ventana::Pinta(GELienzo& lienzo)
{
    for (size_t i = 0; i < hijos.size(); ++i) hijos[i]->Pinta(lienzo);
}

void V_Ventana::Actualiza()
{
    for (size_t i = 0; i < hijos.size(); ++i) hijos[i]->Actualiza();
}

void V_Ventana::SaleRaton()
{
    if (hijoRaton) {
        V_Ventana* hijo = hijoRaton;
        hijoRaton = nullptr;
        hijo->SaleRaton();
    }
}

bool V_Ventana::ProcesaTecla(int32_t, const EventoInput&) { return false; }

void V_Ventana::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    // A keyboard selection holds until a mouse move has been seen since the manager was created.
    const bool movido = gestor && gestor->IsMovido();
    if (!(hijoActivo && !movido)) {
        if (hijoActivo) SetHijoActivo(nullptr);
        V_Ventana* debajo = BuscaHijoEnPunto(evento.param1, evento.param2);
        if (debajo != hijoRaton) {
            V_Ventana* anterior = hijoRaton;
            hijoRaton = debajo;
            if (anterior) anterior->SaleRaton();
            if (debajo) debajo->EntraRaton();
        }
        if (hijoRaton) hijoRaton->ProcesaRaton(contexto, evento);
    }
    if (gestor && !gestor->IsMovido() && evento.tipo == EVT_RATON_MOVIDO) gestor->SetMovido();
}

void V_Ventana::ProcesaMensaje(int32_t contexto, const EventoInput& evento)
{
    for (size_t i = 0; i < hijos.size(); ++i) hijos[i]->ProcesaMensaje(contexto, evento);
}

bool V_Ventana::ContienePunto(int32_t px, int32_t py) { return PuntoEnRect(rect, px, py); }

void V_Ventana::BuscaEnPunto(int32_t seleccion[2], int32_t, int32_t)
{
    seleccion[0] = 0;
    seleccion[1] = 0;
}

void V_Ventana::GetTextoInfo(char* texto, size_t tamano)
{
    if (texto && tamano > 0) texto[0] = '\0';
}

int32_t V_Ventana::GetCursor() { return hijoRaton ? hijoRaton->GetCursor() : 0; }

void V_Ventana::SetNombre(const char* texto)
{
    tieneNombre = texto != nullptr;
    nombre = texto ? texto : "";
}

void V_Ventana::AnadeHijo(V_Ventana* ventana)
{
    if (!ventana || ventana == this || TieneHijo(ventana)) return;
    // A window has one parent: it leaves the old one first.
    if (ventana->padre) ventana->padre->QuitaHijo(ventana);
    GERect cubierta;
    const bool cubre = ventana->GetRectCubierta(cubierta);
    bool insertada = false;
    for (size_t i = 0; i < hijos.size(); ++i) {
        V_Ventana* hijo = hijos[i];
        if (hijo->GetId() > ventana->GetId()) {
            hijos.insert(hijos.begin() + static_cast<std::ptrdiff_t>(i), ventana);
            insertada = true;
            break;
        }
        GERect regionHijo;
        if (cubre && hijo->GetRectRegion(regionHijo) && IntersectanRects(regionHijo, cubierta))
            hijo->RestaRect(cubierta);
    }
    if (!insertada) hijos.push_back(ventana);
    ventana->SetPadre(this);
}

void V_Ventana::QuitaHijo(V_Ventana* ventana)
{
    if (!ventana) return;
    if (ventana == hijoRaton) {
        hijoRaton = nullptr;
        ventana->SaleRaton();
    }
    // A removed child is no longer selectable: the selection would point at a window the caller
    // may delete next.
    if (ventana == hijoActivo) {
        hijoActivo = nullptr;
        ventana->Desactiva();
    }
    auto it = std::find(hijos.begin(), hijos.end(), ventana);
    if (it != hijos.end()) hijos.erase(it);
    GestorVentanas* gestorArbol = gestor;
    ventana->SetPadre(nullptr);
    if (gestorArbol) gestorArbol->OlvidaVentana(ventana);
}

void V_Ventana::PonPrimero(V_Ventana* ventana)
{
    if (!ventana) return;
    auto it = std::find(hijos.begin(), hijos.end(), ventana);
    if (it != hijos.end()) hijos.erase(it);
    hijos.insert(hijos.begin(), ventana);
}

V_Ventana* V_Ventana::BuscaHijoEnPunto(int32_t px, int32_t py)
{
    for (size_t i = hijos.size(); i-- > 0;)
        if (hijos[i]->ContienePunto(px, py)) return hijos[i];
    return nullptr;
}

bool V_Ventana::TieneHijo(const V_Ventana* ventana) const
{
    return std::find(hijos.begin(), hijos.end(), ventana) != hijos.end();
}

void V_Ventana::SetPadre(V_Ventana* nuevo)
{
    GERect cubierta;
    if (padre && GetRectCubierta(cubierta)) RehaceRegionesHermanos();
    padre = nuevo;
    if (nuevo) {
        SetGestor(nuevo->GetGestor());
        RehaceRegion();
    } else {
        SetGestor(nullptr);
    }
}

bool V_Ventana::Activa()
{
    activada = true;
    return true;
}

bool V_Ventana::Desactiva()
{
    activada = false;
    return false;
}

int32_t V_Ventana::Crea(int32_t nuevoId, const char* texto, const GERect* r)
{
    Destruye();
    Reinicia();
    idCreacion = nuevoId;
    id = nuevoId;
    SetNombre(texto);
    rect = r ? *r : GERect{};
    creada = true;
    return 0;
}

void V_Ventana::Reinicia()
{
    hijoRaton = nullptr;
    hijoActivo = nullptr;
    gestor = nullptr;
    padre = nullptr;
    tieneNombre = false;
    nombre.clear();
    activada = false;
    pregunta = PreguntaVentana{};
    respuesta = 0;
    teclaRapida = -1;
    idCreacion = 0;
}

void V_Ventana::SetGestor(GestorVentanas* nuevo)
{
    gestor = nuevo;
    for (V_Ventana* hijo : hijos) hijo->SetGestor(nuevo);
}

void V_Ventana::GetLienzoHijo(GELienzo& hijo, const GELienzo& lienzoPadre, int32_t origen[2]) const
{
    hijo.SetSubLienzo(lienzoPadre, rect);
    // The canvas is in surface coordinates, the rectangle in the parent canvas's.
    origen[0] = lienzoPadre.x + rect.x - hijo.x;
    origen[1] = lienzoPadre.y + rect.y - hijo.y;
}

void V_Ventana::GetPosicion(int32_t punto[2]) const
{
    punto[0] = rect.x;
    punto[1] = rect.y;
}

void V_Ventana::PuntoAHijo(int32_t salida[2], const int32_t punto[2]) const
{
    salida[0] = punto[0] - rect.x;
    salida[1] = punto[1] - rect.y;
}

void V_Ventana::PuntoAPadre(int32_t salida[2], const int32_t punto[2]) const
{
    salida[0] = punto[0] + rect.x;
    salida[1] = punto[1] + rect.y;
}

void V_Ventana::SetHijoActivo(V_Ventana* ventana)
{
    servicios_ventanas::SetCursorVisible(ventana == nullptr);
    if (hijoActivo) {
        V_Ventana* anterior = hijoActivo;
        hijoActivo = nullptr;
        anterior->Desactiva();
    }
    if (hijoRaton) {
        V_Ventana* anterior = hijoRaton;
        hijoRaton = nullptr;
        anterior->SaleRaton();
    }
    if (ventana && TieneHijo(ventana)) {
        ventana->Activa();
        hijoActivo = ventana;
    }
}

void V_Ventana::EjecutaSeleccionado()
{
    if (hijoRaton)
        hijoRaton->Ejecuta();
    else if (hijoActivo)
        hijoActivo->Ejecuta();
}

void V_Ventana::RefrescaRaton()
{
    if (hijoActivo) return;
    int32_t mx = 0, my = 0;
    if (!servicios_ventanas::GetPosicionRaton(mx, my)) return;
    V_Ventana* debajo = BuscaHijoEnPunto(mx, my);
    if (debajo != hijoRaton) {
        V_Ventana* anterior = hijoRaton;
        hijoRaton = debajo;
        if (anterior) anterior->SaleRaton();
        if (debajo) debajo->EntraRaton();
    } else if (debajo) {
        debajo->RatonEncima();
    }
}

bool V_Ventana::BuscaTeclaRapida(int32_t contexto, int32_t tecla)
{
    if (teclaRapida == tecla) {
        PulsaTecla(contexto);
        return true;
    }
    for (size_t i = 0; i < hijos.size(); ++i)
        if (hijos[i]->BuscaTeclaRapida(contexto, tecla)) return true;
    return false;
}

int32_t V_Ventana::PideConfirmacion(int32_t tipo, uint32_t idTexto, V_Ventana* emisor, int32_t comando,
                                    int32_t parametro)
{
    if (respuesta == 0) {
        pregunta.pendiente = true;
        pregunta.tipo = tipo;
        pregunta.texto = g_TablaTextos ? g_TablaTextos->GetTexto(idTexto) : nullptr;
        pregunta.emisor = emisor;
        pregunta.propietario = this;
        pregunta.comando = comando;
        pregunta.parametro = parametro;
        return 1;
    }
    const int32_t dada = respuesta;
    pregunta.pendiente = false;
    respuesta = 0;
    return dada;
}

void V_Ventana::SetRespuesta(int32_t valor)
{
    for (V_Ventana* v = this; v; v = v->padre) {
        if (v->pregunta.pendiente) {
            v->respuesta = valor;
            return;
        }
    }
}

PreguntaVentana* V_Ventana::GetPregunta()
{
    for (V_Ventana* v = this; v; v = v->padre)
        if (v->pregunta.pendiente) return &v->pregunta;
    return nullptr;
}

bool V_Ventana::IsDescendienteDe(const V_Ventana* otra) const
{
    if (!otra) return false;
    for (const V_Ventana* v = this; v; v = v->padre)
        if (v == otra) return true;
    return false;
}

bool V_Ventana::IntersectanRects(const GERect& a, const GERect& b)
{
    return a.x < b.x + b.ancho && b.x < a.x + a.ancho && a.y < b.y + b.alto && b.y < a.y + a.alto;
}

bool V_Ventana::PuntoEnRect(const GERect& r, int32_t px, int32_t py)
{
    return r.x <= px && px < r.x + r.ancho && r.y <= py && py < r.y + r.alto;
}
