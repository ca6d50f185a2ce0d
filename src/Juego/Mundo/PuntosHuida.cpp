#include "Juego/Mundo/PuntosHuida.h"

#include <cstring>
#include <new>

#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mundo/Mundo.h"
#include "base/CompararTextos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {
constexpr int32_t TAM_NOMBRE_ESCENARIO = 256;
}

PoligonoMapa* PoligonoBajoPuntoEscenario(const char* escenario, const float xyz[3])
{
    if (!g_Mundo || !escenario) return nullptr;
    GeometriaEscenario* g = g_Mundo->GetGeometriaEscenarioPorNombre(escenario);
    return g ? g->GetPoligonoBajoPunto(xyz[0], xyz[1], xyz[2]) : nullptr;
}

// ---- GestorPuntosHuida ------------------------------------------------------------------------

void GestorPuntosHuida::LiberaNombres()
{
    CIteradorLista<char*> it;
    for (it.Inicia(&nombres, true); !it.IsFinal(); it.Avanza()) delete[] it.Actual();
    it.Termina();
    nombres.Vacia();
}

void GestorPuntosHuida::Libera()
{
    LiberaNombres();
    resueltos.Vacia();
    cargado = 0;
}

int32_t GestorPuntosHuida::Lee(const NodoDatos* nodo)
{
    const NodoDatos* posiciones = nodo ? nodo->GetHijo("POSICIONES") : nullptr;
    if (!posiciones) return 1;
    for (int32_t i = 0; i < posiciones->GetNumHijos(); ++i) {
        char* nombre = new (std::nothrow) char[TAM_NOMBRE_POSICION]();
        if (!nombre) return 1;
        if (const NodoDatos* t = posiciones->GetHijoIndice(i)) t->ValorCadena(nombre, TAM_NOMBRE_POSICION);
        if (!nombres.Anade(nombre)) {
            delete[] nombre;
            return 1;
        }
    }
    cargado = 1;
    return 0;
}

void GestorPuntosHuida::Resuelve(BancoPosiciones& banco)
{
    CIteradorLista<char*> it;
    for (it.Inicia(&nombres, true); !it.IsFinal(); it.Avanza())
        if (Posicion* p = banco.BuscaPosicion(it.Actual())) resueltos.Anade(p);
    it.Termina();
    LiberaNombres();
}

Posicion* GestorPuntosHuida::BuscaPosicion(const char* nombre)
{
    if (!nombre) return nullptr;
    Posicion* hallada = nullptr;
    CIteradorLista<Posicion*> it;
    for (it.Inicia(&resueltos, true); !it.IsFinal() && !hallada; it.Avanza())
        if (IgualesSinMayusculas(it.Actual()->nombre, nombre)) hallada = it.Actual();
    it.Termina();
    return hallada;
}

int32_t GestorPuntosHuida::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo, BancoPosiciones* banco)
{
    uint8_t flag = cargado;
    int32_t error = GrabaCargaValor(direccion, &flag, flujo);
    if (!error && flag != 0) {
        int32_t n = resueltos.GetCuenta();
        error = GrabaCargaValor(direccion, &n, flujo);
        if (direccion == GRABA) {
            CIteradorLista<Posicion*> it;
            for (it.Inicia(&resueltos, true); !it.IsFinal() && !error; it.Avanza()) {
                char nombre[TAM_NOMBRE_POSICION] = {};
                std::memcpy(nombre, it.Actual()->nombre, TAM_NOMBRE_POSICION - 1);
                error = GrabaCargaNombre(GRABA, nombre, flujo);
            }
            it.Termina();
        } else {
            // Every name takes at least its length word.
            error = error || n < 0 || uint64_t(n) * 4 > flujo->GetRestantes();
            for (int32_t i = 0; i < n && !error; ++i) {
                char nombre[TAM_NOMBRE_POSICION] = {};
                error = GrabaCargaNombre(CARGA, nombre, flujo);
                Posicion* p = !error && nombre[0] != '\0' && banco ? banco->BuscaPosicion(nombre) : nullptr;
                if (p && !resueltos.Anade(p)) error = 1;
            }
        }
    }
    if (direccion == GRABA) return error ? 1 : 0;
    if (error) {
        VaciaResueltos();
        cargado = 0;
        return 1;
    }
    cargado = flag;
    return 0;
}

// ---- PuntosHuidaDisimulo ----------------------------------------------------------------------

void PuntosHuidaDisimulo::Libera()
{
    CIteradorLista<PuntoHuida*> it;
    for (it.Inicia(&puntos, true); !it.IsFinal(); it.Avanza()) delete it.Actual();
    it.Termina();
    puntos.Vacia();
    cargado = 0;
}

int32_t PuntosHuidaDisimulo::Lee(const NodoDatos* nodo)
{
    if (!nodo) return 1;
    cargado = 1;
    for (int32_t i = 0; i < nodo->GetNumHijos(); ++i) {
        const NodoDatos* hijo = nodo->GetHijoIndice(i);
        if (!hijo) continue;
        auto* punto = new (std::nothrow) PuntoHuida;
        if (!punto) return 1;
        float xyz[3] = {};
        hijo->GetVector3("XYZ", xyz, 0.0f, 0.0f, 0.0f);
        punto->posicion = {xyz[0], xyz[1], xyz[2], nullptr};
        if (hijo->GetHijo("ESC")) {
            char escenario[TAM_NOMBRE_ESCENARIO] = {};
            hijo->GetCadena("ESC", escenario, sizeof escenario, "");
            punto->posicion.poligono = PoligonoBajoPuntoEscenario(escenario, xyz);
        }
        if (!puntos.Anade(punto)) {
            delete punto;
            return 1;
        }
    }
    return 0;
}
