#include "Juego/Ordenes/DespachadorOrdenes.h"

#include <cstdio>
#include <new>

#include "EngineGrafico/Grafico2D/BufferBytes.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/SeleccionPersonajes.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Vistas/ColaPeticionesVista.h"

DespachadorOrdenes::DespachadorOrdenes() = default;

DespachadorOrdenes::~DespachadorOrdenes() = default;

int32_t DespachadorOrdenes::Inicializa(bool red)
{
    enRed = false;
    bytesPendientes = 0;
    bool consistente = true;
    for (int32_t i = 0; i < NUM_TIPOS_ORDEN; ++i)
        if (TablaTiposOrden[i].id != i) consistente = false;
    enRed = red;
    capacidadMensaje = CAPACIDAD_MENSAJE;
    inicializado = consistente;
    return consistente ? 0 : 1;
}

void DespachadorOrdenes::DescribeOrden(const Bicho* bicho, const Orden& orden, char (&texto)[TAM_DESCRIPCION])
{
    const TipoOrden* tipo = GetTipoOrden(orden.tipo);
    std::snprintf(texto, sizeof texto, "%.31s %s correr %d jugador %d", bicho ? bicho->GetNombre() : "",
                  tipo ? tipo->nombre : "?", int(orden.correr), int(orden.jugador));
}

int32_t DespachadorOrdenes::EnviaOrden(Bicho* bicho, const Orden& orden)
{
    if (enRed) {
        std::unique_ptr<BufferBytes> codificada = CodificaOrden(bicho, orden);
        if (!codificada) return 0;
        const auto tamano = int32_t(codificada->GetLongitud());
        pendientes.push_back(std::move(codificada));
        bytesPendientes += tamano;
        return tamano;
    }
    ServiciosMundo* servicios = g_Mundo ? g_Mundo->GetServicios() : nullptr;
    if (servicios && servicios->IsGrabandoOReproduciendo()) {
        char descripcion[TAM_DESCRIPCION];
        DescribeOrden(bicho, orden, descripcion);
        servicios->EscribeTraza("ORDEN: ");
        servicios->EscribeTraza(descripcion);
        servicios->EscribeTraza("\r\n");
    }
    // The character reads the record during the call; it stays the caller's.
    if (bicho) bicho->RecibeEvento(MENSAJE_ORDEN, const_cast<Orden*>(&orden));
    return 0;
}

std::unique_ptr<BufferBytes> DespachadorOrdenes::CodificaOrden(const Bicho* bicho, const Orden& orden) const
{
    if (!GetTipoOrden(orden.tipo)) return nullptr;
    auto buffer = std::unique_ptr<BufferBytes>(new (std::nothrow) BufferBytes);
    if (!buffer || buffer->Asigna(uint32_t(capacidadMensaje), nullptr, BufferBytes::RESERVA) != 0) return nullptr;
    // Names of up to 31 characters make some orders longer than the first capacity.
    buffer->SetCrece(true);
    if (!CodificaOrdenEn(*buffer, bicho, orden, g_Mundo)) return nullptr;
    return buffer;
}

bool DespachadorOrdenes::DecodificaOrden(BufferBytes& buffer, Bicho*& bicho, std::unique_ptr<Orden>& orden) const
{
    bicho = nullptr;
    orden.reset();
    auto leida = std::unique_ptr<Orden>(new (std::nothrow) Orden);
    if (!leida || !DecodificaOrdenDe(buffer, bicho, *leida, g_Mundo)) return false;
    orden = std::move(leida);
    return true;
}

// In a network game every machine asks the same question of the order's own player: whether it
// owns the character (any character outside a game with owners, and any bicho that is no player
// character). Elsewhere it is the view requests' question: whether the local player commands it.
bool DespachadorOrdenes::PuedeMandar(const Orden& orden, Bicho* bicho) const
{
    if (!enRed) return ColaPeticionesVista::Env().IsComandoLocal(bicho);
    if (!IsDuenosPersonajes()) return true;
    const int32_t identidad = GetIdentidadBicho(bicho);
    if (identidad < 1 || identidad > 10) return true;
    return GetJugadorDePersonaje(bicho) == orden.jugador;
}

bool DespachadorOrdenes::AplicaOrdenRecibida(BufferBytes& buffer)
{
    Bicho* bicho = nullptr;
    std::unique_ptr<Orden> orden;
    if (!DecodificaOrden(buffer, bicho, orden)) return false;
    // A mission event is raised by the mission's own rules, never on a peer's word.
    if (bicho && orden->tipo != V_LANZA_EVENTO && PuedeMandar(*orden, bicho))
        bicho->RecibeEvento(MENSAJE_ORDEN, orden.get());
    return true;
}

int32_t DespachadorOrdenes::AplicaOrdenesRecibidas(BufferBytes& buffer, int32_t cuenta)
{
    const uint32_t restantes = buffer.GetTamano() - buffer.GetCursor();
    if (cuenta < 0 || uint64_t(cuenta) * TAM_MINIMO_ORDEN > restantes) return -1;
    int32_t aplicadas = 0;
    while (aplicadas < cuenta && AplicaOrdenRecibida(buffer)) ++aplicadas;
    return aplicadas;
}

void DespachadorOrdenes::VuelcaOrdenes(BufferBytes& mensaje)
{
    for (const std::unique_ptr<BufferBytes>& b : pendientes)
        if (b->GetLongitud() > 0) mensaje.Escribe(b->GetDatos(), b->GetLongitud());
    pendientes.clear();
    bytesPendientes = 0;
}
