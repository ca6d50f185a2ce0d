#include "Juego/Ordenes/ServiciosAccionesCursor.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Escenarios/ListaZonasMapa.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/RegistroCaras.h"

namespace {
ServiciosAccionesCursor s_ninguno;
ServiciosAccionesCursor* s_servicios = &s_ninguno;

bool Llena(const char* d) { return IsServiciosAccionesCursorInstalados() && s_servicios->IsParteLlena(d); }

const AltaGrupoCara ALTAS_ACCIONES_CURSOR[] = {
    {"ServiciosAccionesCursor", "the vehicle word, cabins, lifts, driving and the inflatable boat", "vehicles",
     [] { return Llena("vehicles"); }},
    {"ServiciosAccionesCursor",
     "the kind data of hooks, backpacks, bombs, smoke windows, safes, boxes and fences, and a "
     "behaviour's own value",
     "scenery behaviours' logic", [] { return Llena("scenery behaviours' logic"); }},
    {"ServiciosAccionesCursor", "the dying man's flag word", "animals and other characters",
     [] { return Llena("animals and other characters"); }},
    {"ServiciosAccionesCursor", "the global-action mode and the current panel's free-order and free-aim words",
     "interface", [] { return Llena("interface global actions"); }},
};
}  // namespace

ServiciosAccionesCursor& GetServiciosAccionesCursor() { return *s_servicios; }

bool IsServiciosAccionesCursorInstalados() { return s_servicios != &s_ninguno; }

void PonServiciosAccionesCursor(ServiciosAccionesCursor* servicios)
{
    s_servicios = servicios != nullptr ? servicios : &s_ninguno;
}

bool ServiciosAccionesCursor::IsEscalaColgadaDeVentana(const Bicho* escala, Bicho*& ventana)
{
    const ComporEscala* compor = GetComporEscala(escala);
    ventana = compor != nullptr && compor->escalada.sujeta != 0 ? compor->escalada.portador : nullptr;
    return ventana != nullptr;
}

Bicho* GetVentanaGancho(const Bicho* gancho)
{
    const auto* compor = gancho != nullptr ? dynamic_cast<const ComporGancho*>(gancho->GetCompor()) : nullptr;
    return compor != nullptr && compor->colgado.sujeto != 0 ? compor->colgado.portador : nullptr;
}

uint32_t GetEstadoVida(const Bicho* bicho) { return bicho != nullptr ? bicho->GetEstado(PALABRA_ENTIDAD) : 0; }

bool IsEstadoBicho(const Bicho* bicho, uint32_t n)
{
    if (bicho == nullptr || n >= 64) return false;
    const PalabraEstadoBicho palabra = n < 32 ? PALABRA_CRIATURA : PALABRA_CRIATURA_2;
    return bicho->IsEstado(palabra, 1u << (n % 32));
}

uint32_t GetClasesObjetivo(const Bicho* bicho) { return bicho != nullptr ? bicho->GetEstado(PALABRA_COMPOR_1) : 0; }

uint32_t GetUsosObjetivo(const Bicho* bicho) { return bicho != nullptr ? bicho->GetEstado(PALABRA_COMPOR_2) : 0; }

uint32_t GetCogidasObjetivo(const Bicho* bicho) { return bicho != nullptr ? bicho->GetEstado(PALABRA_INTERFAZ) : 0; }

bool TieneRemolqueLibre(const Bicho* bicho)
{
    OcupantesRemolque* remolque = bicho != nullptr ? bicho->GetOcupantes() : nullptr;
    return remolque != nullptr && remolque->GetLista().IsVacia();
}

bool IsLibreParaTrepar(const Bicho* bicho)
{
    return bicho != nullptr && bicho->GetMotor() != nullptr && bicho->GetEstadoFisico() != FST_PEGADO_PARED;
}

bool IsEnZonaEscape(const PoligonoMapa* poligono)
{
    if (poligono == nullptr || g_Mundo == nullptr) return false;
    const Intendencia* intendencia = g_Mundo->Gestores().GetIntendencia().get();
    if (intendencia == nullptr || intendencia->GetZonas() == nullptr || intendencia->GetZonasMarcadas() == nullptr)
        return false;
    return intendencia->GetZonasMarcadas()->IsPoligonoEnTipo(*intendencia->GetZonas(), poligono,
                                                             ListaZonasVisibles::HUIDA);
}

bool GetLadoOpuestoPaso(const Bicho* paso, PosMundo& pos, int32_t& escena, uint32_t& angulo)
{
    escena = -1;
    angulo = 0;
    const int32_t tipo = paso != nullptr ? paso->GetTipoCompor() : 0;
    if (tipo == 1) {
        const DatosVentana* ventana = DatosDeVentana(paso);
        if (ventana == nullptr) return false;
        pos = ventana->salida;
        escena = ventana->escenaSalida;
        angulo = ventana->angulo;
        return true;
    }
    if (tipo == 54) {
        const auto* acceso = dynamic_cast<const ComporAccesoEscala*>(paso->GetCompor());
        const Bicho* escala = acceso != nullptr ? acceso->escala : nullptr;
        return escala != nullptr && escala->GetTipoCompor() == 3 && GetLadoOpuestoPaso(escala, pos, escena, angulo);
    }
    const ComporEscala* escala = tipo == 3 ? GetComporEscala(paso) : nullptr;
    if (escala == nullptr) return false;
    const RegistroEscalada& r = escala->escalada;
    const DestinoEscala& destino = r.destinoSubida.poligono != nullptr ? r.destinoSubida : r.destinoBajada;
    if (destino.poligono == nullptr) return false;
    pos = {destino.posicion.x, destino.posicion.y, destino.posicion.z, destino.poligono};
    escena = GetEscenarioDePoligono(destino.poligono);
    angulo = destino.angulo;
    return true;
}
