#include "Juego/Ordenes/ServiciosAccionesCursor.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Escenarios/ListaZonasMapa.h"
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
