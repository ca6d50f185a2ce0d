#include "utils/V_VentanaConfirmacion.h"

#include <algorithm>
#include <string>

#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "data/Configuracion.h"
#include "utils/DibujoVentanas.h"
#include "utils/FuenteVentana.h"
#include "utils/GestorVentanas.h"
#include "utils/ServiciosVentanas.h"

namespace {

constexpr int32_t TECLA_ENTER = 13, TECLA_ESC = 27, TECLA_IZQUIERDA = 37, TECLA_DERECHA = 39;
constexpr int32_t MARGEN_TEXTO = 20, ALTO_TEXTO = 40, ALTO_BOTONES = 85;

int32_t Ancho(const GEImagen* imagen) { return imagen ? imagen->GetAncho() : 0; }
int32_t Alto(const GEImagen* imagen) { return imagen ? imagen->GetAlto() : 0; }

}  // namespace

V_VentanaConfirmacion::V_VentanaConfirmacion() = default;

V_VentanaConfirmacion::~V_VentanaConfirmacion() { V_VentanaConfirmacion::Destruye(); }

int32_t V_VentanaConfirmacion::Crea(const char* texto, const GERect* r)
{
    Destruye();
    cajaX = cajaY = 0;
    abierta = false;
    tipo = 0;
    fondo = nullptr;
    si = no = ok = Boton{};
    GERect posicion{r ? r->x : 0, r ? r->y : 0, 0, 0};
    return V_Ventana::Crea(ID, texto, &posicion);
}

void V_VentanaConfirmacion::Destruye()
{
    fondo = nullptr;
    si = no = ok = Boton{};
    libreria.reset();
    V_Ventana::Destruye();
}

void V_VentanaConfirmacion::CargaGraficos()
{
    if (libreria) return;
    libreria = std::make_unique<GELibreriaGrafica>();
    if (libreria->Carga(RUTA_LIBRERIA) == 0) libreria->CalculaPaletas(g_FormatoRGB565);
    fondo = libreria->BuscaImagen("VEntanaPopUp");
    si.normal = libreria->BuscaImagen("Yes1");
    si.pulsadoImagen = libreria->BuscaImagen("Yes2");
    no.normal = libreria->BuscaImagen("No1");
    no.pulsadoImagen = libreria->BuscaImagen("No2");
    ok.normal = libreria->BuscaImagen("Ok1");
    ok.pulsadoImagen = libreria->BuscaImagen("Ok2");

    const int32_t anchoFondo = Ancho(fondo);
    cajaX = static_cast<int32_t>(static_cast<uint32_t>(Configuracion::GetAnchoBase()) >> 1) -
            static_cast<int32_t>(static_cast<uint32_t>(anchoFondo) >> 1);
    cajaY = static_cast<int32_t>(static_cast<uint32_t>(Configuracion::GetAltoBase()) >> 1) -
            static_cast<int32_t>(static_cast<uint32_t>(Alto(fondo)) >> 1);
    const int32_t arriba = cajaY + ALTO_BOTONES;
    const int32_t huecoSi = std::max((anchoFondo - 2 * Ancho(si.normal)) / 3, 0);
    si.rect = {cajaX + huecoSi, arriba, Ancho(si.normal), Alto(si.normal)};
    const int32_t huecoNo = std::max((anchoFondo - 2 * Ancho(no.normal)) / 3, 0);
    no.rect = {cajaX + std::max(0, Ancho(no.normal) + 2 * huecoNo), arriba, Ancho(no.normal), Alto(no.normal)};
    ok.rect = {cajaX + std::max(0, (anchoFondo - Ancho(ok.normal)) / 2), arriba, Ancho(ok.normal), Alto(ok.normal)};
}

void V_VentanaConfirmacion::Pinta(GELienzo& lienzo)
{
    V_Ventana* raiz = gestor ? gestor->GetRaiz() : nullptr;
    const bool preguntaPadre = padre && padre->IsPreguntaPendiente();
    if (!abierta && preguntaPadre) {
        abierta = true;
        const PreguntaVentana* pregunta = padre->GetPregunta();
        if (raiz) SetRect(raiz->GetRect());
        CargaGraficos();
        tipo = pregunta ? pregunta->tipo : 0;
        si.pulsado = si.armado = no.pulsado = no.armado = ok.pulsado = ok.armado = false;
        if (gestor) {
            gestor->CapturaRaton(this);
            gestor->SetFoco(this);
        }
    } else if (!abierta) {
        if (rect.ancho != 0 || rect.alto != 0) {
            const GERect raizRect = raiz ? raiz->GetRect() : GERect{};
            SetRect({raizRect.x, raizRect.y, 0, 0});
            if (gestor) {
                gestor->LiberaRaton(gestor->GetCaptura());
                gestor->QuitaFoco();
            }
        }
        return;
    }
    PintaContenido(lienzo);
    V_Ventana::Pinta(lienzo);
}

void V_VentanaConfirmacion::PintaContenido(GELienzo& lienzo)
{
    if (!fondo) return;
    PintaImagenVentana(lienzo, fondo, cajaX, cajaY, 0, 1, 32);
    Boton* botones[2];
    const int32_t n = BotonesDelTipo(botones);
    for (int32_t i = 0; i < n; ++i) {
        GEImagen* imagen = botones[i]->pulsado ? botones[i]->pulsadoImagen : botones[i]->normal;
        if (imagen) PintaImagenVentana(lienzo, imagen, botones[i]->rect.x, botones[i]->rect.y, 0, 1, 32);
    }
    const PreguntaVentana* pregunta = padre ? padre->GetPregunta() : nullptr;
    if (pregunta && pregunta->texto) PintaTextoAjustado(lienzo, pregunta->texto, fondo->GetAncho() - 2 * MARGEN_TEXTO);
}

int32_t V_VentanaConfirmacion::CortaLinea(const FuenteVentana& fuente, const char* texto, int32_t ancho)
{
    const std::string todo(texto);
    int32_t recordada = -1;
    size_t inicio = 0;
    while (true) {
        size_t fin = todo.find(' ', inicio);
        if (fin == std::string::npos) fin = todo.size();
        if (fuente.GetAnchoTexto(todo.substr(0, fin).c_str()) >= ancho) break;
        recordada = static_cast<int32_t>(fin);
        if (fin == todo.size()) break;
        inicio = fin + 1;
    }
    if (recordada < 0) {
        const size_t primera = todo.find(' ');
        return static_cast<int32_t>(primera == std::string::npos ? todo.size() : primera);
    }
    return recordada;
}

void V_VentanaConfirmacion::PintaTextoAjustado(GELienzo& lienzo, const char* texto, int32_t ancho)
{
    const FuenteVentana* fuente = g_ServiciosVentanas ? g_ServiciosVentanas->GetFuentePregunta() : nullptr;
    if (!fuente) return;
    std::string resto(texto);
    const int32_t paso = fuente->GetAltoTexto(texto) + 1;
    for (int32_t linea = 0;; ++linea) {
        const int32_t n = CortaLinea(*fuente, resto.c_str(), ancho);
        if (n <= 0) break;
        const std::string trozo = resto.substr(0, static_cast<size_t>(n));
        const int32_t x = cajaX + MARGEN_TEXTO + std::max(0, (ancho - fuente->GetAnchoTexto(trozo.c_str())) / 2);
        fuente->PintaTexto(lienzo, x, cajaY + ALTO_TEXTO + linea * paso, trozo.c_str(), 0, 1);
        if (static_cast<size_t>(n) >= resto.size()) break;
        resto.erase(0, static_cast<size_t>(n) + 1);
    }
}

int32_t V_VentanaConfirmacion::BotonesDelTipo(Boton* botones[2])
{
    if (tipo == TIPO_SI_NO) {
        botones[0] = &si;
        botones[1] = &no;
        return 2;
    }
    if (tipo == TIPO_OK) {
        botones[0] = &ok;
        return 1;
    }
    return 0;
}

void V_VentanaConfirmacion::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    const int32_t x = evento.param1, y = evento.param2;
    Boton* botones[2];
    const int32_t n = BotonesDelTipo(botones);
    switch (evento.tipo) {
    case EVT_RATON_MOVIDO:
        for (int32_t i = 0; i < n; ++i) botones[i]->pulsado = botones[i]->armado && PuntoEnRect(botones[i]->rect, x, y);
        return;
    case EVT_IZQUIERDO_PULSADO:
        for (int32_t i = 0; i < n; ++i)
            if (PuntoEnRect(botones[i]->rect, x, y)) botones[i]->pulsado = botones[i]->armado = true;
        return;
    case EVT_IZQUIERDO_SOLTADO:
        if (tipo == TIPO_OK) {
            if (ok.pulsado)
                Responde(RESPUESTA_OK);
            else
                ok.pulsado = ok.armado = false;
        } else if (tipo == TIPO_SI_NO) {
            if (si.pulsado)
                Responde(RESPUESTA_SI);
            else if (no.pulsado)
                Responde(RESPUESTA_NO);
            else
                si.armado = no.armado = false;
        }
        return;
    case EVT_DERECHO_PULSADO: Responde(RESPUESTA_NO); return;
    default: V_Ventana::ProcesaRaton(contexto, evento); return;
    }
}

bool V_VentanaConfirmacion::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (tipo == TIPO_CUALQUIER_TECLA && evento.tipo == EVT_TECLA_SOLTADA) {
        Responde(evento.param1);
        return false;
    }
    if (evento.tipo != EVT_TECLA_PULSADA || evento.modificadores != 0) return false;
    switch (evento.param1) {
    case TECLA_ENTER: Responde(RESPUESTA_OK); return true;
    case TECLA_ESC: Responde(RESPUESTA_NO); return false;
    case TECLA_IZQUIERDA:
    case TECLA_DERECHA: return true;
    default: return false;
    }
}

void V_VentanaConfirmacion::ProcesaMensaje(int32_t, const EventoInput& evento)
{
    if (evento.tipo != EVT_DISPOSITIVO_PULSADA) return;
    if (evento.param1 == 1)
        Responde(RESPUESTA_OK);
    else if (evento.param1 == 6 || evento.param1 == 7)
        Responde(RESPUESTA_NO);
}

void V_VentanaConfirmacion::Responde(int32_t respuesta)
{
    // Only an open box answers: a second choice before it closes would replay the command again.
    if (!abierta || !padre) return;
    abierta = false;
    padre->SetRespuesta(respuesta);
    const PreguntaVentana* pregunta = padre->GetPregunta();
    if (pregunta && pregunta->propietario)
        pregunta->propietario->Comando(pregunta->emisor, pregunta->comando, pregunta->parametro);
}
