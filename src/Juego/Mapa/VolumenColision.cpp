#include "Juego/Mapa/VolumenColision.h"

#include <cmath>
#include <new>

#include "Juego/Comun/GrabaCargaReferencias.h"
#include "base/AngulosBinarios.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The float of a required key; false when the key is missing.
bool LeeRequerido(const NodoDatos* nodo, const char* clave, float& valor)
{
    int32_t porDefecto = 0;
    valor = nodo->GetFloatFlag(clave, &porDefecto, 0.0f);
    return porDefecto == 0;
}

}  // namespace

// ---- Reading ----------------------------------------------------------------------------------

int32_t VolumenColision::Lee(const NodoDatos* nodo) { return LeeConTipo(nodo, VOLUMEN_NINGUNO); }

int32_t VolumenColision::LeeConTipo(const NodoDatos* nodo, int32_t nuevoTipo)
{
    Libera();
    if (nodo == nullptr || !LeeRequerido(nodo, "ALTURA", altura)) return 1;
    tipo = nuevoTipo;
    configurado = 1;
    return 0;
}

int32_t VolumenColision::LeeCilindro(const NodoDatos* nodo)
{
    Libera();
    if (nodo == nullptr || !LeeRequerido(nodo, "ALTURA", altura) || !LeeRequerido(nodo, "RADIO", radio)) return 1;
    tipo = VOLUMEN_CILINDRO;
    configurado = 1;
    return 0;
}

int32_t VolumenColision::LeePoligono(const NodoDatos* nodo)
{
    Libera();
    radioEnvolvente = radioEnvolventeCuadrado = RADIO_NO_CALCULADO;
    if (nodo == nullptr || !LeeRequerido(nodo, "ALTURA", altura)) return 1;
    tipo = VOLUMEN_POLIGONO;
    const NodoDatos* vertices = nodo->GetHijo("VERTICES");
    const int32_t n = vertices != nullptr ? vertices->GetNumHijos() : 0;
    if (n > 0) {
        if (contorno.Redimensiona(static_cast<uint32_t>(n)) != 0) return 1;
        for (int32_t i = 0; i < n; ++i) {
            const NodoDatos* vertice = vertices->GetHijoIndice(i);
            // A point is a list of two numbers; anything else is a missing point.
            if (vertice == nullptr || vertice->GetNumHijos() != 2) return 1;
            float p[2];
            vertice->ComoPunto(p);
            contorno.puntos[i] = {p[0], p[1]};
        }
        const float orientacion = OrientacionConvexa(contorno.puntos, contorno.cuenta);
        if (orientacion == 0.0f || !contorno.OrientaHorario()) return 1;
        const bool invertido = orientacion > 0.0f;
        flagsVertices.reset(new (std::nothrow) int32_t[n]());
        if (!flagsVertices) return 1;
        auto marca = [&](const char* clave, int32_t bit) {
            const NodoDatos* lista = nodo->GetHijo(clave);
            const int32_t cuenta = lista != nullptr ? lista->GetNumHijos() : 0;
            for (int32_t k = 0; k < cuenta; ++k) {
                const NodoDatos* indice = lista->GetHijoIndice(k);
                if (indice == nullptr) continue;
                int32_t i = indice->ValorInt();
                if (i < 0 || i >= n) continue;
                if (invertido) i = n - 1 - i;
                flagsVertices[i] |= bit;
            }
        };
        marca("VERTICES_CLOCKWISE_NOARRASCAR", VERTICE_SIN_DESLIZAR_HORARIO);
        marca("VERTICES_ANTICLOCKWISE_NOARRASCAR", VERTICE_SIN_DESLIZAR_ANTIHORARIO);
    }
    posicionCache = {POSICION_CACHE_VACIA, POSICION_CACHE_VACIA, POSICION_CACHE_VACIA};
    obsoleto = 1;
    configurado = 1;
    return 0;
}

void VolumenColision::Libera()
{
    flagsVertices.reset();
    configurado = 0;
}

// ---- Setters ----------------------------------------------------------------------------------

int32_t VolumenColision::SetCilindro(float nuevaAltura, float nuevoRadio)
{
    Libera();
    tipo = VOLUMEN_CILINDRO;
    altura = nuevaAltura;
    radio = nuevoRadio;
    configurado = 1;
    return 0;
}

int32_t VolumenColision::SetPoligono(float nuevaAltura, uint32_t n, const Punto2D* puntos)
{
    Libera();
    radioEnvolvente = radioEnvolventeCuadrado = RADIO_NO_CALCULADO;
    tipo = VOLUMEN_POLIGONO;
    altura = nuevaAltura;
    if (puntos == nullptr || contorno.Redimensiona(n) != 0) return 1;
    for (uint32_t i = 0; i < n; ++i) contorno.puntos[i] = puntos[i];
    obsoleto = 1;
    configurado = 1;
    return 0;
}

int32_t VolumenColision::SetPoligonoDesdeArray(float nuevaAltura, const ArrayPuntos& puntos)
{
    if (puntos.cuenta == 0) return 1;
    return SetPoligono(nuevaAltura, puntos.cuenta, puntos.puntos);
}

int32_t VolumenColision::SetPunto(float nuevaAltura) { return Configura(VOLUMEN_PUNTO, nuevaAltura); }

int32_t VolumenColision::Configura(int32_t nuevoTipo, float nuevaAltura)
{
    Libera();
    tipo = nuevoTipo;
    altura = nuevaAltura;
    configurado = 1;
    return 0;
}

int32_t VolumenColision::SetVertice(uint32_t i, Punto2D punto)
{
    if (i >= contorno.cuenta) return 1;
    contorno.puntos[i] = punto;
    radioEnvolvente = radioEnvolventeCuadrado = RADIO_NO_CALCULADO;
    GetRadio();
    obsoleto = 1;
    return 0;
}

bool VolumenColision::IsDeslizableHorario(uint32_t i) const
{
    return i < contorno.cuenta && (!flagsVertices || (flagsVertices[i] & VERTICE_SIN_DESLIZAR_HORARIO) == 0);
}

bool VolumenColision::IsDeslizableAntihorario(uint32_t i) const
{
    return i < contorno.cuenta && (!flagsVertices || (flagsVertices[i] & VERTICE_SIN_DESLIZAR_ANTIHORARIO) == 0);
}

// ---- Radii and the placed outline ---------------------------------------------------------------

void VolumenColision::CalculaRadios()
{
    float maximo = 0.0f;
    for (uint32_t i = 0; i < contorno.cuenta; ++i) {
        const Punto2D p = contorno.puntos[i];
        const float d = p.x * p.x + p.y * p.y;
        if (d > maximo) maximo = d;
    }
    radioEnvolvente = std::sqrt(maximo);
    radioEnvolventeCuadrado = maximo;
}

float VolumenColision::GetRadio()
{
    switch (tipo) {
    case VOLUMEN_CILINDRO: return radio;
    case VOLUMEN_POLIGONO:
        if (radioEnvolvente == RADIO_NO_CALCULADO || radioEnvolventeCuadrado == RADIO_NO_CALCULADO) CalculaRadios();
        return radioEnvolvente;
    default: return 0.0f;
    }
}

float VolumenColision::GetRadioCuadrado()
{
    switch (tipo) {
    case VOLUMEN_CILINDRO: return radio * radio;
    case VOLUMEN_POLIGONO: GetRadio(); return radioEnvolventeCuadrado;
    default: return 0.0f;
    }
}

const Poligono2D& VolumenColision::GetPoligonoMundo(const Vector3D& posicion, int32_t angulo)
{
    if (obsoleto == 0 && posicion == posicionCache && angulo == anguloCache) return poligonoMundo;
    obsoleto = 0;
    poligonoMundo.Redimensiona(contorno.cuenta);
    const float radianes = static_cast<float>(angulo) * RADIANES_POR_UNIDAD;
    const float c = std::cos(radianes), s = std::sin(radianes);
    for (uint32_t i = 0; i < poligonoMundo.cuenta; ++i) {
        const Punto2D p = contorno.puntos[i];
        poligonoMundo.vertices[i].x = posicion.x + c * p.x - s * p.y;
        poligonoMundo.vertices[i].y = posicion.y + s * p.x + c * p.y;
    }
    poligonoMundo.CalculaAristas();
    posicionCache = posicion;
    anguloCache = angulo;
    return poligonoMundo;
}

void VolumenColision::RecalculaPoligonoMundo()
{
    obsoleto = 1;
    GetPoligonoMundo(posicionCache, anguloCache);
}

// ---- Save block ---------------------------------------------------------------------------------

int32_t GrabaCargaContorno(int32_t guardando, ArrayPuntos* contorno, FlujoGrabaCarga* flujo)
{
    uint32_t cuenta = contorno->cuenta;
    if (GrabaCargaValor(guardando, &cuenta, flujo)) return 1;
    if (!guardando) {
        if (contorno->cuenta != 0) return 1;
        if (uint64_t{cuenta} * 8 > flujo->GetRestantes()) return 1;
        if (cuenta != 0 && contorno->Redimensiona(cuenta) != 0) return 1;
    }
    for (uint32_t i = 0; i < contorno->cuenta; ++i)
        if (GrabaCargaValor(guardando, &contorno->puntos[i].x, flujo) ||
            GrabaCargaValor(guardando, &contorno->puntos[i].y, flujo))
            return 1;
    return 0;
}

int32_t VolumenColision::GrabaCargaPoligono(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaContorno(guardando, &contorno, flujo)) return 1;
    int32_t hayFlags = flagsVertices ? 1 : 0;
    if (GrabaCargaValor(guardando, &hayFlags, flujo)) return 1;
    if (hayFlags != 0) {
        const uint32_t n = contorno.cuenta;
        if (!guardando) {
            if (uint64_t{n} * 4 > flujo->GetRestantes()) return 1;
            flagsVertices.reset(new (std::nothrow) int32_t[n > 0 ? n : 1]());
            if (!flagsVertices) return 1;
        }
        for (uint32_t i = 0; i < n; ++i)
            if (GrabaCargaValor(guardando, &flagsVertices[i], flujo)) return 1;
    }
    return GrabaCargaVector(guardando, &posicionCache, flujo) || GrabaCargaValor(guardando, &anguloCache, flujo) ||
                   GrabaCargaValor(guardando, &obsoleto, flujo) ||
                   GrabaCargaValor(guardando, &radioEnvolvente, flujo) ||
                   GrabaCargaValor(guardando, &radioEnvolventeCuadrado, flujo)
               ? 1
               : 0;
}

int32_t VolumenColision::GrabaCarga(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    bool hayVolumen = configurado != 0;
    if (GrabaCargaValor(guardando, &hayVolumen, flujo)) return 1;
    if (guardando) {
        if (!hayVolumen) return 0;
        if (GrabaCargaValor(GRABA, &tipo, flujo) || GrabaCargaValor(GRABA, &altura, flujo)) return 1;
        if (tipo == VOLUMEN_CILINDRO) return GrabaCargaValor(GRABA, &radio, flujo);
        if (tipo != VOLUMEN_POLIGONO) return 0;
        if (contorno.cuenta == 0) {
            // An outline read without points overlaps nothing and cannot be saved: the save fails
            // and the volume is left unconfigured.
            flagsVertices.reset();
            tipo = VOLUMEN_NINGUNO;
            configurado = 0;
            return 1;
        }
        return GrabaCargaPoligono(GRABA, flujo);
    }
    Libera();
    if (!hayVolumen) return 0;
    int32_t r = GrabaCargaValor(CARGA, &tipo, flujo) || GrabaCargaValor(CARGA, &altura, flujo);
    if (r == 0 && (tipo < VOLUMEN_NINGUNO || tipo > VOLUMEN_PUNTO)) r = 1;
    if (r == 0 && tipo == VOLUMEN_CILINDRO) r = GrabaCargaValor(CARGA, &radio, flujo);
    if (r == 0 && tipo == VOLUMEN_POLIGONO) {
        obsoleto = 0;
        r = GrabaCargaPoligono(CARGA, flujo);
        // No save holds a polygon without points: such a block is refused like any broken one.
        if (r == 0 && contorno.cuenta == 0) r = 1;
        if (r == 0) RecalculaPoligonoMundo();
    }
    if (r != 0) {
        // What was read of a broken block goes, so that the volume can be loaded again.
        flagsVertices.reset();
        contorno.Redimensiona(0);
        tipo = VOLUMEN_NINGUNO;
        return 1;
    }
    configurado = 1;
    return 0;
}
