#include "Juego/Armas/ObjetoEfecto.h"

#include "Juego/Armas/EfectoAnim2D.h"
#include "Juego/Armas/EfectoHumo.h"
#include "Juego/Armas/ObjetoAnimado.h"
#include "Juego/Armas/ExplosionesMundoEnCurso.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace {

EntradaRegistro<ObjetoEfecto> g_tablaEfectos[NUM_TIPOS_EFECTO] = {
    Entrada<ObjetoEfecto, ObjetoEfecto>("CHUMINADA"),
    Entrada<EfectoAnim2D, ObjetoEfecto>("ANIM_2D"),
    Entrada<ObjetoAnimado, ObjetoEfecto>("ANIM_SIMPLE"),
    Entrada<EfectoHumo, ObjetoEfecto>("HUMO"),
    Entrada<EfectoHumoBote, ObjetoEfecto>("HUMO_BOTE"),
    Entrada<EfectoHumoGas, ObjetoEfecto>("HUMO_GAS"),
    Entrada<EfectoArpon, ObjetoEfecto>("ARPON"),
    Entrada<EfectoPegable, ObjetoEfecto>("PEGABLE_Y_DESAPARECIBLE"),
    EntradaPendiente<ObjetoEfecto>("HUIDA_HIDROAVION"),
    Entrada<EfectoFuego, ObjetoEfecto>("FUEGO"),
    Entrada<EfectoDucha, ObjetoEfecto>("DUCHA"),
    EntradaPendiente<ObjetoEfecto>("AVIONETA_HIELO"),
};

}  // namespace

RegistroClases<ObjetoEfecto>& RegistroEfectos::Registro()
{
    static RegistroClases<ObjetoEfecto> registro(g_tablaEfectos);
    return registro;
}

ObjetoEfecto* CreaObjetoEfecto(const char* nombre) { return RegistroEfectos::CreaPorNombre(nombre); }

ObjetoEfecto::ObjetoEfecto() : id(TomaClaveEfectoMundo()) {}

int32_t ObjetoEfecto::Inicializa()
{
    activo = 1;
    return 0;
}

int32_t ObjetoEfecto::Lee(const NodoDatos*)
{
    activo = 1;
    return 0;
}

void ObjetoEfecto::Libera() { activo = 0; }

int32_t ObjetoEfecto::Inicia(int32_t, const Vector3D&, int32_t, int32_t, int32_t, int32_t, const Vector3D*)
{
    return 1;
}

int32_t ObjetoEfecto::IniciaArpon(Bicho*, const Vector3D&) { return 1; }

int32_t ObjetoEfecto::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (guardando) {
        if (GrabaCargaValor(GRABA, &activo, flujo)) return 1;
        if (!activo) return 0;
        return GrabaCargaValor(GRABA, &activo, flujo) || GrabaCargaValor(GRABA, &id, flujo) ? 1 : 0;
    }
    uint8_t marca = 0, otra = 0;
    int32_t leido = 0;
    activo = 0;
    if (GrabaCargaValor(CARGA, &marca, flujo)) return 1;
    if (!marca) return 0;
    if (GrabaCargaValor(CARGA, &otra, flujo) || GrabaCargaValor(CARGA, &leido, flujo)) return 1;
    activo = otra;
    id = leido;
    return 0;
}
