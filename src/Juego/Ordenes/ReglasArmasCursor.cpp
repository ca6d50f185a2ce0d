#include "Juego/Ordenes/ReglasArmasCursor.h"

#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/EntradasAcciones.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/ReglasPuertaCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {
// Capabilities and ammunition of the weapons a character may watch a zone with.
constexpr int32_t CAPACIDAD_PISTOLA = 6;
constexpr int32_t CAPACIDAD_BAZOOKA = 24;
constexpr int32_t CAPACIDAD_METRALLETA = 41;
constexpr int32_t CAPACIDAD_RIFLE_CORTO = 42;
}  // namespace

bool IsOrdenLibreCursor() { return GetServiciosAccionesCursor().IsOrdenLibre(); }

Vector3D GetPuntoMundo(const PuntoCursor& punto)
{
    return {punto.PuntoMundo[0], punto.PuntoMundo[1], punto.PuntoMundo[2]};
}

bool GetPuntoDummy(const Dummy* dummy, PuntoObjeto& punto)
{
    if (dummy == nullptr) return false;
    punto.dueno = dummy->dueno;
    return dummy->GetPosicion(punto.posicion, punto.poligono);
}

int32_t GetParamAccionPersonaje(const Bicho* personaje) { return GetParamAccionAliado(GetIdentidadBicho(personaje)); }

int32_t GetEscenaVentanaEnUso(const Bicho* personaje)
{
    const Bicho* ventana = personaje != nullptr ? personaje->GetVentanaEnUso() : nullptr;
    const DatosVentana* datos = ventana != nullptr ? DatosDeVentana(ventana) : nullptr;
    return datos != nullptr ? datos->escenaSalida : -1;
}

int32_t GetEscenaDummy(const Bicho* personaje)
{
    const Dummy* dummy = personaje != nullptr ? personaje->GetDummy() : nullptr;
    return dummy != nullptr ? GetEscenaPoligonoCursor(dummy->sector) : -1;
}

bool PuedeVigilarConArma(const Bicho* personaje)
{
    if (personaje == nullptr) return false;
    if (personaje->GetTipoCompor() == TIPO_CURSOR_CHUSMA) return true;
    const ParametrosPersonaje* p = personaje->GetParametrosPersonaje();
    if (p == nullptr || (GetPalabraPersonaje(personaje, PALABRA_HABILIDADES) & HABILIDAD_ARMADO) == 0) return false;
    switch (p->tipoArma) {
    case 1: return p->IsCapacidad(CAPACIDAD_PISTOLA) && p->municionPistola > 0;
    case 3: return p->IsCapacidad(CAPACIDAD_RIFLE_CORTO) && p->municionRifleCorto > 0;
    case 4: return p->IsCapacidad(CAPACIDAD_METRALLETA) && p->municionMetralleta > 0;
    case 7: return p->IsCapacidad(CAPACIDAD_BAZOOKA) && p->municionBazooka > 0;
    default: return false;
    }
}

bool PonOrdenVigilaZona(const EventoRatonMundo& evento, Bicho* personaje, int32_t escenaVentana, Orden& orden)
{
    const PuntoCursor& punto = evento.punto;
    if (personaje == nullptr || evento.tipo != RATON_SUELTA_DERECHO || evento.modificadores != TECLAS_SOLO_CTRL ||
        punto.PoligonoSuelo == nullptr || !PuedeVigilarConArma(personaje)) {
        return false;
    }
    const int32_t escena = personaje->GetVentanaEnUso() != nullptr ? escenaVentana : personaje->GetEscenario();
    if (GetEscenaPoligonoCursor(punto.PoligonoSuelo) != escena) return false;
    PonOrdenPunto(orden, V_VIGILA_ZONA, punto);
    return true;
}

PoligonoMapa* GetPoligonoSalidaPaso(const Bicho* paso)
{
    if (paso == nullptr) return nullptr;
    switch (paso->GetTipoCompor()) {
    case TIPO_CURSOR_VENTANA: {
        const DatosVentana* datos = DatosDeVentana(paso);
        return datos != nullptr ? datos->salida.poligono : nullptr;
    }
    case TIPO_CURSOR_PUERTA: {
        const DatosPuerta* datos = GetDatosPuertaDe(paso);
        return datos != nullptr ? datos->poligonoSalida : nullptr;
    }
    case TIPO_CURSOR_ESCALA:
    case TIPO_CURSOR_ACCESO_ESCALA: {
        PosMundo salida;
        int32_t escena = -1;
        uint32_t angulo = 0;
        if (!GetLadoOpuestoPaso(paso, salida, escena, angulo)) return nullptr;
        return salida.poligono;
    }
    default: return nullptr;
    }
}

bool IsPuertaCerradaConLlave(const Bicho* puerta)
{
    const DatosPuerta* datos = GetDatosPuertaDe(puerta);
    return datos != nullptr && datos->cerradaConLlave != 0;
}

bool PuedeLanzarObjeto(int32_t tipoObjeto, const PuntoCursor& punto, Bicho* personaje, bool conPasoEnUso)
{
    if (!punto.IsValido() || punto.PoligonoSuelo == nullptr || personaje == nullptr) return false;
    ObjetosPortados* portados = personaje->GetObjetosPortados();
    if (portados == nullptr || !portados->TieneTipo(tipoObjeto)) return false;
    const int32_t parametro = GetParamAccionPersonaje(personaje);
    if (Bicho* paso = punto.BichoCursor) {
        if (GetPoligonoSalidaPaso(paso) == nullptr) return false;
        if (IsOrdenLibreCursor()) return true;
        const Vector3D destino = paso->GetPosicion();
        return PuedeAccion69SobrePunto(personaje, &destino, parametro, 0, 1.0f);
    }
    const ParametrosPersonaje* p = personaje->GetParametrosPersonaje();
    if (p == nullptr) return false;
    const int32_t escenaPunto = GetEscenaPoligonoCursor(punto.PoligonoSuelo);
    const Vector3D destino = GetPuntoMundo(punto);
    if ((conPasoEnUso ? p->bichoAccion : p->ventanaAsomado) == nullptr) {
        if (escenaPunto != personaje->GetEscenario()) return false;
        return IsOrdenLibreCursor() || PuedeAccion57SobrePunto(personaje, &destino, parametro, 0, 1.0f);
    }
    const int32_t escena = GetEscenaVentanaEnUso(personaje);
    if (escenaPunto != escena) return false;
    return IsOrdenLibreCursor() || PuedeAccion58SobrePuntoF(personaje, &destino, escena, parametro, 0, 1.0f);
}

bool PuedeLanzarSenuelo(int32_t tipoObjeto, const PuntoCursor& punto, Bicho* personaje, bool soloVentana)
{
    if (personaje == nullptr || punto.PoligonoSuelo == nullptr) return false;
    ObjetosPortados* portados = personaje->GetObjetosPortados();
    if (portados == nullptr || !portados->TieneTipo(tipoObjeto) || !punto.PoligonoSuelo->IsTransitable()) {
        return false;
    }
    const ParametrosPersonaje* p = personaje->GetParametrosPersonaje();
    if (p == nullptr) return false;
    const Bicho* paso = p->bichoAccion;
    if (paso != nullptr && soloVentana && paso->GetTipoCompor() != TIPO_CURSOR_VENTANA) paso = nullptr;
    const int32_t escenaPunto = GetEscenaPoligonoCursor(punto.PoligonoSuelo);
    const Vector3D destino = GetPuntoMundo(punto);
    const int32_t parametro = GetParamAccionPersonaje(personaje);
    if (paso == nullptr) {
        if (escenaPunto != personaje->GetEscenario()) return false;
        return IsOrdenLibreCursor() || PuedeAccion67SobrePunto(personaje, &destino, parametro, 0, 1.0f);
    }
    const int32_t escena = GetEscenaVentanaEnUso(personaje);
    if (escena < 0 || escenaPunto != escena) return false;
    return IsOrdenLibreCursor() || PuedeAccion68SobrePuntoF(personaje, &destino, escena, parametro, 0, 1.0f);
}

void PonOrdenDummy(Orden& orden, int32_t tipo, Dummy* dummy)
{
    orden.SetTipo(tipo);
    if (ParametrosDummy* p = orden.Get<ParametrosDummy>()) p->dummy = dummy;
}
