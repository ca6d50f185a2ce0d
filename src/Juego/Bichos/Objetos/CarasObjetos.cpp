// What the bicho faces answer from the item parts themselves: the save face makes and saves the
// carried items, the backpack and a trailer's occupants (through the bicho's parts face, by their
// own records), makes a placed world object or silhouette and saves it and an animator by their own
// records, and makes and saves the approach data, logical state and aimed-firing record; the graphics and query faces walk the
// carried items and read a weapon's ammunition. Every other part is saved by the face of the part
// of the game that builds it.
#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/Accion.h"
#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Bichos/PartesPostura.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Objetos/Mochila.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ServiciosGrabaBicho.h"
#include "Juego/Comun/GrabaCargaMundo.h"
#include "Juego/Comun/GrabaCargaReferencias.h"

const char* ServiciosGrabaBicho::GetNombreReserva(const void* reserva)
{
    MundoGrabaCarga* mundo = GetMundoGrabaCarga();
    const char* nombre =
        reserva && mundo ? mundo->NombrePosicion(static_cast<const PosicionNombrada*>(reserva)) : nullptr;
    return nombre ? nombre : "";
}

void* ServiciosGrabaBicho::BuscaReserva(const char* nombre)
{
    MundoGrabaCarga* mundo = GetMundoGrabaCarga();
    return mundo ? mundo->BuscaPosicion(nombre) : nullptr;
}

namespace {

// A carried-items list or a trailer's occupants made for the bicho; null when it cannot be had.
template <class T>
T* Inicializada(Bicho* bicho)
{
    auto* parte = new (std::nothrow) T;
    if (parte != nullptr && parte->Inicializa(bicho) != 0) {
        delete parte;
        return nullptr;
    }
    return parte;
}

}  // namespace

void* ServiciosGrabaBicho::Crea(ParteGrabada tipo, Bicho* bicho)
{
    switch (tipo) {
    case PARTE_PORTADOS: return Inicializada<ObjetosPortados>(bicho);
    case PARTE_MOCHILA: return bicho != nullptr ? bicho->CreaMochila(0, 0, GRAFICO_MOCHILA_NINGUNO) : nullptr;
    case PARTE_OCUPANTES: return Inicializada<OcupantesRemolque>(bicho);
    // A placed world object and a silhouette are rebuilt from their own record.
    case PARTE_OBJETO_MUNDO:
    case PARTE_SILUETA: return new (std::nothrow) ObjetoMundo;
    case PARTE_APROXIMACION:
    case PARTE_ESTADO_LOGICO:
    case PARTE_APUNTADOR: return CreaPartePostura(tipo, bicho);
    default: return nullptr;
    }
}

int32_t ServiciosGrabaBicho::Graba(ParteGrabada tipo, int32_t direccion, FlujoGrabaCarga* flujo, void* parte,
                                   Bicho* bicho)
{
    if (parte == nullptr) return 1;
    switch (tipo) {
    case PARTE_PORTADOS: return static_cast<ObjetosPortados*>(parte)->Graba(direccion, flujo);
    case PARTE_MOCHILA: return static_cast<Mochila*>(parte)->Graba(direccion, flujo);
    case PARTE_OCUPANTES: return static_cast<OcupantesRemolque*>(parte)->Graba(direccion, flujo);
    case PARTE_ANIMADOR: return static_cast<Animador*>(parte)->Serializa(direccion, flujo);
    case PARTE_ACCION: return static_cast<Accion*>(parte)->Serializa(direccion, flujo);
    case PARTE_OBJETO_MUNDO:
    case PARTE_SILUETA: return static_cast<ObjetoMundo*>(parte)->Graba(direccion, flujo);
    case PARTE_APROXIMACION:
    case PARTE_ESTADO_LOGICO:
    case PARTE_APUNTADOR: return GrabaPartePostura(tipo, direccion, flujo, parte, bicho);
    default: return 1;
    }
}

Bicho* ServiciosConsultasBicho::GetObjetoPortado(const Bicho* bicho, int32_t indice)
{
    if (bicho == nullptr || bicho->GetObjetosPortados() == nullptr) return nullptr;
    return bicho->GetObjetosPortados()->GetObjetoEn(indice);
}

int32_t* ServiciosConsultasBicho::GetMunicion(Bicho* arma)
{
    if (arma == nullptr || !IsArmaConMunicion(arma->GetTipoCompor()) || arma->GetDatosTipo() == nullptr) return nullptr;
    return static_cast<int32_t*>(arma->GetDatosTipo()) + 1;
}
