#include "Juego/Mundo/BancoPosiciones.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Juego/Geometria/PoligonoMapa.h"
#include "base/CompararTextos.h"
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
