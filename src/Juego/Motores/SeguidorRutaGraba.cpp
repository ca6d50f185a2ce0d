// The route follower's save record.
#include <cstring>
#include <new>

#include "Juego/Comun/GrabaCargaMundo.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Motores/SeguidorRuta.h"
#include "data/GrabaCarga.h"

namespace {
constexpr uint32_t TAM_NOMBRE_BICHO = 32;
}  // namespace

// On load the name is the field's bytes up to its first zero (all 32 when there is none).
int32_t GrabaCargaNombreBichoFijo(int32_t direccion, Bicho** campo, FlujoGrabaCarga* flujo)
{
    MundoGrabaCarga* mundo = GetMundoGrabaCarga();
    char n[TAM_NOMBRE_BICHO + 1] = {};
    if (direccion && *campo && mundo) {
        if (const char* nombre = mundo->NombreBicho(*campo)) std::strncpy(n, nombre, TAM_NOMBRE_BICHO);
    }
    if (GrabaCargaBytes(flujo, direccion, n, TAM_NOMBRE_BICHO)) return 1;
    if (!direccion) {
        n[TAM_NOMBRE_BICHO] = '\0';
        *campo = n[0] != '\0' && mundo ? mundo->BuscaBicho(n) : nullptr;
    }
    return 0;
}

namespace {

template <typename... T>
int32_t Valores(int32_t d, FlujoGrabaCarga* f, T*... campos)
{
    return (GrabaCargaValor(d, campos, f) || ...) ? 1 : 0;
}

}  // namespace

int32_t SeguidorRuta::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) Reinicia();
    if (GrabaCargaValor(guardando, &configurado, flujo)) return 1;
    if (!configurado) return 0;
    uint32_t conPerfil = perfil && numPuntosPerfil > 0 ? 1 : 0;
    const int32_t fallo =
        Valores(guardando, flujo, &estado, &siguiendo, &rutaPuesta) ||
        GrabaCargaNombreBichoFijo(guardando, &bicho, flujo) ||
        Valores(guardando, flujo, &velocidad, &corre, &siguienteEtapa, &etapaActual, &terminado, &posturaPendiente,
                &posturaMoviendo, &restauraVelocidad, &posturaHecha, &levantado, &tipoPostura, &movimientoDirecto,
                &opSigue, &opLevanta, &opVallasEspeciales, &opOrden, &opTeletransporte, &opNoZambulle, &opPerfil,
                &pasosRestantes, &ultimoPasoReclamado, &cruzando, &faseCruce, &enTransicion, &aguaTrasTransicion) ||
        GrabaCargaVector(guardando, &puntoA, flujo) || GrabaCargaVector(guardando, &puntoB, flujo) ||
        Valores(guardando, flujo, &colocacionPendiente, &usandoEscala, &alturaBase, &distanciaBase, &pendiente,
                &reservado) ||
        GrabaCargaVector(guardando, &posicionInicio, flujo) || Valores(guardando, flujo, &numPuntosPerfil, &conPerfil);
    if (fallo) {
        if (!guardando) Reinicia();
        return 1;
    }
    if (!guardando) {
        // The points are checked against what the stream still holds before anything is made.
        if (conPerfil > 1 || numPuntosPerfil < 0 ||
            (conPerfil && static_cast<uint64_t>(numPuntosPerfil) * 8u > flujo->GetRestantes())) {
            Reinicia();
            return 1;
        }
        if (conPerfil && numPuntosPerfil > 0) {
            perfil.reset(new (std::nothrow) float[2 * static_cast<size_t>(numPuntosPerfil)]);
            if (!perfil) {
                Reinicia();
                return 1;
            }
            capacidadPerfil = numPuntosPerfil;
        }
    }
    bool bien = true;
    if (conPerfil)
        for (int32_t i = 0; bien && i < 2 * numPuntosPerfil; ++i)
            bien = GrabaCargaValor(guardando, &perfil[i], flujo) == 0;
    bien = bien && Valores(guardando, flujo, &indiceHorizonte, &indicePerfil) == 0 &&
           GrabaCargaRefTramo(guardando, &tramoEntrada, flujo) == 0 &&
           GrabaCargaRefTramo(guardando, &tramoSalida, flujo) == 0 &&
           GrabaCargaVector(guardando, &puntoTramoEntrada, flujo) == 0 &&
           GrabaCargaVector(guardando, &puntoTramoSalida, flujo) == 0 &&
           GrabaCargaVector(guardando, &posicionEntrada, flujo) == 0 &&
           GrabaCargaVector(guardando, &posicionSalida, flujo) == 0;
    if (bien && faseCruce >= 1 && faseCruce <= 5) bien = GrabaCargaNombreBichoFijo(guardando, &puertaCruce, flujo) == 0;
    if (!bien) {
        if (!guardando) Reinicia();
        return 1;
    }
    return 0;
}
