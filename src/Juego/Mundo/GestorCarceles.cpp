#include "Juego/Mundo/GestorCarceles.h"

#include <cstring>
#include <new>

#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Script/ServiciosScript.h"
#include "base/CompararTextos.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The text of a child into a name field: false (with a message) when it does not fit.
bool CopiaNombre(const NodoDatos* nodo, char* destino, const char* clave, const char* carcel)
{
    const char* texto = nodo != nullptr ? nodo->ValorTexto() : nullptr;
    if (texto == nullptr) texto = "";
    if (std::strlen(texto) >= size_t(TAM_NOMBRE_POSICION)) {
        DiagnosticoScript("ERR: jail %s: %s \"%s\" is longer than %d characters\n", carcel, clave, texto,
                          TAM_NOMBRE_POSICION - 1);
        return false;
    }
    std::strcpy(destino, texto);
    return true;
}

PosicionNombrada* BuscaEnBanco(BancoPosiciones& banco, const char* nombre)
{
    if (nombre == nullptr || nombre[0] == '\0') return nullptr;
    return dynamic_cast<PosicionNombrada*>(banco.BuscaPosicion(nombre));
}

// What a saved jail takes at least: its read byte.
constexpr uint64_t TAM_MINIMO_CARCEL = 1;

}  // namespace

// ---- Carcel -------------------------------------------------------------------------------------

void Carcel::LiberaNombres()
{
    for (auto& n : nombresPosiciones) n.reset();
}

const char* Carcel::GetNombrePosicion(int32_t i) const
{
    return i >= 0 && i < MAX_CELDAS && nombresPosiciones[i] ? nombresPosiciones[i].get() : nullptr;
}

int32_t Carcel::Lee(const NodoDatos* nodo)
{
    inicializado = false;
    LiberaNombres();
    if (nodo == nullptr) return 1;
    char propio[TAM_NOMBRE_POSICION] = {};
    if (!CopiaNombre(nodo->GetHijo("NOMBRE"), propio, "NOMBRE", "")) return 1;
    std::strcpy(nombre, propio);
    if (!CopiaNombre(nodo->GetHijo("POSICION_PATRULLA"), nombrePosPatrulla, "POSICION_PATRULLA", nombre)) return 1;
    if (nombrePosPatrulla[0] == '\0') {
        DiagnosticoScript("ERR: jail %s has no POSICION_PATRULLA\n", nombre);
        return 1;
    }
    const NodoDatos* celdas = nodo->GetHijo("POSICIONES_CARCEL");
    const int32_t n = celdas != nullptr ? celdas->GetNumHijos() : 0;
    if (n > MAX_CELDAS) {
        DiagnosticoScript("ERR: jail %s has %d cells; at most %d are allowed\n", nombre, n, MAX_CELDAS);
        return 1;
    }
    for (int32_t i = 0; i < n; ++i) {
        nombresPosiciones[i].reset(new (std::nothrow) char[TAM_NOMBRE_POSICION]());
        if (!nombresPosiciones[i] ||
            !CopiaNombre(celdas->GetHijoIndice(i), nombresPosiciones[i].get(), "POSICIONES_CARCEL", nombre)) {
            LiberaNombres();
            return 1;
        }
    }
    inicializado = true;
    return 0;
}

void Carcel::Resuelve(BancoPosiciones& banco)
{
    posPatrulla = BuscaEnBanco(banco, nombrePosPatrulla);
    for (int32_t i = 0; i < MAX_CELDAS; ++i) posiciones[i] = BuscaEnBanco(banco, nombresPosiciones[i].get());
}

PosicionNombrada* Carcel::GetPosLibre() const
{
    for (PosicionNombrada* p : posiciones)
        if (p != nullptr && p->ocupante == nullptr) return p;
    return nullptr;
}

int32_t Carcel::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    if (GrabaCargaValor(direccion, &inicializado, flujo)) return 1;
    if (!inicializado) return 0;
    if (GrabaCargaNombre(direccion, nombre, flujo) || GrabaCargaObjetoPorNombre(direccion, &posPatrulla, flujo))
        return 1;
    for (PosicionNombrada*& p : posiciones)
        if (GrabaCargaObjetoPorNombre(direccion, &p, flujo)) return 1;
    if (direccion) return 0;
    // The names follow the positions found again.
    std::memset(nombrePosPatrulla, 0, sizeof nombrePosPatrulla);
    if (posPatrulla != nullptr) std::memcpy(nombrePosPatrulla, posPatrulla->nombre, TAM_NOMBRE_POSICION - 1);
    LiberaNombres();
    for (int32_t i = 0; i < MAX_CELDAS; ++i) {
        if (posiciones[i] == nullptr) continue;
        nombresPosiciones[i].reset(new (std::nothrow) char[TAM_NOMBRE_POSICION]());
        if (!nombresPosiciones[i]) return 1;
        std::memcpy(nombresPosiciones[i].get(), posiciones[i]->nombre, TAM_NOMBRE_POSICION - 1);
    }
    return 0;
}

// ---- GestorCarceles -----------------------------------------------------------------------------

int32_t GestorCarceles::Lee(const NodoDatos* nodo)
{
    Vacia();
    if (nodo == nullptr) return 1;
    const NodoDatos* lista = nodo->GetHijo("CARCELES");
    const int32_t n = lista != nullptr ? lista->GetNumHijos() : 0;
    if (n <= 0) {
        DiagnosticoScript("ERR: GESTOR_CARCELES has no jails under CARCELES\n");
        return 1;
    }
    carceles.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        std::unique_ptr<Carcel> c(new (std::nothrow) Carcel);
        if (!c || c->Lee(lista->GetHijoIndice(i)) != 0) {
            Vacia();
            return 1;
        }
        carceles.push_back(std::move(c));
    }
    inicializado = true;
    return 0;
}

void GestorCarceles::Resuelve(BancoPosiciones& banco)
{
    for (auto& c : carceles) c->Resuelve(banco);
}

int32_t GestorCarceles::BuscaCarcel(const char* nombre) const
{
    if (nombre == nullptr) return -1;
    for (size_t i = 0; i < carceles.size(); ++i)
        if (IgualesSinMayusculas(carceles[i]->GetNombre(), nombre)) return int32_t(i);
    return -1;
}

Carcel* GestorCarceles::GetCarcel(int32_t indice) const
{
    return indice >= 0 && size_t(indice) < carceles.size() ? carceles[size_t(indice)].get() : nullptr;
}

PosicionNombrada* GestorCarceles::GetPosPatrulla(int32_t indice) const
{
    const Carcel* c = GetCarcel(indice);
    return c != nullptr ? c->GetPosPatrulla() : nullptr;
}

PosicionNombrada* GestorCarceles::GetPosLibre(int32_t indice) const
{
    const Carcel* c = GetCarcel(indice);
    return c != nullptr ? c->GetPosLibre() : nullptr;
}

void GestorCarceles::Vacia() { carceles.clear(); }

void GestorCarceles::Libera()
{
    Vacia();
    inicializado = false;
}

int32_t GestorCarceles::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    bool leido = inicializado;
    int32_t cuenta = int32_t(carceles.size());
    if (GrabaCargaValor(direccion, &leido, flujo) || GrabaCargaValor(direccion, &cuenta, flujo)) return 1;
    if (direccion) {
        for (auto& c : carceles)
            if (c->GrabaCarga(direccion, flujo)) return 1;
        return 0;
    }
    Libera();
    if (cuenta < 0 || uint64_t(cuenta) * TAM_MINIMO_CARCEL > flujo->GetRestantes()) return 1;
    carceles.reserve(size_t(cuenta));
    for (int32_t i = 0; i < cuenta; ++i) {
        std::unique_ptr<Carcel> c(new (std::nothrow) Carcel);
        if (!c || c->GrabaCarga(direccion, flujo)) {
            Libera();
            return 1;
        }
        carceles.push_back(std::move(c));
    }
    inicializado = leido;
    return 0;
}

// ---- LectorCarceles -----------------------------------------------------------------------------

int32_t LectorCarceles::Lee(Mundo& mundo, const NodoDatos* seccion)
{
    mundo.Gestores().GetGestorCarceles().reset();
    if (seccion == nullptr) return 0;
    auto* carceles = new (std::nothrow) GestorCarceles;
    if (carceles == nullptr) return 1;
    if (carceles->Lee(seccion) != 0) {
        delete carceles;
        return 1;
    }
    PonPropio(mundo.Gestores().GetGestorCarceles(), carceles);
    return 0;
}

void LectorCarceles::PreparaTrasCarga(Mundo& mundo)
{
    GestorCarceles* carceles = mundo.Gestores().GetGestorCarceles().get();
    BancoPosiciones* banco = mundo.Gestores().GetBancoPosiciones().get();
    if (carceles != nullptr && banco != nullptr) carceles->Resuelve(*banco);
}
