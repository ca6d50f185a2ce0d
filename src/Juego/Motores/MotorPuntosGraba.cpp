// The lift motor's save block: the base block, then the motor's own fields and its stops, field by
// field. A load checks every count against the bytes present before it allocates, and refuses a
// stop or an index that would leave the cabin outside its list.
#include <cmath>
#include <cstring>
#include <new>

#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Motores/MotorPuntos.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"
#include "data/NombreDatos.h"

namespace {

constexpr uint64_t BYTES_PUNTO_SIMPLE = 12;
constexpr uint64_t BYTES_PUNTO = 12 + 4 + 4 + 1 + 1 + 12 + 4 + 32 + 4 + 4 + 1;

// A 32-byte animation set name: read to its first zero; a field with no zero, or a name that would
// leave the data folders, fails the load.
int32_t GrabaCargaJuegoAnimaciones(int32_t guardando, char nombre[32], FlujoGrabaCarga* flujo)
{
    if (GrabaCargaBytes(flujo, guardando, nombre, 32)) return 1;
    if (guardando) return 0;
    if (std::memchr(nombre, 0, 32) == nullptr) return 1;
    const size_t largo = std::strlen(nombre);
    std::memset(nombre + largo, 0, 32 - largo);
    return largo > 0 && !IsNombreDatosSeguro(nombre) ? 1 : 0;
}

int32_t GrabaCargaPunto(int32_t g, PuntoInterEscenario* p, FlujoGrabaCarga* f)
{
    return GrabaCargaVector(g, &p->posicion, f) || GrabaCargaValor(g, &p->angulo, f) ||
                   GrabaCargaValor(g, &p->escenario, f) || GrabaCargaValor(g, &p->transicion, f) ||
                   GrabaCargaValor(g, &p->dePaso, f) || GrabaCargaVector(g, &p->posicionAcceso, f) ||
                   GrabaCargaValor(g, &p->anguloAcceso, f) || GrabaCargaJuegoAnimaciones(g, p->juegoAnimaciones, f) ||
                   GrabaCargaValor(g, &p->zBias, f) || GrabaCargaValor(g, &p->factorVolumen, f) ||
                   GrabaCargaValor(g, &p->visible, f)
               ? 1
               : 0;
}

int32_t GrabaCargaCuenta(int32_t guardando, int32_t* cuenta, uint64_t bytes, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(guardando, cuenta, flujo)) return 1;
    if (guardando) return 0;
    return *cuenta < 0 || static_cast<uint64_t>(*cuenta) * bytes > flujo->GetRestantes() ? 1 : 0;
}

bool EnLista(int32_t indice, int32_t cuenta) { return indice >= 0 && indice < cuenta; }

}  // namespace

int32_t MotorPuntos::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) {
        LiberaPuntos();
        Resetea();
    }
    const int32_t base = SerializaBase(guardando, flujo);
    if (base != 0) {
        if (!guardando) {
            LiberaPuntos();
            Resetea();
        }
        return base;
    }
    if (!configurado) return 0;
    if (SerializaPropio(guardando, flujo) == 0) return 0;
    if (!guardando) {
        Libera();
        Resetea();
    }
    return 1;
}

int32_t MotorPuntos::SerializaPropio(int32_t g, FlujoGrabaCarga* f)
{
    int32_t reservado = 0;
    uint8_t reservadoByte = 0;
    if (GrabaCargaValor(g, &subestado, f) || GrabaCargaValor(g, &reservado, f) ||
        GrabaCargaValor(g, &sinPruebaEscenario, f) || GrabaCargaDesplazamiento(g, &desplazamiento, f) ||
        GrabaCargaDesplazamiento(g, &desplazamientoAnterior, f))
        return 1;
    if (GrabaCargaValor(g, &velocidadVector.x, f) || GrabaCargaValor(g, &velocidadVector.y, f) ||
        GrabaCargaValor(g, &indiceActual, f) || GrabaCargaValor(g, &velocidadMax, f) ||
        GrabaCargaValor(g, &velocidad, f) || GrabaCargaValor(g, &aceleracion, f) ||
        GrabaCargaValor(g, &pasoVertical, f) || GrabaCargaJuegoAnimaciones(g, juegoAnimaciones, f) ||
        GrabaCargaValor(g, &zBias, f) || GrabaCargaValor(g, &reservadoByte, f) ||
        GrabaCargaValor(g, &vectorEmpuje.x, f) || GrabaCargaValor(g, &vectorEmpuje.y, f) ||
        GrabaCargaValor(g, &numEmpujes, f))
        return 1;
    reservado = 0;
    if (GrabaCargaValor(g, &reservado, f) || GrabaCargaValor(g, &reservado, f) ||
        GrabaCargaValor(g, &indiceObjetivo, f) || GrabaCargaValor(g, &indiceSiguiente, f) ||
        GrabaCargaValor(g, &indiceInicio, f) || GrabaCargaValor(g, &factorVolumen, f))
        return 1;
    int32_t numSimples = numPuntosSimples;
    if (GrabaCargaValor(g, &numSimples, f) || GrabaCargaValor(g, &escenarioInicial, f) ||
        GrabaCargaValor(g, &movidoEsteTick, f))
        return 1;
    int32_t presencia = puntosSimples != nullptr ? 1 : 0;
    if (GrabaCargaValor(g, &presencia, f)) return 1;
    if (presencia != 0) {
        if (!g) {
            if (numSimples < 0 || static_cast<uint64_t>(numSimples) * BYTES_PUNTO_SIMPLE > f->GetRestantes()) return 1;
            puntosSimples = new (std::nothrow) Vector3D[numSimples > 0 ? numSimples : 1];
            if (puntosSimples == nullptr) return 1;
            numPuntosSimples = numSimples;
        }
        for (int32_t i = 0; i < numPuntosSimples; ++i)
            if (GrabaCargaVector(g, &puntosSimples[i], f)) return 1;
    } else if (!g && numSimples != 0) {
        return 1;  // a count without its list
    }
    if (GrabaCargaValor(g, &modoInterEscenario, f) || GrabaCargaValor(g, &factorVolumen, f)) return 1;
    int32_t cuenta = puntos.GetCuenta();
    if (GrabaCargaCuenta(g, &cuenta, BYTES_PUNTO, f)) return 1;
    for (int32_t i = 0; i < cuenta; ++i) {
        if (g) {
            if (GrabaCargaPunto(g, puntos[i], f)) return 1;
            continue;
        }
        PuntoInterEscenario p;
        if (GrabaCargaPunto(g, &p, f)) return 1;
        if (AnadePunto(p.posicion, p.angulo, p.escenario, p.posicionAcceso, p.anguloAcceso, p.dePaso != 0,
                       p.transicion != 0, p.visible != 0, p.juegoAnimaciones, p.zBias, p.factorVolumen) < 0)
            return 1;
    }
    if (g) return 0;
    // What the tick would index with must name a stop of the list.
    const bool subestadoValido = subestado == PUNTOS_PARADO || subestado == PUNTOS_RETENIDO ||
                                 subestado == PUNTOS_VIAJANDO || subestado == PUNTOS_EMPUJADO ||
                                 subestado == PUNTOS_BLOQUEADO;
    if (!subestadoValido || !std::isfinite(indiceActual)) return 1;
    if (cuenta == 0) return indiceActual == 0.0f && subestado != PUNTOS_VIAJANDO ? 0 : 1;
    if (!(indiceActual >= -0.5f && indiceActual < static_cast<float>(cuenta) - 0.5f)) return 1;
    return EnLista(indiceObjetivo, cuenta) && EnLista(indiceSiguiente, cuenta) && EnLista(indiceInicio, cuenta) ? 0 : 1;
}
