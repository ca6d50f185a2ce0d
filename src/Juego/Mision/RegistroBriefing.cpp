#include "Juego/Mision/RegistroBriefing.h"

#include <cstdio>
#include <cstring>

#include "Juego/Mision/AplicacionMision.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "data/TablaTextos.h"
#include "platform/Plataforma.h"

namespace {

constexpr size_t TAM_LECTURA = 1024;

// An optional text: a 32-bit presence word, then, when present, the text with its length.
int32_t GrabaCargaTextoOpcional(int32_t direccion, std::optional<std::string>& texto, FlujoGrabaCarga* flujo)
{
    int32_t presente = texto ? 1 : 0;
    if (GrabaCargaValor(direccion, &presente, flujo) != 0) return 1;
    if (!presente) {
        if (direccion == CARGA) texto.reset();
        return 0;
    }
    char buffer[RegistroBriefing::MAX_FICHERO + 1] = {};
    if (direccion == GRABA) std::snprintf(buffer, sizeof buffer, "%s", texto->c_str());
    if (GrabaCargaCadena(direccion, buffer, sizeof buffer, flujo) != 0) return 1;
    if (direccion == CARGA) texto = std::string(buffer);
    return 0;
}

}  // namespace

std::optional<std::string> LeeTextoMision(const NodoDatos* nodo, const char* clave, size_t maximo)
{
    if (!nodo || !nodo->GetHijo(clave)) return std::nullopt;
    char buffer[TAM_LECTURA] = {};
    nodo->GetCadena(clave, buffer, sizeof buffer, "");
    const size_t n = std::strlen(buffer);
    if (n == 0) return std::nullopt;
    if (n > maximo) {
        char linea[160];
        std::snprintf(linea, sizeof linea, "Mission: the text of %s is longer than %zu characters and is refused\n",
                      clave, maximo);
        plataforma::SalidaDepuracion(linea);
        return std::nullopt;
    }
    return std::string(buffer);
}

void RegistroBriefing::Reinicia()
{
    leido = 0;
    inicial.reset();
    preview.reset();
    entradas.clear();
    pendiente.reset();
    pedido = 0;
    configurado = 1;
}

void RegistroBriefing::Lee(const NodoDatos* nodo)
{
    inicial = LeeTextoMision(nodo, "INICIAL", MAX_FICHERO);
    preview = LeeTextoMision(nodo, "PREVIEW", MAX_FICHERO);
    entradas.clear();
    const NodoDatos* eventos = nodo ? nodo->GetHijo("EVENTOS") : nullptr;
    for (int32_t i = 0; eventos && i < eventos->GetNumHijos(); ++i) {
        const NodoDatos* item = eventos->GetHijoIndice(i);
        EntradaBriefing entrada;
        char ev[8] = {};
        if (item) item->GetCadena("EV", ev, sizeof ev, "");
        if (std::strlen(ev) == 4) {
            entrada.codigo = TablaTextos::Identificador(ev);
            entrada.fichero = LeeTextoMision(item, "BRI", MAX_FICHERO);
        }
        entradas.push_back(std::move(entrada));
    }
    leido = 1;
}

bool RegistroBriefing::PuedeAbrir()
{
    const bool pantalla = aplicacion && aplicacion->IsPantallaFichero();
    return !pantalla && !pedido;
}

void RegistroBriefing::Abre(const std::string& fichero)
{
    if (aplicacion) aplicacion->PidePantallaConFichero(fichero.c_str(), aplicacion->IsPartidaRed() ? 2 : 1);
    pedido = 1;
}

bool RegistroBriefing::MuestraFichero(const char* fichero)
{
    if (!fichero) return false;
    if (PuedeAbrir()) {
        Abre(fichero);
        return true;
    }
    if (pendiente) return false;
    pendiente = std::string(fichero);
    return true;
}

void RegistroBriefing::Evento(uint32_t codigo)
{
    if (entradas.empty()) return;
    for (EntradaBriefing& e : entradas) {
        if (e.codigo != codigo) continue;
        if (e.mostrado) return;
        // A briefing that can neither open nor wait is not counted as shown.
        if (e.fichero && !MuestraFichero(e.fichero->c_str())) return;
        e.mostrado = 1;
        return;
    }
}

void RegistroBriefing::Actualiza()
{
    if (pendiente && PuedeAbrir()) {
        const std::string fichero = *pendiente;
        pendiente.reset();
        Abre(fichero);
    }
    pedido = 0;
}

int32_t RegistroBriefing::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!flujo) return 1;
    if (GrabaCargaValor(direccion, &configurado, flujo) || GrabaCargaValor(direccion, &leido, flujo) ||
        GrabaCargaTextoOpcional(direccion, inicial, flujo) || GrabaCargaTextoOpcional(direccion, preview, flujo))
        return 1;
    int32_t cuenta = int32_t(entradas.size());
    int32_t presente = cuenta > 0 ? 1 : 0;
    if (GrabaCargaValor(direccion, &cuenta, flujo) || GrabaCargaValor(direccion, &presente, flujo)) return 1;
    if (direccion == CARGA) {
        // An entry takes at least its code, a presence word and its byte.
        if (cuenta < 0 || (presente != 0) != (cuenta > 0) || uint64_t(cuenta) * 9u > flujo->GetRestantes()) return 1;
        entradas.assign(size_t(cuenta), EntradaBriefing{});
    }
    for (EntradaBriefing& e : entradas)
        if (GrabaCargaValor(direccion, &e.codigo, flujo) || GrabaCargaTextoOpcional(direccion, e.fichero, flujo) ||
            GrabaCargaValor(direccion, &e.mostrado, flujo))
            return 1;
    return GrabaCargaTextoOpcional(direccion, pendiente, flujo) || GrabaCargaValor(direccion, &pedido, flujo) ? 1 : 0;
}
