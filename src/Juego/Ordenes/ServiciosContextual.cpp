#include "Juego/Ordenes/ServiciosContextual.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporDecorado.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/DatosDispositivos.h"
#include "Juego/Bichos/DatosEscondite.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Navegacion/DatosAproximacion.h"
#include "Juego/Vistas/PuntoCursor.h"
#include "base/RegistroCaras.h"

namespace {
ServiciosContextual s_Ninguno;
ServiciosContextual* s_Servicios = &s_Ninguno;

bool Llena(const char* d) { return IsServiciosContextualInstalados() && s_Servicios->IsParteLlena(d); }

const AltaGrupoCara ALTAS_CONTEXTUAL[] = {
    {"ServiciosContextual", "the kind data of safes, boxes, telephones, switches, wire fences and hooks",
     "scenery behaviours' logic", [] { return Llena("scenery behaviours' logic"); }},
    {"ServiciosContextual", "the climbing points of a climbable wall", "weapons' impacts",
     [] { return Llena("weapons' impacts"); }},
    {"ServiciosContextual", "the gunner's seat of a vehicle", "vehicles", [] { return Llena("vehicles"); }},
};
}  // namespace

ServiciosContextual& GetServiciosContextual() { return *s_Servicios; }

bool IsServiciosContextualInstalados() { return s_Servicios != &s_Ninguno; }

void PonServiciosContextual(ServiciosContextual* servicios) { s_Servicios = servicios ? servicios : &s_Ninguno; }

bool GetDatosObjetoCursor(const Bicho* bicho, DatosObjetoCursor& datos)
{
    if (const DatosEscondite* escondite = GetDatosEscondite(bicho)) {
        datos.capacidad = escondite->capacidad;
        datos.ocupantes = escondite->ocupantes;
        datos.soloCanijos = escondite->soloCanijos;
        return true;
    }
    const int32_t tipo = bicho != nullptr ? bicho->GetTipoCompor() : 0;
    if (const ComporEscala* escala = tipo == 70 || tipo == 122 ? GetComporEscala(bicho) : nullptr) {
        datos.colocada = escala->escalada.desplegada;
        datos.sabana = escala->escalada.sabana;
        datos.ocupada = escala->IsOcupada() ? 1 : 0;
        return true;
    }
    if (tipo == TPB_TELEFONO && bicho->GetDatosTipo() != nullptr) {
        datos.primerByte = static_cast<const DatosTelefono*>(bicho->GetDatosTipo())->enUso;
        return true;
    }
    if (tipo == TPB_CAJAFUERTE && bicho->GetDatosTipo() != nullptr) {
        datos.primerByte = static_cast<const DatosCajaFuerte*>(bicho->GetDatosTipo())->abierta;
        return true;
    }
    return GetServiciosContextual().GetDatosObjeto(bicho, datos);
}

bool IsEnZonaCogida(const Bicho* bicho, const PuntoCursor& punto)
{
    FormaVolumen* forma = bicho != nullptr ? bicho->GetZonaSeleccion() : nullptr;
    if (forma == nullptr || punto.Transformacion == nullptr) return false;
    const PuntoPantalla p{int32_t(punto.PuntoPlano[0]), int32_t(punto.PuntoPlano[1])};
    return forma->IsPuntoEnCimaEscala(*punto.Transformacion, p) || forma->IsPuntoEnCimaGancho(*punto.Transformacion, p);
}

int32_t GetTipoAproximacion(const Bicho* bicho)
{
    const DatosAproximacion* datos = bicho != nullptr ? bicho->GetDatosAproximacion() : nullptr;
    return datos != nullptr ? datos->GetTipo() : 0;
}
