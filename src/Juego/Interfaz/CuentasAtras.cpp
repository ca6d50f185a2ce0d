#include "Juego/Interfaz/CuentasAtras.h"

#include <cstring>

#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

struct FilaAccionCuentaAtras {
    const char* elemento;
    int32_t accion;
};
constexpr FilaAccionCuentaAtras ACCIONES[] = {{"RADIO_PARACAIDAS", 84}};

template <class T>
bool Campo(int32_t direccion, T* valor, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, valor, flujo) == 0;
}

}  // namespace

int32_t GetAccionCuentaAtras(int32_t elemento)
{
    if (elemento <= 0) return 0;
    for (const FilaAccionCuentaAtras& f : ACCIONES)
        if (GetIndiceElementoInterfaz(f.elemento) == elemento) return f.accion;
    return 0;
}

uint32_t CodigoEvento(const char* texto)
{
    if (!texto || !texto[0]) return 0;
    uint32_t codigo = 0;
    for (int32_t i = 0; i < 4; ++i) {
        const uint8_t c = texto[i] ? uint8_t(texto[i]) : 0;
        codigo = (codigo << 8) | c;
        if (!texto[i]) {
            codigo <<= 8 * (3 - i);
            break;
        }
    }
    return codigo;
}

int32_t GetSegundosCuentaAtras(const NodoDatos& entrada, int32_t dificultad)
{
    static constexpr const char* NIVELES[3] = {"TIEMPO_NIVEL_FACIL", "TIEMPO_NIVEL_NORMAL", "TIEMPO_NIVEL_DIFICIL"};
    int32_t segundos = 0;
    if (dificultad >= 0 && dificultad <= 2) segundos = entrada.GetInt(NIVELES[dificultad], 0);
    if (segundos == 0) segundos = entrada.GetInt("TIEMPO", 0);
    return segundos;
}

int32_t GrabaCargaCuentaAtras(int32_t direccion, ElementoCuentaAtras& e, FlujoGrabaCarga* flujo)
{
    const bool ok = Campo(direccion, &e.elemento, flujo) && Campo(direccion, &e.eventoInicializa, flujo) &&
                    Campo(direccion, &e.eventoLanza, flujo) && Campo(direccion, &e.eventoFinaliza, flujo) &&
                    Campo(direccion, &e.condicion, flujo) && Campo(direccion, &e.iniciado, flujo) &&
                    Campo(direccion, &e.visible, flujo) && Campo(direccion, &e.bloqueado, flujo) &&
                    Campo(direccion, &e.conMinutos, flujo) && Campo(direccion, &e.minutos, flujo) &&
                    Campo(direccion, &e.segundos, flujo) && Campo(direccion, &e.decimas, flujo);
    if (!ok) return 1;
    return GrabaCargaPosMundo(direccion, &e.posicion, &e.poligono, flujo) != 0 ? 1 : 0;
}
