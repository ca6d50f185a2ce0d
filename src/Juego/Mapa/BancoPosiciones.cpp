#include "Juego/Mapa/BancoPosiciones.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Juego/Geometria/PoligonoMapa.h"
#include "base/CompararTextos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {
CreaPosicion g_creaPosicion = nullptr;

// Copies at most 31 characters and the terminator.
void CopiaNombre(char (&destino)[TAM_NOMBRE_POSICION], const char* origen)
{
    const size_t n = std::min(std::strlen(origen), size_t(TAM_NOMBRE_POSICION - 1));
    std::memcpy(destino, origen, n);
    destino[n] = '\0';
}
}  // namespace

void PonCreaPosicion(CreaPosicion funcion) { g_creaPosicion = funcion; }

void BancoPosiciones::Libera()
{
    CIteradorLista<Posicion*> it;
    for (it.Inicia(&posiciones, true); !it.IsFinal(); it.Avanza()) delete it.Actual();
    it.Termina();
    posiciones.Vacia();
    cargado = 0;
}

int32_t BancoPosiciones::Lee(const NodoDatos* nodo)
{
    Libera();
    int32_t error = 0;
    const int32_t n = nodo ? nodo->GetNumHijos() : 0;
    for (int32_t i = 0; i < n && !error; ++i) {
        Posicion* p = g_creaPosicion ? g_creaPosicion() : nullptr;
        if (!p) {
            error = 1;
            break;
        }
        p->nombrada = 0;
        p->nombre[0] = '\0';
        error = p->Lee(nodo->GetHijoIndice(i)) != 0;
        if (p->posicion.poligono) p->posicion.z = p->posicion.poligono->GetAlturaEn(p->posicion.x, p->posicion.y);
        if (!posiciones.Anade(p)) {
            delete p;
            error = 1;
        }
    }
    NombraPosiciones();
    cargado = error ? 0 : 1;
    return error;
}

void BancoPosiciones::NombraPosiciones()
{
    char base[TAM_NOMBRE_POSICION] = "SINNOMBRE";
    int32_t contador = 1;
    CIteradorLista<Posicion*> it;
    for (it.Inicia(&posiciones, true); !it.IsFinal(); it.Avanza()) {
        Posicion* p = it.Actual();
        if (p->nombrada && p->nombre[0] != '\0') {
            CopiaNombre(base, p->nombre);
            contador = 0;
        } else {
            char generado[2 * TAM_NOMBRE_POSICION + 16];
            std::snprintf(generado, sizeof generado, "%s_%2d", base, contador);
            CopiaNombre(p->nombre, generado);
            p->nombrada = 1;
        }
        ++contador;
    }
    it.Termina();
}

Posicion* BancoPosiciones::BuscaPosicion(const char* nombre)
{
    if (!nombre) return nullptr;
    Posicion* hallada = nullptr;
    CIteradorLista<Posicion*> it;
    for (it.Inicia(&posiciones, true); !it.IsFinal() && !hallada; it.Avanza())
        if (IgualesSinMayusculas(it.Actual()->nombre, nombre)) hallada = it.Actual();
    it.Termina();
    return hallada;
}

void BancoPosiciones::ResuelveReferencias()
{
    CIteradorLista<Posicion*> it;
    for (it.Inicia(&posiciones, true); !it.IsFinal(); it.Avanza()) it.Actual()->ResuelveReferencias();
    it.Termina();
}

void BancoPosiciones::ActualizaPosiciones()
{
    CIteradorLista<Posicion*> it;
    for (it.Inicia(&posiciones, true); !it.IsFinal(); it.Avanza()) it.Actual()->ActualizaPosicion();
    it.Termina();
}

int32_t BancoPosiciones::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) Libera();
    uint8_t flag = cargado;
    if (GrabaCargaValor(direccion, &flag, flujo) != 0) return 1;
    if (flag == 0) return 0;
    int32_t n = posiciones.GetCuenta();
    int32_t error = GrabaCargaValor(direccion, &n, flujo);
    if (direccion == GRABA) {
        CIteradorLista<Posicion*> it;
        for (it.Inicia(&posiciones, true); !it.IsFinal() && !error; it.Avanza())
            error = it.Actual()->GrabaCarga(GRABA, flujo);
        it.Termina();
        return error ? 1 : 0;
    }
    // Every record takes at least a byte: a count the bytes left cannot hold is a damaged save.
    error = error || n < 0 || uint64_t(n) > flujo->GetRestantes();
    for (int32_t i = 0; i < n && !error; ++i) {
        Posicion* p = g_creaPosicion ? g_creaPosicion() : nullptr;
        if (!p || p->GrabaCarga(CARGA, flujo) != 0 || !posiciones.Anade(p)) {
            delete p;
            error = 1;
        }
    }
    if (error) {
        Libera();
        return 1;
    }
    cargado = 1;
    return 0;
}
