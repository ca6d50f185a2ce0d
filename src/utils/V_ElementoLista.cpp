#include "utils/V_ElementoLista.h"

#include <cstdio>

#include "data/ConfigFuentes.h"
#include "platform/Plataforma.h"
#include "utils/FuenteVentana.h"

namespace {

bool IsIdiomaOriental() { return g_ConfigFuentes && g_ConfigFuentes->idiomaOriental; }

}  // namespace

V_ElementoLista::~V_ElementoLista() { Libera(); }

int32_t V_ElementoLista::Inicia()
{
    linea.reset();
    iniciado = true;
    return 0;
}

void V_ElementoLista::Libera()
{
    if (linea && linea->IsInicializada()) linea->Libera();
    linea.reset();
    iniciado = false;
}

void V_ElementoLista::EditaTexto(bool empezar, bool conIME)
{
    linea.reset();
    if (empezar) {
        linea = std::make_unique<LineaEdicion>();
        linea->Inicializa(GetFuente(), 0, 0, GetLongitudMax(), static_cast<uint32_t>(GetAnchoMax()), GetTexto(), 0xFFFF,
                          conIME);
    }
    if (conIME && IsIdiomaOriental()) plataforma::ActivaEntradaTexto(empezar);
}

int32_t V_ElementoLista::ProcesaTecla(const EventoInput& evento)
{
    if (!linea) return LineaEdicion::RESULTADO_ESC;
    const int32_t resultado = linea->ProcesaTecla(evento, nullptr);
    if (resultado == LineaEdicion::RESULTADO_ENTER) SetTexto(linea->GetTexto());
    return resultado;
}

int32_t V_ElementoTexto::Crea(const FuenteVentana* nuevaFuente, const char* nuevo, uint32_t maximo)
{
    LiberaTexto();
    fuente = nuevaFuente;
    longitudMax = maximo;
    SetTexto(nuevo);
    return 0;
}

void V_ElementoTexto::LiberaTexto()
{
    texto.clear();
    tieneTexto = false;
}

void V_ElementoTexto::SetTexto(const char* nuevo)
{
    tieneTexto = nuevo != nullptr;
    texto = nuevo ? nuevo : "";
}

void V_ElementoTexto::Pinta(GELienzo& lienzo, int32_t x, int32_t y, bool seleccionado, bool)
{
    if (!fuente) return;
    char formateado[TAM_FORMATO];
    std::snprintf(formateado, sizeof formateado, seleccionado ? "\t900%s" : "\t500%s", tieneTexto ? texto.c_str() : "");
    fuente->PintaTexto(lienzo, x, y + fuente->GetDesplazamientoComun(), formateado, 0, 1);
}

bool V_ElementoTexto::AceptaPulsacion(int32_t y)
{
    if (!fuente) return false;
    const int32_t alto = fuente->GetAltoLinea();
    return alto - fuente->GetAltoTexto(tieneTexto ? texto.c_str() : "") < y && y < alto;
}
