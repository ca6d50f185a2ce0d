#include "Juego/Interfaz/SubInterfaz.h"

#include <algorithm>
#include <cstring>

#include "Juego/Bichos/SeleccionPersonajes.h"
#include "Juego/Ordenes/BotonItem.h"
#include "Juego/Ordenes/Orden.h"
#include "data/GrabaCarga.h"

// ---- The order route ----

int32_t EnvioOrdenesPaneles::EnviaOrden(Bicho*, const Orden&) { return -1; }
// The local player and whether it may act are the owners' of the characters: 0 and allowed outside a
// network game.
int32_t EnvioOrdenesPaneles::GetJugadorLocal() { return GetJugadorLocalSeleccion(); }
bool EnvioOrdenesPaneles::IsControlLocalPermitido() { return IsControlLocalPermitidoSeleccion(); }

namespace {
EnvioOrdenesPaneles s_envioVacio;
EnvioOrdenesPaneles* s_envio = nullptr;
}  // namespace

EnvioOrdenesPaneles& GetEnvioOrdenesPaneles() { return s_envio ? *s_envio : s_envioVacio; }
void PonEnvioOrdenesPaneles(EnvioOrdenesPaneles* envio) { s_envio = envio; }

int32_t GetPausaReposoCara(int32_t esperaMinima, uint32_t aleatorio)
{
    const int64_t margen = 401 - int64_t(esperaMinima);
    if (margen <= 0) return esperaMinima;
    return esperaMinima + int32_t(aleatorio % uint64_t(margen));
}

// ---- The panel base ----

SubInterfaz::~SubInterfaz() { configurada = 0; }

void SubInterfaz::Libera() { configurada = 0; }

void SubInterfaz::SetCursorArmas(uint8_t estado, uint8_t, const EventoRatonMundo&) { cursorArmas = estado; }
void SubInterfaz::SetOpcion(uint8_t estado, uint8_t, const EventoRatonMundo&) { opcion = estado; }
void SubInterfaz::SetCursorSensible(uint8_t estado, uint8_t, const EventoRatonMundo&) { cursorSensible = estado; }

void SubInterfaz::Reinicia()
{
    std::memset(nombre, 0, sizeof(nombre));
    itemActivo = 0;
    controlTeclado = 0;
    cursorArmas = 0;
    opcion = 0;
    buceoTeclado = 0;
    marcaSeleccion = 0;
    activa = 0;
}

int32_t SubInterfaz::Configura(int32_t indiceTerminal, const char* nombrePanel)
{
    Reinicia();
    if (nombrePanel) {
        const std::size_t n = std::min<std::size_t>(std::strlen(nombrePanel), LARGO_NOMBRE);
        std::memcpy(nombre, nombrePanel, n);
    }
    indice = indiceTerminal;
    configurada = 1;
    return 0;
}

int32_t SubInterfaz::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) Reinicia();
    if (GrabaCargaValor(direccion, &configurada, flujo) != 0) {
        configurada = 0;
        return 1;
    }
    if (!configurada) return 0;
    bool ok = GrabaCargaBytes(flujo, direccion, nombre, LARGO_NOMBRE) == 0;
    nombre[LARGO_NOMBRE] = '\0';
    // A name saved without its zero is read to its first zero; the bytes after it are dropped.
    if (!direccion) {
        const std::size_t n = std::strlen(nombre);
        std::memset(nombre + n, 0, sizeof(nombre) - n);
    }
    ok = ok && GrabaCargaValor(direccion, &itemActivo, flujo) == 0;
    ok = ok && GrabaCargaValor(direccion, &activa, flujo) == 0;
    ok = ok && GrabaCargaValor(direccion, &indice, flujo) == 0;
    ok = ok && GrabaCargaValor(direccion, &controlTeclado, flujo) == 0;
    ok = ok && GrabaCargaValor(direccion, &buceoTeclado, flujo) == 0;
    ok = ok && GrabaCargaValor(direccion, &marcaSeleccion, flujo) == 0;
    if (ok && !direccion) ok = (itemActivo == 0 || itemActivo == 1) && indice >= 0 && indice <= MAX_INDICE;
    if (!ok) {
        if (!direccion) {
            Reinicia();
            indice = 0;
        }
        configurada = 0;
        return 1;
    }
    return 0;
}

// ---- Orders ----

void SubInterfaz::SellaJugador(Orden& orden) { orden.jugador = GetEnvioOrdenesPaneles().GetJugadorLocal(); }

void SubInterfaz::EnviaOrdenMundo(Bicho* bicho, Orden& orden)
{
    SellaJugador(orden);
    if (bicho) GetEnvioOrdenesPaneles().EnviaOrden(bicho, orden);
}

// ---- Descriptors ----

DescriptorElemento SubInterfaz::DescriptorBoton(int32_t elemento, bool disponible, int32_t numero, bool rojo,
                                                bool activo, bool apagado)
{
    DescriptorElemento d;
    d.id = elemento;
    d.disponible = disponible ? 1 : 0;
    d.boton = {};
    d.boton.estado = -1;
    d.boton.numero = numero;
    d.boton.rojo = rojo ? 1 : 0;
    d.boton.activo = activo ? 1 : 0;
    d.boton.apagado = apagado ? 1 : 0;
    return d;
}

DescriptorElemento SubInterfaz::DescriptorVida(int32_t elemento, int32_t vida, int32_t vidaMaxima)
{
    DescriptorElemento d;
    d.id = elemento;
    d.disponible = 1;
    d.barra = {};
    d.barra.porcentaje = vidaMaxima > 0 ? int32_t(int64_t(vida) * 100 / vidaMaxima) : 0;
    return d;
}

DescriptorElemento SubInterfaz::DescriptorTriBarras(int32_t elemento, uint8_t cristal, float oxigeno, float esfuerzo,
                                                    float resistencia, bool veOxigeno, bool veEsfuerzo,
                                                    bool veResistencia)
{
    DescriptorElemento d;
    d.id = elemento;
    d.disponible = 1;
    d.tribarra = {};
    d.tribarra.cristal = cristal;
    const int32_t valores[3] = {int32_t(oxigeno), int32_t(esfuerzo), int32_t(resistencia)};
    int32_t orden[3] = {};
    for (int32_t i = 0; i < 3; ++i)
        for (int32_t j = 0; j < 3; ++j)
            if (j != i && (valores[j] > valores[i] || (valores[j] == valores[i] && j < i))) ++orden[i];
    d.tribarra.oxigeno = valores[0];
    d.tribarra.esfuerzo = valores[1];
    d.tribarra.resistencia = valores[2];
    d.tribarra.ordenOxigeno = orden[0];
    d.tribarra.ordenEsfuerzo = orden[1];
    d.tribarra.ordenResistencia = orden[2];
    d.tribarra.veOxigeno = veOxigeno ? 1 : 0;
    d.tribarra.veEsfuerzo = veEsfuerzo ? 1 : 0;
    d.tribarra.veResistencia = veResistencia ? 1 : 0;
    return d;
}
