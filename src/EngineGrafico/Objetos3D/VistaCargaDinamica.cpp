#include "EngineGrafico/Objetos3D/VistaCargaDinamica.h"

#include <new>

bool ImagenCargaDinamica::Crea(uint32_t anchoImagen, uint32_t altoImagen, uint32_t cuentaParches)
{
    Libera();
    if (anchoImagen == 0 || altoImagen == 0) return false;
    ancho = anchoImagen;
    alto = altoImagen;
    bloquesX = uint32_t((uint64_t(ancho) + 63) >> 6);
    bloquesY = uint32_t((uint64_t(alto) + 63) >> 6);
    if (cuentaParches != 0) {
        parches.reset(new (std::nothrow) ParcheFondo[cuentaParches]);
        if (parches) numParches = cuentaParches;
    }
    const uint64_t celdas = uint64_t(bloquesX) * bloquesY;
    rejilla.reset(new (std::nothrow) uint16_t[celdas]);
    if (!rejilla || (cuentaParches != 0 && !parches)) {
        Libera();
        return false;
    }
    for (uint64_t i = 0; i < celdas; ++i) rejilla[i] = SIN_BLOQUE;
    return true;
}

void ImagenCargaDinamica::Libera()
{
    parches.reset();
    numParches = 0;
    residentes.reset();
    numResidentes = 0;
    rejilla.reset();
    ancho = alto = bloquesX = bloquesY = 0;
}

bool ImagenCargaDinamica::CreaBloquesResidentes(uint32_t cuenta)
{
    residentes.reset(new (std::nothrow) BloqueFondo[cuenta]);
    numResidentes = residentes ? cuenta : 0;
    return residentes != nullptr;
}

void ImagenCargaDinamica::AplicaParches(int32_t escenario, int32_t filaVista, int32_t nivel, int32_t clave,
                                        AvisoCambioFondo* aviso)
{
    for (uint32_t i = 0; i < numParches; ++i) {
        const ParcheFondo& p = parches[i];
        if (p.clave != clave) continue;
        if (p.columna < 0 || p.fila < 0 || uint32_t(p.columna) >= bloquesX || uint32_t(p.fila) >= bloquesY) continue;
        if (rejilla) SetBloque(uint32_t(p.columna), uint32_t(p.fila), uint16_t(p.bloque));
        if (aviso != nullptr) aviso->RefrescaBloque(escenario, filaVista, nivel, p.columna, p.fila);
    }
}

bool VistaCargaDinamica::Crea(uint32_t vistas, uint32_t niveles)
{
    Libera();
    if (vistas == 0 || niveles == 0) return false;
    const uint64_t total = uint64_t(vistas) * niveles;
    entradas.reset(new (std::nothrow) NivelVista[total]);
    if (!entradas) return false;
    for (uint64_t i = 0; i < total; ++i) {
        entradas[i].imagen.reset(new (std::nothrow) ImagenCargaDinamica);
        if (!entradas[i].imagen) {
            Libera();
            return false;
        }
    }
    numVistas = vistas;
    numNiveles = niveles;
    return true;
}

void VistaCargaDinamica::Libera()
{
    entradas.reset();
    numVistas = numNiveles = 0;
}

uint32_t VistaCargaDinamica::AplicaParches(int32_t escenario, int32_t clave, AvisoCambioFondo* aviso)
{
    for (uint32_t v = 0; v < numVistas; ++v)
        for (uint32_t n = 0; n < numNiveles; ++n) {
            NivelVista* entrada = GetNivel(v, n);
            if (entrada->imagen) entrada->imagen->AplicaParches(escenario, int32_t(v), int32_t(n), clave, aviso);
        }
    return numVistas;
}
