#include "Juego/Ordenes/ConvencionesAccionCursor.h"

#include <cmath>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/PoligonoMapa.h"

namespace {
const ParametrosPersonaje* Parametros(const Bicho* bicho)
{
    return bicho != nullptr ? bicho->GetParametrosPersonaje() : nullptr;
}
}  // namespace

bool TieneParametros(const Bicho* bicho) { return Parametros(bicho) != nullptr; }

uint32_t GetPalabraPersonaje(const Bicho* bicho, int32_t palabra)
{
    const ParametrosPersonaje* p = Parametros(bicho);
    const uint32_t* valor = p != nullptr ? p->GetPalabraCapacidad(palabra) : nullptr;
    return valor != nullptr ? *valor : 0;
}

bool TieneCapacidad(const Bicho* bicho, int32_t capacidad)
{
    const ParametrosPersonaje* p = Parametros(bicho);
    return p != nullptr && p->IsCapacidad(capacidad);
}

uint32_t GetEstadoPersonaje(const Bicho* bicho) { return GetPalabraPersonaje(bicho, PALABRA_ESTADO); }

Bicho* GetEsconditePersonaje(const Bicho* bicho)
{
    const ParametrosPersonaje* p = Parametros(bicho);
    return p != nullptr ? p->escondite : nullptr;
}

Bicho* GetCuerpoCargado(const Bicho* bicho)
{
    const ParametrosPersonaje* p = Parametros(bicho);
    return p != nullptr ? p->cuerpoLlevado : nullptr;
}

Bicho* GetDuenoPersonaje(const Bicho* bicho)
{
    const ParametrosPersonaje* p = Parametros(bicho);
    return p != nullptr ? p->amo : nullptr;
}

bool IsConocido(const Bicho* personaje, const Bicho* bicho)
{
    ParametrosPersonaje* p = personaje != nullptr ? personaje->GetParametrosPersonaje() : nullptr;
    return p != nullptr && bicho != nullptr && p->conocidos.Contiene(const_cast<Bicho*>(bicho));
}

bool IsEscondido(const Bicho* bicho) { return (GetEstadoPersonaje(bicho) & ESTADO_ESCONDIDO) != 0; }

bool PuedeNadar(const Bicho* bicho) { return (GetPalabraPersonaje(bicho, PALABRA_HABILIDADES) & HABILIDAD_NADAR) != 0; }

bool IsAgua(const PuntoCursor& punto, bool bajoAgua)
{
    if (punto.PoligonoSuelo == nullptr) return false;
    const uint8_t terreno = punto.PoligonoSuelo->tipoTerreno;
    return terreno == TERRENO_CURSOR_AGUA || (bajoAgua && terreno == TERRENO_CURSOR_BAJO_AGUA);
}

PosMundo GetPosMundo(const PuntoCursor& punto)
{
    return {punto.PuntoMundo[0], punto.PuntoMundo[1], punto.PuntoMundo[2], punto.PoligonoSuelo};
}

void PonOrdenPunto(Orden& orden, int32_t tipo, const PuntoCursor& punto)
{
    orden.SetTipo(tipo);
    if (ParametrosPunto* p = orden.Get<ParametrosPunto>()) p->pos = GetPosMundo(punto);
}

void PonOrdenBicho(Orden& orden, int32_t tipo, Bicho* bicho)
{
    orden.SetTipo(tipo);
    if (ParametrosBicho* p = orden.Get<ParametrosBicho>()) p->bicho = bicho;
}

bool IsClic(const EventoRatonMundo& evento, Orden& orden)
{
    if (evento.tipo == RATON_DOBLE_CLIC) {
        orden.correr = 1;
        return true;
    }
    return evento.tipo == RATON_CLIC;
}

void ProcesaRatonEstandar(AccionCursor& accion, const EventoRatonMundo& evento, Bicho* seleccionado,
                          int32_t ordenObjetivo)
{
    if (seleccionado == nullptr) return;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO) orden.SetTipo(V_DEJA_DE_IR);
    } else if (IsClic(evento, orden)) {
        Bicho* bicho = evento.punto.BichoCursor;
        if (bicho != nullptr && accion.IsValidoSobreBicho(bicho, seleccionado)) {
            PonOrdenBicho(orden, ordenObjetivo, bicho);
        } else if (evento.punto.PoligonoSuelo != nullptr) {
            PonOrdenPunto(orden, V_VETE_A_PUNTO, evento.punto);
        }
    }
    AccionCursor::EnviaOrden(orden, 0);
}

int32_t GetCursorEstandar(AccionCursor& accion, const PuntoCursor& punto, Bicho* seleccionado, int32_t valido,
                          int32_t invalido)
{
    Bicho* bicho = punto.BichoCursor;
    return bicho != nullptr && accion.IsValidoSobreBicho(bicho, seleccionado) ? valido : invalido;
}

bool IsCancelableEstandar(const Bicho* seleccionado)
{
    return !TieneParametros(seleccionado) || (GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO) == 0;
}

bool IsCancelableEstricto(const Bicho* seleccionado)
{
    return TieneParametros(seleccionado) && (GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO) == 0;
}

int32_t GetEscenaPoligonoCursor(const PoligonoMapa* poligono) { return GetIndiceEscenarioPoligono(poligono); }

bool IsEnEscenaDe(const PuntoCursor& punto, const Bicho* personaje)
{
    return personaje != nullptr && punto.PoligonoSuelo != nullptr &&
           GetEscenaPoligonoCursor(punto.PoligonoSuelo) == personaje->GetEscenario();
}

int32_t GetAnguloDesdeEscondite(const Bicho* escondite, float x, float y)
{
    if (escondite == nullptr) return 0;
    const Vector3D& h = escondite->GetPosicion();
    const double angulo = std::atan2(double(y) - double(h.y), double(x) - double(h.x));
    // Truncated toward zero, then kept to 32 bits as every binary angle is.
    const int64_t entero = static_cast<int64_t>(angulo * 2147483648.0 * 0.31830987732601135);
    return static_cast<int32_t>(static_cast<uint32_t>(entero));
}

bool GetPuntoRayoAAltura(const PuntoCursor& punto, float z, float& x, float& y)
{
    if (punto.Transformacion == nullptr) return false;
    float mundo[3] = {};
    punto.Transformacion->Desproyecta(mundo, punto.PuntoPlano, z);
    if (!std::isfinite(mundo[0]) || !std::isfinite(mundo[1])) return false;
    x = mundo[0];
    y = mundo[1];
    return true;
}
